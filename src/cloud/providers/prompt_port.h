#pragma once
// A PromptPort checks a text (ModelPort) and also sends a free prompt, whole or streamed.

#include "cloud/net/model_port.h"
#include "cloud/providers/provider_stream.h"

#include <QCoro/QCoroTask>
#include <QString>

#include <stop_token>

struct ModelPrompt {
    QString system;
    QString user;
    int maxTokens = 0;  // the reply's token budget
    friend bool operator==(const ModelPrompt&, const ModelPrompt&) = default;
};

class PromptPort : public ModelPort {
public:
    // The model's whole reply text; statuses, refusals and token limits are errors.
    virtual QCoro::Task<QString> complete(ModelPrompt prompt, std::stop_token token = {}) = 0;
    // Awaits `onDelta` once per piece, in order, and returns the whole text (the pieces joined).
    // A reply that does not stream reaches `onDelta` whole, once, just before it is returned.
    virtual QCoro::Task<QString> stream(ModelPrompt prompt, OnDelta onDelta, std::stop_token token = {}) = 0;
};
