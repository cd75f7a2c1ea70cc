/*
 * Turns the stored tray state and the app's other models into what the status item and tray show.
 * The input models' signals and the setters all lead to changed(), after which a view asks the
 * getters again; those compute their answers on each call. Small predicates such as
 * setupUnfinished() and credits() feed the larger answers, badgeKey(), restingMood() and rows(),
 * which keeps them in agreement. Time-dependent texts use the stored m_now, while usedShare()
 * reads the clock. A one-shot mood lives beside the resting mood until its timer clears it.
 */
#include "app/menu_bar_model.h"

#include "app/app_updater.h"
#include "app/feedback_link.h"
#include "app/updated_notice.h"
#include "capture/accessibility_trust.h"
#include "cloud/account/account_model.h"
#include "cloud/account/checks_widget_texts.h"
#include "common/clock.h"
#include "inline/inline_settings.h"
#include "platform/hotkey_center.h"
#include "review/update_required.h"
#include "settings/hotkey_status.h"

// The later initializers read m_inputs, not the parameter, which has been moved from by then. This
// relies on m_inputs being declared first. The timer starts with a zero delay because
// playOneShot() passes a duration with each trigger.
MenuBarModel::MenuBarModel(MenuBarInputs inputs, QObject* parent)
    : QObject(parent), m_inputs(std::move(inputs)), m_now(m_inputs.clock.now()),
      m_oneShotEnd(m_inputs.clock, std::chrono::milliseconds(0), [this] { endOneShot(); })
{
    // The views follow every model the menu bar reads.
    connect(&m_inputs.updater, &AppUpdater::changed, this, &MenuBarModel::changed);
    connect(&m_inputs.updateRequired, &UpdateRequired::changed, this, &MenuBarModel::changed);
    connect(&m_inputs.updatedNotice, &UpdatedNotice::versionChanged, this, &MenuBarModel::changed);
    connect(&m_inputs.inlineSettings, &InlineSettings::changed, this, &MenuBarModel::changed);
    connect(&m_inputs.hotkeyStatus, &HotkeyStatus::problemsChanged, this, &MenuBarModel::changed);
    connect(&m_inputs.onboarding, &OnboardingProgress::changed, this, &MenuBarModel::changed);
    connect(&m_inputs.accessibilityTrust, &AccessibilityTrust::changed, this, &MenuBarModel::changed);
    connect(&m_inputs.account, &AccountViewModel::statusChanged, this, &MenuBarModel::changed);
}

void MenuBarModel::setSources(const std::optional<CheckSources>& sources)
{
    // Setting an equal value emits nothing, so a caller may push the same sources repeatedly
    // without making the views recompute. The other setters follow the same rule.
    if (sources == m_sources)
        return;
    m_sources = sources;
    Q_EMIT changed();
}

void MenuBarModel::setFocused(std::optional<TrayTile> tile)
{
    if (tile == m_focused)
        return;
    m_focused = tile;
    Q_EMIT changed();
}

// The model never advances this moment by itself: a caller has to keep it current, or sourceLine()
// and restingMood() go on judging credits and pauses by the old time.
void MenuBarModel::setNow(const QDateTime& now)
{
    if (now == m_now)
        return;
    m_now = now;
    Q_EMIT changed();
}

void MenuBarModel::setUpdatedGreeted(bool greeted)
{
    if (greeted == m_updatedGreeted)
        return;
    m_updatedGreeted = greeted;
    Q_EMIT changed();
}

void MenuBarModel::setBadgeSeen(const std::optional<QString>& key)
{
    if (key == m_badgeSeen)
        return;
    m_badgeSeen = key;
    Q_EMIT changed();
}

// aiSourceReady is false in three cases that look alike here: sources not loaded, no cloud source,
// and a cloud source that needs a sign-in. setupUnfinished() tells the first from the other two.
GettingStartedChecklist MenuBarModel::checklist() const
{
    const auto& onboarding = m_inputs.onboarding;
    return {
        .accessibilityGranted = m_inputs.accessibilityTrust.isGranted(),
        .aiSourceReady = m_sources && m_sources->cloud && !m_sources->cloud->needsSignIn,
        .shortcutsTabVisited = onboarding.visitedTabs().contains(settings::tabId(SettingsTab::shortcuts)),
        .suggestionSeen = onboarding.hasSeenSuggestion(),
        .demoRan = onboarding.demoRan(),
    };
}

