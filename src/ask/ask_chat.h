#pragma once
// The chat an Ask model in chat mode asks about, as the chat summary card holds it: the messages
// of its scope, the answer language and the summary style.

#include "model/ask_request.h"

#include <QString>

#include <optional>

class AskChat {
public:
    virtual ~AskChat() = default;
    // None while no chat was read.
    virtual std::optional<Conversation> conversation() const = 0;
    virtual QString chatLanguage() const = 0;
    virtual SummaryStyle summaryStyle() const = 0;
};
