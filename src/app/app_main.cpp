#include "app/app_main.h"

#include "app/app_services.h"
#include "app/instance_channel.h"
#include "app/relaunch.h"
#include "app/single_instance.h"
#include "common/logging.h"
#include "demos/feature_demos.h"
#include "mascot/animated_mark_item.h"
#include "platform/linux/app_image.h"
#include "setup/demos/setup_demo_state.h"
#include "ui/qml_engine.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>

PARLAVENT_LOGGER(lcApp, "ParlaventApp")

namespace {
QStringList argumentList(int argc, char** argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

// The app's life from the display connection to the end of its event loop.
int runApp(int argc, char** argv, InstanceChannel& channel, const InstanceRequest& launchRequest)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("parlavent"));
    QApplication::setApplicationDisplayName(QStringLiteral("Parlavent"));
    QApplication::setApplicationVersion(QStringLiteral(PARLAVENT_VERSION));
    QApplication::setDesktopFileName(QStringLiteral("parlavent"));
    // A menu-bar app lives on when its last window closes.
    QApplication::setQuitOnLastWindowClosed(false);
    qCInfo(lcApp) << "start: version" << PARLAVENT_VERSION << "platform" << QApplication::platformName();
    channel.listen();

    initBundledResources();
    // Every type of the views' module is registered before any view loads: the engine locks the
    // module once it is first imported, which the tray's views do while the app is idle at start.
    registerMascotQmlTypes();
    registerDemoQmlTypes();
    registerSetupDemoQmlTypes();
    AppServices services(channel, launchRequest);
    services.start();

    const int code = QApplication::exec();
    channel.close();
    return code;
}
}  // namespace

int runParlavent(int argc, char** argv)
{
    installLoggingDefaults();
    const InstanceRequest launchRequest = InstanceRequest::fromArguments(argumentList(argc, argv));

    // Decided before any window system connection, so that a second process ends at once,
    // handing its request (a sign-in link, a service, a reopen) to the running one.
    SingleInstance instance;
    InstanceChannel channel;
    if (!instance.acquire()) {
        const bool delivered = channel.send(launchRequest);
        qCInfo(lcApp) << "start: another instance is running;" << (delivered ? "handed the request over;" : "could not reach it;")
                      << "exiting";
        return 0;
    }
    // An AppImage starts again from its file (the updater may have replaced it), not its mount.
    const QByteArray binary =
        QFile::encodeName(app_image::runningImage().value_or(QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath()));
    const int code = runApp(argc, argv, channel, launchRequest);
    qCInfo(lcApp) << "quit: done";
    if (relaunch::isRequested()) {
        instance.release();
        relaunch::execBinary(binary.constData());
    }
    return code;
}
