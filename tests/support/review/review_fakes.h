#pragma once
// Doubles of the review windows the app shell opens;
// each records what it was asked and answers what the test set.

#include "review/selection_action_windows.h"
#include "review/update_card.h"
#include "support/common/call_log.h"

class FakeUpdateRequired final : public UpdateRequired {
public:
    bool isOutdated() const override { return outdated; }
    bool outdated = false;
};

class FakeUpdateCard final : public UpdateCardWindow {
public:
    void show(std::optional<QRect> anchor) override { shownAt.push_back(anchor); }
    std::vector<std::optional<QRect>> shownAt;
};

class FakeActionWindows final : public SelectionActionWindows {
public:
    explicit FakeActionWindows(CallLog& callLog) : log(callLog) {}
    void showTranslate(const SelectionContext&) override { log << "actionWindows.showTranslate"; }
    void showPronounce(const SelectionContext&) override { log << "actionWindows.showPronounce"; }
    CallLog& log;
};
