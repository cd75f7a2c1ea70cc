/*
 * Settles the stored preferences and hooks up the shortcut handlers at once, then runs one
 * coroutine that brings the services up step by step. The handlers and the coroutine share a stop
 * source: a press requests a stop, which ends the wait for idle so that the account read and the
 * later steps go ahead. Presses are handled as they come, even while the coroutine is suspended.
 */
#include "app/app_startup.h"

#include "app/updated_notice.h"
#include "capture/hotkey_press_router.h"
#include "cloud/account/account_model.h"
#include "cloud/cloud_operations_port.h"
#include "common/async.h"
#include "common/logging.h"
#include "inline/inline_settings.h"
#include "navigation/setup_window_controller.h"
#include "platform/hotkey_center.h"
#include "platform/settings_keys.h"
#include "profiles/device_reset.h"
#include "profiles/dictionary_sync.h"
#include "profiles/profile_sync.h"
#include "flows/selection_action_windows.h"
#include "settings/hotkey_status.h"
#include "settings/launch_at_login.h"
#include "setup/onboarding_progress.h"

PARLAVENT_LOGGER(lcStartup, "ParlaventApp")

AppStartup::AppStartup(AppStartupServices services) : m_services(std::move(services)) {}

void AppStartup::initialize()
{
    auto& s = m_services;
    // Comes before everything else: the next call and run() both ask whether the reset ran this
    // launch.
    s.deviceReset.runIfNeeded(s.defaults, s.draftsFolder);
    s.inlineSettings.settleAutoCheckDefault(s.defaults, s.deviceReset.ranThisLaunch());

    for (const QString& name : HotkeyCenter::allShortcutNames())
        s.shortcuts.take(name);
    // The shortcut center is sender and context alike, so this connection ends with it and not
    // with AppStartup: `this` has to stay valid for as long as keys can be reported.
    QObject::connect(&s.shortcuts, &HotkeyCenter::keyUp, &s.shortcuts, [this](const QString& name) {
        if (name == ShortcutName::readSelection)
            checkPressed();
        else if (name == ShortcutName::translateSelection)
            selectionActionPressed(SelectionAction::translate);
        else if (name == ShortcutName::pronounceSelection)
            selectionActionPressed(SelectionAction::pronounce);
    });
    s.hotkeyStatus.refresh();

    // A QCoro task starts eagerly, so this runs up to the first real suspension before
    // initialize() returns, and the rest resumes from the event loop.
    run();
}

void AppStartup::checkPressed()
{
    markInUse();
    m_services.onboarding.markTabVisited(SettingsTab::shortcuts);
    // Setup has first claim on the press. When it takes it, no check starts, but the idle wait has
    // already ended and the tab already counts as visited.
    if (m_services.setup.consumeShortcutPress())
        return;
    m_services.router.checkPress(std::nullopt);
}

void AppStartup::selectionActionPressed(SelectionAction action)
{
    markInUse();
    const auto context = m_services.router.read(action);
    if (!context)
        return;
    if (action == SelectionAction::pronounce)
        m_services.actionWindows.showPronounce(*context);
    else
        m_services.actionWindows.showTranslate(*context);
}

QCoro::Task<> AppStartup::run()
{
    auto& s = m_services;
    // Worked out before applyFirstLaunchDefault(), which gets the same defaults: read afterwards,
    // the key could already be there and a first launch would pass for a later one.
    const bool fresh = !s.defaults.read(SettingKeys::launchAtLoginDefaultApplied) || s.deviceReset.ranThisLaunch();
    s.launchAtLogin.applyFirstLaunchDefault(s.defaults);
    s.updatedNotice.record(s.version, fresh);

    // The status item waits for this decision, so the tray never shows a switch about to flip.
    co_await switchInlineOffOnceForOwnKey();
    s.steps.installStatusItem();
    co_await s.steps.afterStatusItem();
    co_await waitUntilIdle();

    s.account.apply(co_await s.account.sessionStatus());
    s.account.startObserving();
    s.steps.startInlineAssistant();
    s.steps.startSelectionPill();
    s.steps.startProbeReporter();
    s.dictionarySync.followStoreChanges();
    s.profileSync.start();
    s.setup.showIfNeeded();
    s.steps.prepareViews();
    m_done = true;
    qCInfo(lcStartup) << "start: services up";
}

QCoro::Task<> AppStartup::waitUntilIdle()
{
    try {
        // A requested stop stays requested, so a press that came before this line ends the wait
        // too. Cancellation is swallowed here, and run() carries on as it does after a normal
        // return.
        co_await m_services.steps.untilIdle(m_idleWait.get_token());
    } catch (const Cancelled&) {
        qCInfo(lcStartup) << "start: in use before idle";
    }
}

QCoro::Task<> AppStartup::switchInlineOffOnceForOwnKey()
{
    auto& inlineSettings = m_services.inlineSettings;
    const auto& guardKey = SettingKeys::hostedProviderChangePausedUnderlines;
    if (inlineSettings.defaults().read(guardKey))
        co_return;
    const std::optional<bool> ownProvider = co_await m_services.cloud.selectsOwnProvider();
    if (!ownProvider)
        co_return;  // nothing stored yet: ask again at the next launch
    if (*ownProvider)
        inlineSettings.setOn(false);
    // Written for either answer, and only its presence is tested above. A user who turns the
    // assistant back on is therefore not overruled at the next launch.
    inlineSettings.defaults().write(guardKey, true);
}
