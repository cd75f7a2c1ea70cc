#pragma once
// The interface between the features and whatever answers a check: an own-key adapter or the
// hosted check adapter.

#include "model/check_observers.h"
#include "model/suggestion_request.h"

#include <QCoro/QCoroTask>

#include <stop_token>

class ModelPort {
public:
    virtual ~ModelPort() = default;
    // `observers` are those of the feature that started the check: streamed groups go to the
    // suggestion observer, a tone reading to the tone observer, all before the call returns.
    virtual QCoro::Task<SuggestionResponse> suggestions(SuggestionRequest request, CheckObservers observers = {},
                                                        std::stop_token token = {}) = 0;
};
