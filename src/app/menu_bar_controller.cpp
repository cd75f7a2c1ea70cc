/*
 * Opens and closes the tray panel and carries out its commands. It draws nothing itself: it writes
 * state to the MenuBarModel and signals when the panel opens or closes. closePanel gives back what
 * openPanel took: the overlay layer, the global shortcuts and the pause timer, with m_open keeping
 * either from running twice in a row. Keys enter through handleKey, which moves the focus or ends
 * in act, where a tile becomes its effect. The AI sources are read by a coroutine in m_tasks and
 * reach the model later.
 */
#include "app/menu_bar_controller.h"

#include "app/app_updater.h"
#include "app/feedback_link.h"
#include "app/other_apps.h"
#include "app/settings_opener.h"
#include "app/updated_notice.h"
#include "app/web_links.h"
#include "capture/hotkey_press_router.h"
#include "cloud/account/account_model.h"
#include "cloud/cloud_operations_port.h"
#include "common/clock.h"
#include "common/logging.h"
#include "inline/inline_settings.h"
#include "navigation/setup_window_controller.h"
#include "platform/hotkey_center.h"
#include "review/update_card_window.h"
#include "flows/selection_action_windows.h"
#include "settings/hotkey_status.h"
#include "write/write_services.h"

PARLAVENT_LOGGER(lcMenuBar, "MenuBarController")

using Mood = AnimatedMark::Mood;
using MoodKind = AnimatedMark::MoodKind;

// The zero delay given to m_pauseEnd is a placeholder: schedulePauseEnd passes the real one with
// its trigger.
MenuBarController::MenuBarController(MenuBarModel& model, Layers& layers, TrayCommandTargets targets, QObject* parent)
    : QObject(parent), m_model(model), m_layers(layers), m_targets(std::move(targets)),
      m_pauseEnd(model.inputs().clock, std::chrono::milliseconds(0), [this] { pauseEnded(); }), m_tasks(lcMenuBar)
{
}

MenuBarController::~MenuBarController() = default;

void MenuBarController::togglePanel()
{
    if (m_open)
        closePanel();
    else
        openPanel();
}

void MenuBarController::openPanel()
{
    if (m_open)
        return;
    const auto& inputs = m_model.inputs();
    ++m_opens;
    m_open = true;
    // The layer's callback holds a stop token of m_tasks, so once that scope has stopped it no
    // longer calls into this controller.
    m_layer = m_layers.push(Layers::Kind::tray, [this, alive = m_tasks.lifetime()] {
        if (!alive.stop_requested())
            closePanel();
    });
    for (const auto& name : HotkeyCenter::allShortcutNames())
        inputs.shortcuts.setEnabled(name, false);
    m_model.setFocused(std::nullopt);
    // Set before schedulePauseEnd below, which asks for the pause's end as of the model's time.
    m_model.setNow(inputs.clock.now());

    bool firstMeeting = false;
    // While setup is unfinished the tray is not marked as met, so the first greeting is kept for
    // an opening after it.
    if (!m_model.setupUnfinished() && !inputs.onboarding.trayMet()) {
        inputs.onboarding.markTrayMet();
        firstMeeting = true;
    }
    // One greeting at most, the first that applies: with both a shortcut problem and an update
    // waiting, the mark shows concern.
    std::optional<Mood> greeting;
    if (firstMeeting)
        greeting = Mood::of(MoodKind::meet);
    else if (m_model.hasShortcutProblem())
        greeting = Mood::of(MoodKind::concern);
    else if (inputs.updater.updateAvailable())
        greeting = Mood::of(MoodKind::explain);
    else if (m_model.showsUpdatedRow() && !m_model.updatedGreeted())
        greeting = Mood::of(MoodKind::happy);
    m_model.playOneShot(greeting);
    // Marked even when another mood won above, so the happy greeting is used up once the row has
    // been shown.
    if (m_model.showsUpdatedRow())
        m_model.setUpdatedGreeted(true);
    m_model.setBadgeSeen(m_model.badgeKey());

    schedulePauseEnd();
    qCInfo(lcMenuBar) << "openPanel: opened";
    Q_EMIT panelOpened();
    // The panel does not wait for this read, and closing it does not cancel the read.
    loadSources();
}

