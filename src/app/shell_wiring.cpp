#include "app/shell_wiring.h"

#include "app/capture_wiring.h"
#include "app/cloud_wiring.h"
#include "app/desktop_wiring.h"
#include "app/drafts_wiring.h"
#include "app/inline_wiring.h"
#include "platform/link_opener.h"
#include "app/profiles_wiring.h"
#include "app/relaunch.h"
#include "app/review_wiring.h"
#include "app/settings_wiring.h"
#include "app/setup_wiring.h"
#include "app/updates_wiring.h"
#include "app/web_links.h"
#include "app/write_wiring.h"
#include "common/logging.h"
#include "ui/typography.h"

#include <QApplication>
#include <QDesktopServices>
#include <QTimer>
#include <QWindow>

#ifndef QT_NO_SESSIONMANAGER
#include <QSessionManager>
#endif

PARLAVENT_LOGGER(lcShellWiring, "ParlaventApp")

namespace {
bool hasVisibleWindow()
{
    const auto windows = QGuiApplication::topLevelWindows();
    return std::any_of(windows.begin(), windows.end(), [](QWindow* window) {
        return window->isVisible() && (window->type() == Qt::Window || window->type() == Qt::Dialog);
    });
}
}  // namespace

ShellWiring::ShellWiring(ShellNeeds needs)
    : m_needs(std::move(needs)), feedback(m_needs.cloud.port, desktopLinks()),
      otherApps([this] { return m_needs.cloud.operations().devices(); }, desktopLinks()),
      menuBarModel(menuBarInputs()), menuBarController(menuBarModel, Layers::shared(), trayCommandTargets()),
      statusItem(menuBarController, m_needs.desktop.clock), delegate(delegateTargets()), startup(startupServices())
{
    wireQuitPaths();
    wireOtherApps();
}

ShellWiring::~ShellWiring()
{
    relaunch::setQuitter(nullptr);
}

// Quitting: the Quit command, a relaunch, signals, the end of the desktop session; and the
// requests of later processes.
void ShellWiring::wireQuitPaths()
{
    relaunch::setQuitter([this] { return delegate.terminate(); });
    QObject::connect(&delegate, &MenuBarAppDelegate::quitApproved, qApp, &QCoreApplication::quit);
    QObject::connect(&termination, &TerminationSignals::received, qApp, [this](int signalNumber) {
        qCInfo(lcShellWiring) << "quit: signal" << signalNumber;
        delegate.terminate();
    });
#ifndef QT_NO_SESSIONMANAGER
    QObject::connect(qApp, &QGuiApplication::commitDataRequest, &delegate, &MenuBarAppDelegate::commitData, Qt::DirectConnection);
#endif
    QObject::connect(&m_needs.channel, &InstanceChannel::requested, &delegate,
                     [this](const InstanceRequest& request) { handleRequest(request); });
    // The tray shows the account as it is: opening it ends the start-up's wait for idle.
    QObject::connect(&menuBarController, &MenuBarController::panelOpened, &delegate, [this] { startup.markInUse(); });
    QObject::connect(&menuBarController, &MenuBarController::pageRequested, &menuBarController,
                     [](const QUrl& url) { QDesktopServices::openUrl(url); });
    QObject::connect(&menuBarController, &MenuBarController::quitRequested, &delegate, [this] { delegate.terminate(); });
}

// The family's other apps: asked when the tray opens, marked in the tray's card.
void ShellWiring::wireOtherApps()
{
    QObject::connect(&menuBarController, &MenuBarController::panelOpened, &otherApps, &OtherApps::refresh);
    QObject::connect(&otherApps, &OtherApps::ownedChanged, &statusItem,
                     [this] { statusItem.panel().viewModel().setOwnedApps(otherApps.owned()); });
}

void ShellWiring::handleRequest(const InstanceRequest& request)
{
    startup.markInUse();
    // A request that loaded the app arrives before launching finishes: it waits for the bus.
    if (!m_launched) {
        m_earlyRequests.push_back(request);
        return;
    }
    switch (request.kind) {
    case InstanceRequest::Kind::reopen:
        qCInfo(lcShellWiring) << "request: reopen";
        delegate.handleReopen(hasVisibleWindow());
        break;
    case InstanceRequest::Kind::openUrl: delegate.openUrls({request.argument}); break;
    case InstanceRequest::Kind::service:
        m_needs.capture.serveDesktopAction(request.argument == u"translate" ? SelectionAction::translate
                                                                            : SelectionAction::pronounce);
        break;
    }
}

MenuBarInputs ShellWiring::menuBarInputs()
{
    return {
        .clock = m_needs.desktop.clock,
        .updater = m_needs.updates.updater,
        .updateRequired = m_needs.cloud.updateRequired,
        .updatedNotice = m_needs.updates.updatedNotice,
        .inlineSettings = m_needs.inlineChecking.settings,
        .hotkeyStatus = m_needs.settings.hotkeyStatus,
        .onboarding = m_needs.setup.onboarding,
        .accessibilityTrust = m_needs.capture.trust,
        .account = m_needs.cloud.account,
        .feedback = feedback,
        .shortcuts = m_needs.desktop.shortcuts,
        .moodDuration = &AnimatedMark::moodDuration,
        .extensionStoreLink = web_links::extensionStoreLink(),
    };
}

TrayCommandTargets ShellWiring::trayCommandTargets()
{
    // The delegate and the status item are built after the controller; these run only later.
    return {
        .settings = m_needs.settings.opener,
        .setup = m_needs.setup.window,
        .router = m_needs.capture.router,
        .actionWindows = m_needs.review.actionWindows,
        .write = m_needs.write.window,
        .updateCard = m_needs.review.updateCard,
        .cloud = m_needs.cloud.port,
        .statusItem = statusItem,
    };
}