bool MenuBarModel::setupUnfinished() const
{
    // A seen suggestion outranks the other steps: a revoked accessibility grant, for example, no
    // longer counts as unfinished setup afterwards.
    if (m_inputs.onboarding.hasSeenSuggestion())
        return false;
    GettingStartedChecklist list = checklist();
    if (!m_sources)
        list.aiSourceReady = true;  // not loaded yet: not the user's to fix
    return gettingStartedNextStep(list).has_value();
}

bool MenuBarModel::showsUpdatedRow() const
{
    return !m_inputs.updater.updateAvailable() && !m_inputs.updateRequired.isOutdated()
        && m_inputs.updatedNotice.version().has_value();
}

// The first match wins: an available update, then unfinished setup, then a finished update. The
// version is part of the key, so "update 2.1" turns into "update 2.2" with the next release and no
// longer equals a seen key stored for the earlier one.
std::optional<QString> MenuBarModel::badgeKey() const
{
    if (m_inputs.updater.updateAvailable())
        return QStringLiteral("update ") + m_inputs.updater.availableVersion().value_or(QString());
    if (setupUnfinished())
        return QStringLiteral("setup");
    if (const auto& version = m_inputs.updatedNotice.version())
        return QStringLiteral("updated ") + *version;
    return std::nullopt;
}

bool MenuBarModel::canCheck() const
{
    // Sources that aren't loaded, or that have no cloud part, don't block a check here; only a
    // known need to sign in does.
    if (m_sources && m_sources->cloud && m_sources->cloud->needsSignIn)
        return false;
    return !m_inputs.updateRequired.isOutdated();
}

std::optional<HostedCredits> MenuBarModel::credits() const
{
    if (m_sources && m_sources->cloud && m_sources->cloud->isHosted && !m_sources->cloud->needsSignIn)
        return m_sources->cloud->credits;
    return std::nullopt;
}

std::optional<double> MenuBarModel::usedShare() const
{
    // Spells out the conditions of credits() again, so that ChecksWidget is asked only about a
    // signed-in hosted source.
    if (!(m_sources && m_sources->cloud && m_sources->cloud->isHosted && !m_sources->cloud->needsSignIn))
        return std::nullopt;
    return ChecksWidget::usedShare(credits(), m_inputs.clock.now());
}

SourceLine MenuBarModel::sourceLine() const
{
    if (!m_sources || !m_sources->cloud)
        return {QStringLiteral("Parlavent"), std::nullopt};
    const auto& cloud = *m_sources->cloud;
    if (cloud.needsSignIn)
        return {cloud.isHosted ? CheckSources::signInTitle() : CheckSources::ownKeySignInTitle(), std::nullopt};
    // A source without a model name shows its provider as the title. With an own key, model "m",
    // provider "p" and credential "c" give the title "m" and the detail "p, c".
    SourceLine line{cloud.model.isEmpty() ? cloud.provider : cloud.model, std::nullopt};
    if (cloud.isHosted) {
        const auto hosted = credits();
        QString detail = ChecksWidget::allowanceText(hosted, AccountTier::free, std::nullopt, m_now);
        if (hosted && hosted->isUsedUp(m_now))
            detail += QStringLiteral(" \u00B7 ") + ChecksWidget::resetText(hosted->resetsAt);
        line.detail = detail;
    } else {
        line.detail = cloud.provider + QStringLiteral(", ") + cloud.credential;
    }
    return line;
}

// The order of the tests is the priority. A refused client or used-up credits win even while the
// sources are still loading, and switched-off or paused checking shows only when nothing else
// needs attention.
AnimatedMark::Mood MenuBarModel::restingMood() const
{
    using Mood = AnimatedMark::Mood;
    using Kind = AnimatedMark::MoodKind;
    const bool refused = m_inputs.updateRequired.isOutdated();
    const auto hosted = credits();
    const bool usedUp = hosted && hosted->isUsedUp(m_now);
    const bool needsSignIn = m_sources && m_sources->cloud && m_sources->cloud->needsSignIn;
    if (!m_sources || refused || usedUp || needsSignIn || setupUnfinished()) {
        if (refused || usedUp)
            return Mood::hold(AnimatedMark::Pose::failed);
        // What remains here is either loading, which gets think, or something for the user to do
        // (a sign-in or a setup step), which gets look.
        return Mood::of(m_sources ? Kind::look : Kind::think);
    }
    const auto& inlineSettings = m_inputs.inlineSettings;
    if (!inlineSettings.isOn())
        return Mood::hold(AnimatedMark::Pose::rest);
    if (inlineSettings.pauseEnd(m_now))
        return Mood::hold(AnimatedMark::Pose::snoozed);
    return Mood::of(Kind::idle);
}

