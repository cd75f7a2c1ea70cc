#include "app/app_main.h"

#include "app/app_delegate.h"
#include "app/app_startup.h"
#include "app/instance_channel.h"
#include "app/layers.h"
#include "app/menu_bar_controller.h"
#include "app/menu_bar_model.h"
#include "app/open_settings.h"
#include "app/relaunch.h"
#include "app/services_dbus.h"
#include "app/single_instance.h"
#include "app/standin_services.h"
#include "app/status_item.h"
#include "app/termination_signals.h"
#include "app/updated_notice.h"
#include "common/clock.h"
#include "common/logging.h"
#include "platform/linux/json_file_defaults.h"
#include "platform/linux/linux_accessibility.h"
#include "platform/linux/portal_appearance.h"
#include "platform/linux/x11_hotkey_center.h"
#include "ui/current_appearance.h"
#include "ui/motion.h"
#include "ui/qml_engine.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFile>
#include <QFileInfo>
#include <QWindow>

#include <optional>

#ifndef QT_NO_SESSIONMANAGER
#include <QSessionManager>
#endif

PARLAVENT_LOGGER(lcApp, "ParlaventApp")

namespace {
QStringList argumentList(int argc, char** argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

bool hasVisibleWindow()
{
    const auto windows = QGuiApplication::topLevelWindows();
    return std::any_of(windows.begin(), windows.end(), [](QWindow* window) {
        return window->isVisible() && (window->type() == Qt::Window || window->type() == Qt::Dialog);
    });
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
    // Made when launching finishes, once the tray icon shows (each waits on D-Bus): every view
    // follows the desktop's light or dark setting, and other apps are read over AT-SPI.
    std::optional<PortalAppearance> appearance;
    std::optional<LinuxAccessibility> accessibility;

    JsonFileDefaults defaults;
    Clock& clock = Clock::system();
    motion::setUiClock(&clock);
    UpdatedNotice updatedNotice(defaults);
    X11HotkeyCenter shortcuts(defaults);

    // Services of subsystems still to come; each is replaced when its subsystem lands.
    standin::Updater updater;
    standin::NoUpdateRequired updateRequired;
    standin::UpdateCard updateCard;
    standin::Inline inlineSettings(defaults);
    standin::Hotkeys hotkeyStatus;
    standin::Onboarding onboarding(defaults);
    standin::Setup setup;
    standin::Trust trust;
    standin::Account account;
    standin::Feedback feedback;
    standin::Cloud cloud;
    standin::Router router;
    standin::ActionWindows actionWindows;
    standin::Write write;
    standin::Drafts draftSync;
    standin::Profiles profileSync;
    standin::Dictionary dictionarySync;
    standin::Reset deviceReset;
    standin::LoginItem launchAtLogin;
    standin::Services servicesProvider(router);

    SettingsNavigator navigator;
    SettingsOpener settings(navigator, [] {});
    MenuBarModel model(MenuBarInputs{clock, updater, updateRequired, updatedNotice, inlineSettings, hotkeyStatus, onboarding, trust,
                                     account, feedback, shortcuts, [](const AnimatedMark::Mood&) { return std::chrono::milliseconds(0); }});

    MenuBarAppDelegate* delegatePointer = nullptr;
    StatusItem* statusItemPointer = nullptr;
    MenuBarController controller(
        model, Layers::shared(),
        TrayCommandTargets{settings, setup, router, actionWindows, write, updateCard, cloud,
                           [](const QUrl& url) { QDesktopServices::openUrl(url); },
                           [&delegatePointer] { delegatePointer->terminate(); },
                           [&statusItemPointer] { return statusItemPointer ? statusItemPointer->frame() : std::nullopt; }});
    StatusItem statusItem(controller);
    statusItemPointer = &statusItem;

    MenuBarAppDelegate delegate(AppDelegateTargets{defaults, settings, account, write, profileSync, draftSync, [] { QCoreApplication::quit(); }});
    delegatePointer = &delegate;
    relaunch::setQuitter([&delegate] { return delegate.terminate(); });

    TerminationSignals termination;
    QObject::connect(&termination, &TerminationSignals::received, &app, [&delegate](int signalNumber) {
        qCInfo(lcApp) << "quit: signal" << signalNumber;
        delegate.terminate();
    });
#ifndef QT_NO_SESSIONMANAGER
    QObject::connect(&app, &QGuiApplication::commitDataRequest, &delegate, &MenuBarAppDelegate::commitData, Qt::DirectConnection);
#endif

    const auto handleRequest = [&](const InstanceRequest& request) {
        switch (request.kind) {
        case InstanceRequest::Kind::reopen:
            qCInfo(lcApp) << "request: reopen";
            delegate.handleReopen(hasVisibleWindow());
            break;
        case InstanceRequest::Kind::openUrl:
            delegate.openUrls({request.argument});
            break;
        case InstanceRequest::Kind::service:
            if (request.argument == u"translate")
                servicesProvider.translateSelection();
            else
                servicesProvider.pronounceSelection();
            break;
        }
    };
    QObject::connect(&channel, &InstanceChannel::requested, &delegate, handleRequest);

    ServicesBus servicesBus(servicesProvider);

    // The tray icon comes first: what blocks on D-Bus waits until the icon has had a turn of
    // the event loop to show, and is done before the start-up task reads the account.
    const auto installStatusItem = [&statusItem] {
        statusItem.install();
        QGuiApplication::sync();  // the tray gets the icon's window now, not at the next turn
    };
    const auto finishLaunching = [&]() -> QCoro::Task<> {
        co_await clock.sleep(std::chrono::milliseconds(0));  // one turn of the event loop
        appearance.emplace();
        CurrentAppearance::instance().setAppearance(&*appearance);
        accessibility.emplace();
        delegate.setAccessibility(&*accessibility);
        servicesBus.publish();
        delegate.didFinishLaunching();
        // A first launch for a link or a service acts on it as a running instance would.
        if (launchRequest.kind != InstanceRequest::Kind::reopen)
            QTimer::singleShot(0, &delegate, [&] { handleRequest(launchRequest); });
    };
    AppStartup startup(AppStartupServices{
        defaults, deviceReset, inlineSettings, shortcuts, hotkeyStatus, onboarding, setup, router, actionWindows, launchAtLogin,
        updatedNotice, cloud, account, profileSync, dictionarySync, installStatusItem, [] {}, [] {}, [] {},
        draftsFolder(), QStringLiteral(PARLAVENT_VERSION), finishLaunching});
    startup.initialize();

    const int code = QApplication::exec();
    relaunch::setQuitter(nullptr);
    channel.close();
    return code;
}
}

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
    const QByteArray binary = QFile::encodeName(QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath());
    const int code = runApp(argc, argv, channel, launchRequest);
    qCInfo(lcApp) << "quit: done";
    if (relaunch::isRequested()) {
        instance.release();
        relaunch::execBinary(binary.constData());
    }
    return code;
}
