#pragma once
// The review flow's host as a test sets it up: the popup's and the check start's inputs the test
// gave (the popup's hand-out goes to the log), and the refusal it set.

#include "flows/review_flow_host.h"
#include "support/common/call_log.h"

class SettableReviewFlowHost final : public ReviewFlowHost {
public:
    explicit SettableReviewFlowHost(CallLog& callLog) : log(callLog) {}

    SuggestionsWindowInputs popupInputs() override
    {
        log << "popupInputs";
        return popup.value();
    }
    CheckStartInputs checkStartInputs() override { return checkStart.value(); }
    std::optional<QString> refusalMessage() override { return refusal; }

    CallLog& log;
    std::optional<SuggestionsWindowInputs> popup;
    std::optional<CheckStartInputs> checkStart;
    std::optional<QString> refusal;
};