void MenuBarController::closePanel()
{
    if (!m_open)
        return;
    // The flag and m_layer are cleared before the pop, so a close callback that ran during it
    // would find the panel closed and return.
    m_open = false;
    const auto layer = std::exchange(m_layer, nullptr);
    m_layers.pop(layer);
    m_pauseEnd.cancel();
    const auto& inputs = m_model.inputs();
    for (const auto& name : HotkeyCenter::allShortcutNames())
        inputs.shortcuts.setEnabled(name, true);
    // Comes after the loop so that the status is refreshed with the shortcuts switched back on.
    inputs.hotkeyStatus.refresh();
    m_model.setFocused(std::nullopt);
    qCInfo(lcMenuBar) << "closePanel: closed";
    Q_EMIT panelClosed();
}

void MenuBarController::loadSources()
{
    m_tasks.restart([this](std::stop_token token) { return readSources(token); });
}

QCoro::Task<> MenuBarController::readSources(std::stop_token token)
{
    CheckSources sources = co_await m_targets.cloud.activeSources();
    // A newer read may have replaced this one during the wait; stopping here keeps the old answer
    // out of the model.
    throwIfCancelled(token);
    m_model.setSources(sources);
}

void MenuBarController::schedulePauseEnd()
{
    // Cancelled first, so that no earlier timer stays behind when there is no pause to wait for.
    m_pauseEnd.cancel();
    const auto& inputs = m_model.inputs();
    const auto end = inputs.inlineSettings.pauseEnd(m_model.now());
    if (!end)
        return;
    const auto remaining = std::max<qint64>(0, inputs.clock.now().msecsTo(*end));
    // The extra 50 ms put the timer past the end, so pauseEnded finds the pause over. An end 2000
    // ms away gives 2050; one already passed is raised to 0 and gives 50.
    m_pauseEnd.trigger(std::chrono::milliseconds(remaining + 50));
}

void MenuBarController::pauseEnded()
{
    const auto& inputs = m_model.inputs();
    m_model.setNow(inputs.clock.now());
    // When checking is off, or a pause is still running, the time moves on but the mark does not
    // wake.
    if (inputs.inlineSettings.isOn() && !inputs.inlineSettings.pauseEnd(m_model.now()))
        m_model.playOneShot(Mood::of(MoodKind::wake));
}

bool MenuBarController::handleKey(TrayKey key)
{
    if (!m_open)
        return false;
    switch (key) {
    case TrayKey::escape: closePanel(); return true;
    case TrayKey::activate: {
        const auto focused = m_model.focused();
        if (!focused)
            return true;
        // The focused tile acts only if it is still in the current rows. Otherwise the key is
        // consumed without effect, as it is with no focus.
        for (const auto& row : m_model.rows())
            if (std::find(row.begin(), row.end(), *focused) != row.end()) {
                act(*focused);
                break;
            }
        return true;
    }
    case TrayKey::left:
    case TrayKey::right:
    case TrayKey::up:
    case TrayKey::down:
    case TrayKey::next:
    case TrayKey::previous: {
        // The last branch stands for previous: the case labels let just these six keys in.
        const auto direction = key == TrayKey::left ? FocusDirection::left
            : key == TrayKey::right                 ? FocusDirection::right
            : key == TrayKey::up                    ? FocusDirection::up
            : key == TrayKey::down                  ? FocusDirection::down
            : key == TrayKey::next                  ? FocusDirection::next
                                                    : FocusDirection::previous;
        m_model.setFocused(moveTrayFocus(direction, m_model.focused(), m_model.rows()));
        return true;
    }
    case TrayKey::quit: act(TrayTile::quit); return true;
    case TrayKey::settings: act(TrayTile::settings); return true;
    case TrayKey::other: return false;
    }
    return false;
}

void MenuBarController::afterTrayCloses(std::function<void()> command)
{
    m_targets.statusItem.afterTrayCloses(std::move(command));
}

void MenuBarController::readFrontSelection(TrayCommandTargets& targets, TrayTile tile)
{
    switch (tile) {
    case TrayTile::check: targets.router.checkPress(std::nullopt); break;
    case TrayTile::translate:
        // Without a context to read, no window opens; the same holds for pronounce.
        if (const auto context = targets.router.read(SelectionAction::translate))
            targets.actionWindows.showTranslate(*context);
        break;
    case TrayTile::pronounce:
        if (const auto context = targets.router.read(SelectionAction::pronounce))
            targets.actionWindows.showPronounce(*context);
        break;
    default: break;
    }
}

