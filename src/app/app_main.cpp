#include "app/app_main.h"

#include "app/single_instance.h"
#include "app/status_item.h"
#include "app/termination_signals.h"
#include "common/logging.h"

#include <QApplication>

PARLAVENT_LOGGER(lcApp, "App")

int runParlavent(int argc, char** argv)
{
    installLoggingDefaults();

    // Decided before any window system connection, so that a second process ends at once.
    SingleInstance instance;
    if (!instance.acquire()) {
        qCInfo(lcApp) << "start: another instance is running; exiting";
        return 0;
    }

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("parlavent"));
    QApplication::setApplicationDisplayName(QStringLiteral("Parlavent"));
    QApplication::setApplicationVersion(QStringLiteral(PARLAVENT_VERSION));
    QApplication::setDesktopFileName(QStringLiteral("parlavent"));
    // A menu-bar app lives on when its last window closes.
    QApplication::setQuitOnLastWindowClosed(false);
    qCInfo(lcApp) << "start: version" << PARLAVENT_VERSION << "platform" << QApplication::platformName();

    TerminationSignals termination;
    QObject::connect(&termination, &TerminationSignals::received, &app, [](int signalNumber) {
        qCInfo(lcApp) << "quit: signal" << signalNumber;
        QCoreApplication::quit();
    });

    StatusItem statusItem;
    QObject::connect(&statusItem, &StatusItem::quitRequested, &app, [] {
        qCInfo(lcApp) << "quit: from the menu";
        QCoreApplication::quit();
    });
    statusItem.install();

    const int code = QApplication::exec();
    qCInfo(lcApp) << "quit: done";
    return code;
}
