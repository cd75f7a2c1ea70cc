#pragma once
// The own-key check prompt: the system instructions (every rule, chosen by mode, scope, Markdown
// flag, tone request, writing context and language) and the user message, the JSON object below
// holding only the text to work on and the user's custom instructions.

#include "common/json.h"
#include "model/check_targets.h"
#include "model/suggestion.h"
#include "model/suggestion_request.h"

#include <QString>

#include <optional>
#include <vector>

struct DetectionRequestPayload {
    std::optional<QString> text;  // whole-selection scope without items
    std::optional<std::vector<QString>> sentences;  // sentence scope without items
    std::optional<std::vector<CheckTargets::Item>> items;  // a text with structure
    std::optional<QString> customInstructions;  // absent when empty

    struct Prompt {
        QString system;  // the provider's system prompt
        QString user;  // the single user message: the payload as compact JSON

        friend bool operator==(const Prompt&, const Prompt&) = default;
    };

    // Builds the prompt of a request; `asksTone` adds the tone paragraph in check mode. Throws the
    // JSON encoder's error (nlohmann::json::exception) when the payload cannot be encoded.
    static Prompt prompt(const SuggestionRequest& request, bool asksTone);
    // The same from the request text's plan, made already (with the request's scope, and plain
    // for a rewrite).
    static Prompt prompt(const SuggestionRequest& request, bool asksTone, CheckTargets plan);
    // The reply contract of a request without items.
    static QString replyContract(ReplacementScope scope, qint64 variationCount, SuggestionMode mode);
    // The language sentence(s); names the language when a code is given.
    static QString languageRule(const std::optional<QString>& language);

    friend bool operator==(const DetectionRequestPayload&, const DetectionRequestPayload&) = default;
};

// JSON: each present field under its name. Decoding takes missing or null keys as absent and
// fails on a present value of the wrong type.
void to_json(Json& json, const DetectionRequestPayload& payload);
void from_json(const Json& json, DetectionRequestPayload& payload);