AppDelegateTargets ShellWiring::delegateTargets()
{
    return {
        .defaults = m_needs.desktop.defaults,
        .settings = m_needs.settings.opener,
        .account = m_needs.cloud.account,
        .write = m_needs.write.window,
        .profileSync = m_needs.profiles.accountSyncs,
        .draftSync = m_needs.drafts.sync,
    };
}

AppStartupServices ShellWiring::startupServices()
{
    InlineWiring& inlineChecking = m_needs.inlineChecking;
    return {
        .defaults = m_needs.desktop.defaults,
        .deviceReset = m_needs.profiles.deviceReset,
        .inlineSettings = inlineChecking.settings,
        .shortcuts = m_needs.desktop.shortcuts,
        .hotkeyStatus = m_needs.settings.hotkeyStatus,
        .onboarding = m_needs.setup.onboarding,
        .setup = m_needs.setup.window,
        .router = m_needs.capture.router,
        .actionWindows = m_needs.review.actionWindows,
        .launchAtLogin = m_needs.settings.launchAtLogin,
        .updatedNotice = m_needs.updates.updatedNotice,
        .cloud = m_needs.cloud.port,
        .account = m_needs.cloud.account,
        .profileSync = m_needs.profiles.accountSyncs,
        .dictionarySync = m_needs.profiles.accountSyncs,
        .steps = m_steps,
        .draftsFolder = m_needs.drafts.folder,
        .version = QStringLiteral(PARLAVENT_VERSION),
    };
}

void ShellWiring::Steps::startInlineAssistant()
{
    m_shell.m_needs.inlineChecking.startAssistant();
}

void ShellWiring::Steps::startSelectionPill()
{
    m_shell.m_needs.inlineChecking.startSelectionPill();
}

void ShellWiring::Steps::startProbeReporter()
{
    m_shell.m_needs.inlineChecking.startProbeReporter();
}

void ShellWiring::Steps::prepareViews()
{
    // At a turn of its own, after what the steps before started has had its turn.
    ShellWiring& shell = m_shell;
    QTimer::singleShot(0, &shell.statusItem, [&shell] { shell.statusItem.panel().prepare(); });
}

// The tray icon comes first: what blocks on D-Bus waits until the icon has had a turn of the
// event loop to show, and is done before the start-up task reads the account.
void ShellWiring::installStatusItem()
{
    statusItem.install(std::exchange(m_launcherIcon, nullptr));
    QGuiApplication::sync();  // the tray gets the icon's window now, not at the next turn
    if (const auto setAside = m_needs.desktop.defaults.setAside(); setAside != JsonFileDefaults::SetAside::nothing)
        statusItem.tellSettingsUnreadable(m_needs.desktop.defaults.path(), setAside == JsonFileDefaults::SetAside::moved);
}

QCoro::Task<> ShellWiring::finishLaunching()
{
    co_await m_needs.desktop.clock.sleep(std::chrono::milliseconds(0));  // one turn of the event loop
    m_needs.desktop.connectBus();
    m_needs.settings.applyAppearance(m_needs.profiles.profileStore());
    Accessibility& accessibility = *m_needs.desktop.accessibility;
    delegate.setAccessibility(&accessibility);
    m_needs.capture.connectAccessibility(accessibility);
    m_needs.capture.servicesBus.publish();
    delegate.didFinishLaunching();
    // A first launch for a link or a service acts on it as a running instance would.
    m_launched = true;
    if (m_needs.launchRequest.kind != InstanceRequest::Kind::reopen)
        m_earlyRequests.insert(m_earlyRequests.begin(), m_needs.launchRequest);
    QTimer::singleShot(0, &delegate, [this] {
        for (const InstanceRequest& request : std::exchange(m_earlyRequests, {}))
            handleRequest(request);
        actOnFirstUse();
    });
}

void ShellWiring::takeOver(QSystemTrayIcon* icon, launch::FirstUse use, QString shortcut)
{
    m_launcherIcon = icon;
    m_firstUse = use;
    m_firstShortcut = std::move(shortcut);
    m_loadedByLauncher = true;
}

// A request of a later process arrives through the channel, which took the launcher's socket over.
void ShellWiring::actOnFirstUse()
{
    switch (std::exchange(m_firstUse, launch::FirstUse::idle)) {
    case launch::FirstUse::trayClicked: statusItem.iconClicked(); break;
    case launch::FirstUse::shortcut:
        qCInfo(lcShellWiring) << "start: a shortcut pressed while loading";
        if (m_firstShortcut == ShortcutName::readSelection)
            startup.checkPressed();
        else if (m_firstShortcut == ShortcutName::translateSelection)
            startup.selectionActionPressed(SelectionAction::translate);
        else if (m_firstShortcut == ShortcutName::pronounceSelection)
            startup.selectionActionPressed(SelectionAction::pronounce);
        break;
    case launch::FirstUse::idle:
    case launch::FirstUse::setup:
    case launch::FirstUse::reopenSettings:
    case launch::FirstUse::request: break;
    }
}

// The account read, the syncs and the services after them wait until the app is idle (the
// launcher's wait, when it loaded the app; this one where the app runs without it). A launch
// that may open Setup (its hello not shown yet, or no access to other apps' text) is no idle app:
// Setup comes as soon as it would have.
QCoro::Task<> ShellWiring::untilIdle(std::stop_token token)
{
    // The launcher loaded the app at its first use or once idle: nothing waits any longer.
    if (m_loadedByLauncher || !m_needs.setup.onboarding.helloShown() || !m_needs.capture.trust.isGranted())
        co_return;
    co_await m_needs.desktop.clock.sleep(idleAfterLaunch, std::move(token));
}
