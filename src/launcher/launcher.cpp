#include "launcher.h"

#include "app/instance_socket.h"
#include "app/launch_handover.h"
#include "app/single_instance.h"
#include "app/status_icon.h"
#include "common/logging.h"
#include "platform/linux/accessibility_bus.h"
#include "platform/linux/json_file_defaults.h"
#include "platform/linux/portal_appearance.h"
#include "platform/linux/x11_hotkey_center.h"

#include <QApplication>
#include <QDBusConnection>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QLibrary>
#include <QPixmap>
#include <QSocketNotifier>
#include <QSystemTrayIcon>
#include <QTimer>

#include <unistd.h>

#include <memory>
#include <optional>

PARLAVENT_LOGGER(lcLauncher, "ParlaventApp")

namespace {
SingleInstance* heldInstance = nullptr;

void releaseInstance()
{
    if (heldInstance)
        heldInstance->release();
}

// The rest of the app: only from beside the executable, never from a path the environment names.
class ShellLibrary {
public:
    bool load()
    {
        if (m_library.isLoaded())
            return true;
        // A later process looks before it has an application object.
        const QString executableFolder = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath();
        m_library.setFileName(
            QDir(executableFolder).absoluteFilePath(QStringLiteral(PARLAVENT_LOADED_LIBRARIES "/" PARLAVENT_SHELL_LIBRARY)));
        // Its symbols stay its own: nothing of it is shared with the executable.
        m_library.setLoadHints(QLibrary::PreventUnloadHint);
        if (!m_library.load()) {
            qCCritical(lcLauncher) << "start: cannot load the app:" << m_library.errorString();
            return false;
        }
        start = reinterpret_cast<decltype(start)>(m_library.resolve("parlavent_shell_start"));
        finish = reinterpret_cast<decltype(finish)>(m_library.resolve("parlavent_shell_finish"));
        relaunchIfAsked = reinterpret_cast<decltype(relaunchIfAsked)>(m_library.resolve("parlavent_shell_relaunch_if_asked"));
        handOver = reinterpret_cast<decltype(handOver)>(m_library.resolve("parlavent_shell_hand_over"));
        if (!start || !finish || !relaunchIfAsked || !handOver) {
            qCCritical(lcLauncher) << "start: the app's library lacks its entry points";
            return false;
        }
        return true;
    }

    decltype(&parlavent_shell_start) start = nullptr;
    decltype(&parlavent_shell_finish) finish = nullptr;
    decltype(&parlavent_shell_relaunch_if_asked) relaunchIfAsked = nullptr;
    decltype(&parlavent_shell_hand_over) handOver = nullptr;

private:
    QLibrary m_library;
};

QIcon launcherIcon(ColorScheme scheme)
{
    // The status item's picture without a badge, in the desktop's light or dark appearance.
    QIcon icon;
    for (const qreal ratio : {1.0, 2.0})
        icon.addPixmap(QPixmap::fromImage(drawStatusIcon(scheme, std::nullopt, 24, ratio)));
    return icon;
}

const char* firstUseName(launch::FirstUse use)
{
    switch (use) {
    case launch::FirstUse::idle: return "idle";
    case launch::FirstUse::setup: return "Setup may open";
    case launch::FirstUse::reopenSettings: return "Settings reopens";
    case launch::FirstUse::trayClicked: return "tray clicked";
    case launch::FirstUse::shortcut: return "shortcut";
    case launch::FirstUse::request: return "request of a later process";
    }
    return "";
}

// From the icon to the first use: what an app idle in the tray needs, and no more.
class Launcher {
public:
    Launcher(int argc, char** argv, ShellLibrary& library) : m_argc(argc), m_argv(argv), m_library(library) {}

    void start()
    {
        m_instances = listenForLaterInstances(instanceSocketPath());
        if (m_instances >= 0) {
            m_laterInstance = std::make_unique<QSocketNotifier>(m_instances, QSocketNotifier::Read);
            QObject::connect(m_laterInstance.get(), &QSocketNotifier::activated, &m_context,
                             [this] { use(launch::FirstUse::request); });
        }
        m_icon = new QSystemTrayIcon(launcherIcon(PortalAppearance::schemeFromPaletteLightness()));
        m_icon->setToolTip(QStringLiteral("Parlavent"));
        m_icon->show();
        QGuiApplication::sync();  // the tray gets the icon's window now, not at the next turn

        QObject::connect(m_icon, &QSystemTrayIcon::activated, &m_context, [this] { use(launch::FirstUse::trayClicked); });
        // The desktop's appearance, asked once the icon shows: the icon follows it until the app loads.
        m_appearance.emplace();
        QObject::connect(&*m_appearance, &Appearance::colorSchemeChanged, &m_context,
                         [this](ColorScheme scheme) { m_icon->setIcon(launcherIcon(scheme)); });
        m_shortcuts = std::make_unique<X11HotkeyCenter>(*m_defaults);
        for (const QString& name : HotkeyCenter::allShortcutNames())
            m_shortcuts->take(name);
        QObject::connect(m_shortcuts.get(), &HotkeyCenter::keyUp, &m_context,
                         [this](const QString& name) { use(launch::FirstUse::shortcut, name); });
        // A launch that may open Setup (its hello not seen, or no access to other apps' text) does
        // not wait: Setup comes as soon as it would have.
        if (!m_defaults->read(SettingKeys::onboardingHelloShown)
            || !accessibility_bus::status(QDBusConnection::sessionBus(), QStringLiteral("IsEnabled"))) {
            use(launch::FirstUse::setup);
            return;
        }
        // A relaunch for a new language reopens Settings: the user waits for it.
        if (m_defaults->read(SettingKeys::appLanguageReopenSettings)) {
            use(launch::FirstUse::reopenSettings);
            return;
        }
        m_idle.callOnTimeout(&m_context, [this] { use(launch::FirstUse::idle); });
        m_idle.setSingleShot(true);
        m_idle.start(launch::idleAfterLaunch);
    }

