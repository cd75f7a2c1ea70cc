#include "setup/onboarding_progress.h"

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
    const bool triedCheck = checklist.suggestionSeen || checklist.demoRan;
    return int(checklist.aiSourceReady) + int(checklist.accessibilityGranted) + int(checklist.shortcutsTabVisited)
        + int(triedCheck);
}
