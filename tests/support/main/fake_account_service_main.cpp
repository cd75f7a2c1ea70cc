// The fake account service as a program, for tests that drive the built app: it serves the
// account service and the hosted "me" on a fixed port of 127.0.0.1 (the address that app was
// built with) and prints one line per request, naming the method, the path and, for the token
// endpoint, the grant, never a code or a token. Runs until it is ended.
//   parlavent_fake_account_service PORT
#include "support/cloud/account/fake_account_service.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    bool valid = false;
    const quint16 port = arguments.size() == 2 ? arguments[1].toUShort(&valid) : 0;
    if (!valid || port == 0) {
        std::fprintf(stderr, "usage: parlavent_fake_account_service PORT\n");
        return 2;
    }
    FakeAccountService service;
    if (!service.listenOn(port)) {
        std::fprintf(stderr, "port %u is taken\n", unsigned(port));
        return 1;
    }
    service.observer = [](const FakeAccountService::Request& request) {
        QString line = QStringLiteral("request: %1 %2").arg(request.method, request.path);
        if (request.form.contains(QStringLiteral("grant_type")))
            line += QStringLiteral(" grant_type=") + request.form.value(QStringLiteral("grant_type"));
        std::printf("%s\n", qPrintable(line));
        std::fflush(stdout);
    };
    std::printf("listening: %s\n", qPrintable(service.origin()));
    std::fflush(stdout);
    return app.exec();
}
