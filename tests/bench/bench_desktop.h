#pragma once
// For the benchmarks that meet real apps: the benchmark runs inside the headless desktop of
// scripts/with-desktop.sh, and starts itself again inside one when it is not.

#include <QByteArray>
#include <QtGlobal>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace bench_desktop {

// Returns only inside the desktop; otherwise replaces this process by the same benchmark started
// within one (or ends it with 2 when that cannot start). PARLAVENT_SOURCE_DIR names the checkout.
inline void enter(int argc, char** argv)
{
    if (!qEnvironmentVariableIsEmpty("PARLAVENT_IN_DBUS_SESSION"))
        return;
    const QByteArray script = QByteArrayLiteral(PARLAVENT_SOURCE_DIR "/scripts/with-desktop.sh");
    std::vector<char*> arguments{const_cast<char*>(script.constData())};
    for (int i = 0; i < argc; ++i)
        arguments.push_back(argv[i]);
    arguments.push_back(nullptr);
    execv(script.constData(), arguments.data());
    std::perror("with-desktop.sh");
    std::exit(2);
}

}  // namespace bench_desktop
