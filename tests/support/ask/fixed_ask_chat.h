#pragma once
// A chat as the test sets it, for an Ask model in chat mode: one message from Ann, answered in
// Vietnamese, summed up as to-dos unless the test says otherwise.

#include "ask/ask_chat.h"

class FixedAskChat final : public AskChat {
public:
    std::optional<Conversation> conversation() const override { return chat; }
    QString chatLanguage() const override { return language; }
    SummaryStyle summaryStyle() const override { return style; }

    std::optional<Conversation> chat =
        Conversation{ChatSite::slack,
                     QStringLiteral("loaded"),
                     {ChatMessage{QStringLiteral("Ann"), std::nullopt, QStringLiteral("Ship it?")}}};
    QString language = QStringLiteral("vi");
    SummaryStyle style = SummaryStyle::todos;
};
