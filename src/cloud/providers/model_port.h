#pragma once
// The two interfaces between the features and the services that answer them: a ModelPort checks
// a text; a PromptPort also sends a free prompt, whole or streamed.

#include "cloud/providers/provider_stream.h"
#include "model/check_observers.h"
#include "model/suggestion_request.h"

#include <QCoro/QCoroTask>
#include <QString>

#include <stop_token>

struct ModelPrompt {
    QString system;
    QString user;
    int maxTokens = 0;  // the reply's token budget
    friend bool operator==(const ModelPrompt&, const ModelPrompt&) = default;
};

class ModelPort {
public:
    virtual ~ModelPort() = default;
    // `observers` are those of the feature that started the check: streamed groups go to the
    // suggestion observer, a tone reading to the tone observer, all before the call returns.
    virtual QCoro::Task<SuggestionResponse> suggestions(SuggestionRequest request, CheckObservers observers = {},
                                                        std::stop_token token = {}) = 0;
};

class PromptPort : public ModelPort {
public:
    // The model's whole reply text; statuses, refusals and token limits are errors.
    virtual QCoro::Task<QString> complete(ModelPrompt prompt, std::stop_token token = {}) = 0;
    // Awaits `onDelta` once per piece, in order, and returns the whole text (the pieces joined).
    // A reply that does not stream reaches `onDelta` whole, once, just before it is returned.
    virtual QCoro::Task<QString> stream(ModelPrompt prompt, OnDelta onDelta, std::stop_token token = {}) = 0;
};