bool MenuBarModel::hasShortcutProblem() const
{
    const auto problems = m_inputs.hotkeyStatus.problems();
    for (const auto& name : HotkeyCenter::allShortcutNames())
        if (problems.contains(name))
            return true;
    return false;
}

std::optional<QString> MenuBarModel::shortcutProblemKeys() const
{
    const auto problems = m_inputs.hotkeyStatus.problems();
    // Walks the center's list of names, not the problems, so the shortcut reported doesn't depend
    // on how the problems are stored. Problems under names outside that list are ignored, as in
    // hasShortcutProblem().
    for (const auto& name : HotkeyCenter::allShortcutNames()) {
        if (!problems.contains(name))
            continue;
        const auto keys = m_inputs.shortcuts.shortcut(name);
        return keys ? HotkeyCenter::displayText(*keys) : QString();
    }
    return std::nullopt;
}

// Each push_back adds one row, from top to bottom. With setup done, no problem, no update, no
// pause tile, no feedback link and no store page, the rows are settings; marks; check, translate,
// pronounce, newDraft; otherWeb, otherAll; help, checkForUpdates, quit.
TrayRows MenuBarModel::rows() const
{
    TrayRows rows;
    const bool unfinished = setupUnfinished();
    const bool updateAvailable = m_inputs.updater.updateAvailable();
    if (m_inputs.updateRequired.isOutdated())
        rows.push_back({TrayTile::outdated});
    if (unfinished)
        rows.push_back({TrayTile::setup});
    if (hasShortcutProblem())
        rows.push_back({TrayTile::shortcut});
    rows.push_back({TrayTile::settings});
    if (m_sources && m_sources->cloud && m_sources->cloud->needsSignIn)
        rows.push_back({TrayTile::signIn});
    std::vector<TrayTile> toggles{TrayTile::marks};
    if (m_inputs.inlineSettings.needsAssistant())
        toggles.push_back(TrayTile::pause);
    rows.push_back(toggles);
    std::vector<TrayTile> actions;
    if (canCheck())
        actions.push_back(TrayTile::check);
    actions.insert(actions.end(), {TrayTile::translate, TrayTile::pronounce, TrayTile::newDraft});
    rows.push_back(actions);
    if (!unfinished) {
        std::vector<TrayTile> others{TrayTile::otherWeb, TrayTile::otherAll};
        if (m_inputs.extensionStoreLink)
            others.insert(others.begin(), TrayTile::otherExtension);
        rows.push_back(others);
    }
    if (updateAvailable)
        rows.push_back({TrayTile::update});
    if (showsUpdatedRow())
        rows.push_back({TrayTile::updated, TrayTile::updatedDismiss});
    std::vector<TrayTile> footer{TrayTile::help};
    if (m_inputs.feedback.isConfigured())
        footer.push_back(TrayTile::feedback);
    // The update row above takes the place of this tile, so the tray offers one of the two at a
    // time.
    if (!updateAvailable)
        footer.push_back(TrayTile::checkForUpdates);
    footer.push_back(TrayTile::quit);
    rows.push_back(footer);
    return rows;
}

void MenuBarModel::playOneShot(std::optional<AnimatedMark::Mood> mood)
{
    m_oneShotEnd.cancel();  // a newer mood takes over
    // Playing an equal mood again emits nothing, but its time still starts over, because the
    // cancel above and the trigger below don't depend on this test.
    if (mood != m_oneShot) {
        m_oneShot = mood;
        Q_EMIT changed();
    }
    if (!mood)
        return;
    // Calling an empty std::function throws, hence the test; without a duration source the mood is
    // scheduled to end after zero milliseconds.
    const auto duration = m_inputs.moodDuration ? m_inputs.moodDuration(*mood) : std::chrono::milliseconds(0);
    m_oneShotEnd.trigger(duration);
}

void MenuBarModel::endOneShot()
{
    if (m_oneShot) {
        m_oneShot.reset();
        Q_EMIT changed();
    }
}
