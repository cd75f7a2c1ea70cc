#include "app/app_main.h"

#include "app/app_services.h"
#include "app/instance_channel.h"
#include "app/relaunch.h"
#include "common/logging.h"
#include "demos/feature_demos.h"
#include "mascot/animated_mark_item.h"
#include "platform/linux/app_image.h"
#include "platform/linux/x11_graphics.h"
#include "setup/demos/setup_demo_state.h"
#include "ui/qml_engine.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QQuickWindow>

#include <memory>

PARLAVENT_LOGGER(lcApp, "ParlaventApp")

namespace {
QStringList argumentList(int argc, char** argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

// What lives from the library's start until the launcher's event loop ends; the channel outlives
// the services.
struct RunningApp {
    InstanceChannel channel;
    std::unique_ptr<AppServices> services;
    QByteArray binary;
    void (*releaseInstance)() = nullptr;
};

std::unique_ptr<RunningApp>& runningApp()
{
    static std::unique_ptr<RunningApp> running;
    return running;
}

// Where OpenGL would be drawn by the processor anyway, Qt Quick's own software renderer draws the
// views with less work (it repaints only what changed) and without the GL driver and LLVM, which
// would stay mapped once the first window loaded them. A renderer named in the environment wins.
void chooseSceneGraphRenderer()
{
    if (qEnvironmentVariableIsSet("QT_QUICK_BACKEND") || qEnvironmentVariableIsSet("QSG_RHI_BACKEND"))
        return;
    if (QGuiApplication::platformName() == u"xcb" && x11OpenGLIsSoftware()) {
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
        qCInfo(lcApp) << "start: OpenGL here is drawn in software; the views use the software renderer";
    }
}
}  // namespace

void startParlavent(const launch::Handover& handover)
{
    auto& running = runningApp();
    if (running)
        return;
    running = std::make_unique<RunningApp>();
    // An AppImage starts again from its file (the updater may have replaced it), not its mount.
    running->binary =
        QFile::encodeName(app_image::runningImage().value_or(QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath()));
    running->releaseInstance = handover.releaseInstance;
    if (!running->channel.adopt(handover.instances))
        running->channel.listen();

    initBundledResources();
    chooseSceneGraphRenderer();
    // What a round of windows compiled goes once only the tray's views are left.
    renewSharedQmlEngineWhenIdle(std::chrono::seconds(10));
    // Every type of the views' module is registered before any view loads: the engine locks the
    // module once it is first imported.
    registerMascotQmlTypes();
    registerDemoQmlTypes();
    registerSetupDemoQmlTypes();
    running->services = std::make_unique<AppServices>(running->channel,
                                                      InstanceRequest::fromArguments(argumentList(handover.argc, handover.argv)));
    running->services->takeOver(handover);
    running->services->start();
}

int finishParlavent(int exitCode)
{
    auto& running = runningApp();
    if (!running || !running->services)
        return exitCode;
    running->services.reset();
    running->channel.close();
    qCInfo(lcApp) << "quit: done";
    return exitCode;
}

void relaunchParlaventIfAsked()
{
    const std::unique_ptr<RunningApp> running = std::move(runningApp());
    if (!running || !relaunch::isRequested())
        return;
    if (running->releaseInstance)
        running->releaseInstance();
    relaunch::execBinary(running->binary.constData());
}

int handOverToRunningInstance(int argc, char** argv)
{
    const InstanceRequest request = InstanceRequest::fromArguments(argumentList(argc, argv));
    const bool delivered = InstanceChannel().send(request);
    qCInfo(lcApp) << "start: another instance is running;" << (delivered ? "handed the request over;" : "could not reach it;")
                  << "exiting";
    return 0;
}