void MenuBarController::act(TrayTile tile)
{
    // Closing first means the command runs with the shortcuts back on and the tray's layer gone.
    // It does nothing when the panel is already closed, so act does not need an open tray.
    if (!tray::keepsPanelOpen(tile))
        closePanel();
    const auto& inputs = m_model.inputs();
    auto& targets = m_targets;
    qCInfo(lcMenuBar) << "act:" << tray::rawValue(tile);
    switch (tile) {
    case TrayTile::outdated: targets.updateCard.show(targets.statusItem.frame()); break;
    case TrayTile::setup: {
        const auto list = m_model.checklist();  // the AI source is not ready while not loaded
        // Opens Setup at the first step still missing: with a ready source but no accessibility
        // access, at accessibility; with both, at the demos.
        targets.setup.show(!list.aiSourceReady              ? SetupStep::signIn
                               : !list.accessibilityGranted ? SetupStep::accessibility
                                                            : SetupStep::demos);
        break;
    }
    case TrayTile::shortcut: targets.settings.openSettings(SettingsTab::shortcuts); break;
    case TrayTile::settings: targets.settings.showSettingsWindowLater(); break;
    case TrayTile::signIn:
        targets.settings.openSettings(SettingsTab::account);
        // Sign-in starts from the event loop, after this call has returned. The account is the
        // timer's context, so the start is dropped if the account is destroyed before then.
        QTimer::singleShot(0, &inputs.account, [&account = inputs.account] { account.startSignIn(false); });
        break;
    case TrayTile::marks: {
        auto& inlineSettings = inputs.inlineSettings;
        inlineSettings.chooseAutoCheck(!inlineSettings.isOn(), AutoCheckSource::tile);
        // The setting is read again after the change, so the mood shows its actual state: raise
        // when it is now on, lower when off.
        m_model.playOneShot(Mood::of(inlineSettings.isOn() ? MoodKind::raise : MoodKind::lower));
        break;
    }
    case TrayTile::pause: {
        // One reading of the clock serves the pause, the model and the mood, so they cannot
        // disagree about whether the pause is running.
        const QDateTime now = inputs.clock.now();
        inputs.inlineSettings.pauseForAnHour(now);
        m_model.setNow(now);
        m_model.playOneShot(Mood::of(inputs.inlineSettings.pauseEnd(now) ? MoodKind::doze : MoodKind::wake));
        // Needs the model's new time, set above, to find the end of the pause just chosen.
        schedulePauseEnd();
        break;
    }
    case TrayTile::check:
    case TrayTile::translate:
    case TrayTile::pronounce: afterTrayCloses([&targets, tile] { readFrontSelection(targets, tile); }); break;
    case TrayTile::newDraft: targets.write.show(std::nullopt); break;
    case TrayTile::otherExtension:
        if (inputs.extensionStoreLink)
            Q_EMIT pageRequested(*inputs.extensionStoreLink);
        break;
    case TrayTile::otherWeb: Q_EMIT pageRequested(*OtherApps::link(OtherApps::App::web)); break;
    case TrayTile::otherAll: Q_EMIT pageRequested(*OtherApps::link(OtherApps::App::all)); break;
    case TrayTile::update: inputs.updater.checkForUpdates(); break;
    case TrayTile::checkForUpdates:
        checkForUpdatesInAbout(inputs.updater, targets.settings);
        break;
    case TrayTile::updated:
        // The link is built from the version before the notice is dismissed. With no version, no
        // page opens and nothing is dismissed.
        if (const auto version = inputs.updatedNotice.version()) {
            Q_EMIT pageRequested(web_links::changelogURL(*version));
            inputs.updatedNotice.dismiss();
        }
        break;
    case TrayTile::updatedDismiss: inputs.updatedNotice.dismiss(); break;
    case TrayTile::help: Q_EMIT pageRequested(web_links::docsLink(QStringLiteral("help"))); break;
    case TrayTile::feedback: inputs.feedback.open(); break;
    case TrayTile::quit: Q_EMIT quitRequested(); break;
    }
}
