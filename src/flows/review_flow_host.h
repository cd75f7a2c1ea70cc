#pragma once
// What the review flow asks of the app that holds it: the inputs of the popup and of the check
// start, made at the first check, and the service's refusal of this version.

#include "flows/check_start.h"
#include "review/suggestions_window_controller.h"

#include <optional>

class ReviewFlowHost {
public:
    virtual ~ReviewFlowHost() = default;

    virtual SuggestionsWindowInputs popupInputs() = 0;
    virtual CheckStartInputs checkStartInputs() = 0;
    // The refusal of this version by the service; none while it is accepted.
    virtual std::optional<QString> refusalMessage() = 0;
};