    ~Launcher()
    {
        // Until handed over, the icon and the socket are the launcher's.
        m_laterInstance.reset();
        if (!m_handedOver) {
            delete m_icon;
            if (m_instances >= 0)
                ::close(m_instances);
        }
    }
    Launcher(const Launcher&) = delete;
    Launcher& operator=(const Launcher&) = delete;

    // After the event loop.
    int finish(int exitCode) { return m_library.finish ? m_library.finish(exitCode) : exitCode; }

private:
    // The first use loads the app, at a turn of its own: the handler that noticed the use
    // (a shortcut's) ends before its object goes.
    void use(launch::FirstUse firstUse, const QString& shortcut = {})
    {
        if (m_used)
            return;
        m_used = true;
        m_idle.stop();
        // The connection waits for the app's channel.
        if (m_laterInstance)
            m_laterInstance->setEnabled(false);
        QTimer::singleShot(0, &m_context, [this, firstUse, shortcut] { loadApp(firstUse, shortcut); });
    }

    void loadApp(launch::FirstUse firstUse, const QString& shortcut)
    {
        // The app takes the shortcuts and the preferences from here on: its own grabs need these
        // released.
        m_shortcuts.reset();
        m_defaults.reset();
        m_appearance.reset();
        QObject::disconnect(m_icon, nullptr, &m_context, nullptr);
        m_laterInstance.reset();
        qCInfo(lcLauncher) << "start: loading the app, first use:" << firstUseName(firstUse);
        if (!m_library.load()) {
            QCoreApplication::exit(1);
            return;
        }
        const launch::Handover handover{
            .argc = m_argc,
            .argv = m_argv,
            .icon = m_icon,
            .instances = m_instances,
            .firstUse = firstUse,
            .shortcut = shortcut,
            .releaseInstance = &releaseInstance,
        };
        m_handedOver = true;
        m_library.start(&handover);
    }

    int m_argc;
    char** m_argv;
    QObject m_context;
    // A file it cannot take is the app's to set aside and tell of: the app loads at once then,
    // since Setup's hello shows as not seen.
    std::optional<JsonFileDefaults> m_defaults{std::in_place, JsonFileDefaults::defaultPath(),
                                               JsonFileDefaults::DamagedFile::leave};
    std::unique_ptr<X11HotkeyCenter> m_shortcuts;
    std::optional<PortalAppearance> m_appearance;
    QSystemTrayIcon* m_icon = nullptr;  // the app's from the handover on
    int m_instances = -1;  // likewise
    std::unique_ptr<QSocketNotifier> m_laterInstance;
    QTimer m_idle;
    ShellLibrary& m_library;
    bool m_used = false;
    bool m_handedOver = false;
};
}  // namespace

int runLauncher(int argc, char** argv)
{
    installLoggingDefaults();
    // Decided before any window system connection, so that a second process ends at once,
    // handing its request (a sign-in link, a service, a reopen) to the running one.
    SingleInstance instance;
    // With no lock to take (no folder of the user's own) the app runs all the same.
    if (instance.acquire() == SingleInstance::Claim::another) {
        ShellLibrary library;
        return library.load() ? library.handOver(argc, argv) : 1;
    }
    heldInstance = &instance;

    int code = 0;
    ShellLibrary library;
    {
        QApplication app(argc, argv);
        QApplication::setApplicationName(QStringLiteral("parlavent"));
        QApplication::setApplicationDisplayName(QStringLiteral("Parlavent"));
        QApplication::setApplicationVersion(QStringLiteral(PARLAVENT_VERSION));
        QApplication::setDesktopFileName(QStringLiteral("parlavent"));
        // A menu-bar app lives on when its last window closes.
        QApplication::setQuitOnLastWindowClosed(false);
        qCInfo(lcLauncher) << "start: version" << PARLAVENT_VERSION << "platform" << QApplication::platformName();
        Launcher launcher(argc, argv, library);
        launcher.start();
        code = launcher.finish(QApplication::exec());
    }
    if (library.relaunchIfAsked)
        library.relaunchIfAsked();
    heldInstance = nullptr;
    return code;
}
