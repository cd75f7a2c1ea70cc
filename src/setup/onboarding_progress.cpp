/*
 * Keeps the getting-started flags in memory and in the preferences, and derives the checklist's
 * progress. The constructor loads the stored values once; after that a marker compares with
 * memory, and only a real change is written and then announced with changed(). The two checklist
 * functions are pure and work on a snapshot the caller fills in.
 */
#include "setup/onboarding_progress.h"

#include "platform/defaults.h"
#include "platform/settings_keys.h"

namespace {

// Sets a flag that is still false, then stores it; true when it changed.
bool markOnce(bool& flag, Defaults& defaults, const SettingKey<bool>& key)
{
    if (flag)
        return false;
    flag = true;
    defaults.write(key, true);
    return true;
}

}  // namespace

StoredOnboardingProgress::StoredOnboardingProgress(Defaults& defaults, QObject* parent)
    : OnboardingProgress(parent), m_defaults(defaults)
{
    // Stored ids are taken as they are, so an id that matches no current tab stays in the set and
    // is written back with the next visit.
    const QStringList tabs = m_defaults.read(SettingKeys::onboardingVisitedTabs);
    m_visitedTabs = QSet<QString>(tabs.begin(), tabs.end());
    m_sawSuggestion = m_defaults.read(SettingKeys::onboardingSawSuggestion);
    m_demoRan = m_defaults.read(SettingKeys::onboardingDemoRan);
    m_helloShown = m_defaults.read(SettingKeys::onboardingHelloShown);
    m_trayMet = m_defaults.read(SettingKeys::onboardingTrayMet);
}

void StoredOnboardingProgress::markTabVisited(SettingsTab tab)
{
    const QString id = settings::tabId(tab);
    if (m_visitedTabs.contains(id))
        return;
    m_visitedTabs.insert(id);
    // The whole set, in one write: never a read-modify-write against the store.
    QStringList tabs(m_visitedTabs.begin(), m_visitedTabs.end());
    // QSet has no fixed order; sorting makes the stored list the same for the same set.
    tabs.sort();
    m_defaults.write(SettingKeys::onboardingVisitedTabs, tabs);
    Q_EMIT changed();
}

void StoredOnboardingProgress::markTrayMet()
{
    if (markOnce(m_trayMet, m_defaults, SettingKeys::onboardingTrayMet))
        Q_EMIT changed();
}

void StoredOnboardingProgress::markSawSuggestion()
{
    if (markOnce(m_sawSuggestion, m_defaults, SettingKeys::onboardingSawSuggestion))
        Q_EMIT changed();
}

void StoredOnboardingProgress::markDemoRan()
{
    if (markOnce(m_demoRan, m_defaults, SettingKeys::onboardingDemoRan))
        Q_EMIT changed();
}

void StoredOnboardingProgress::markHelloShown()
{
    if (markOnce(m_helloShown, m_defaults, SettingKeys::onboardingHelloShown))
        Q_EMIT changed();
}

// The order of the tests is the order of the steps, and it differs from the order of the fields. A
// later item may be done before an earlier one: with only the shortcuts tab unvisited and a demo
// run, the answer is shortcuts although three items are done.
std::optional<GettingStartedStep> gettingStartedNextStep(const GettingStartedChecklist& checklist)
{
    if (!checklist.aiSourceReady)
        return GettingStartedStep::aiSource;
    if (!checklist.accessibilityGranted)
        return GettingStartedStep::accessibility;
    if (!checklist.shortcutsTabVisited)
        return GettingStartedStep::shortcuts;
    if (!checklist.suggestionSeen && !checklist.demoRan)
        return GettingStartedStep::tryCheck;
    return std::nullopt;
}

int gettingStartedDoneCount(const GettingStartedChecklist& checklist)
{
    // Either way of trying a check counts as one item, so five flags give at most 4.
    const bool triedCheck = checklist.suggestionSeen || checklist.demoRan;
    return int(checklist.aiSourceReady) + int(checklist.accessibilityGranted) + int(checklist.shortcutsTabVisited)
        + int(triedCheck);
}
