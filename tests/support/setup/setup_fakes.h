#pragma once
// Doubles of the onboarding progress and the Setup window;
// each records what it was asked and answers what the test set.

#include "navigation/setup_window_controller.h"
#include "setup/onboarding_progress.h"
#include "support/common/call_log.h"

class FakeOnboarding final : public OnboardingProgress {
public:
    QSet<QString> visitedTabs() const override { return visited; }
    bool hasSeenSuggestion() const override { return suggestionSeen; }
    bool demoRan() const override { return demo; }
    bool trayMet() const override { return met; }
    void markTabVisited(SettingsTab tab) override { visited.insert(settings::tabId(tab)); }
    void markTrayMet() override { met = true; }
    void markSawSuggestion() override { suggestionSeen = true; }
    QSet<QString> visited;
    bool suggestionSeen = false;
    bool demo = false;
    bool met = false;
};

class FakeSetup final : public SetupWindowController {
public:
    explicit FakeSetup(CallLog& callLog) : log(callLog) {}
    void show(SetupStep step) override { shownAt.push_back(step); }
    void showIfNeeded() override { log << "setup.showIfNeeded"; }
    bool consumeShortcutPress() override { return demoTakesPress; }
    CallLog& log;
    std::vector<SetupStep> shownAt;
    bool demoTakesPress = false;
};
