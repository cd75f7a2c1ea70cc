#pragma once
// What the user asks: the request of an Ask, its ready-made presets, the summary styles of a
// chat summary, and the chat an ask may be about. Plain values; lengths are UTF-16 units.

#include "common/json.h"

#include <QList>
#include <QString>

#include <optional>

// `continue_`: the preset "continue" (a keyword in C++).
enum class AskPreset { reply, continue_, summarize, simplify, example, summarizeChat };

template <>
inline constexpr auto json::rawValues<AskPreset> = json::RawValues<AskPreset, 6>{{{
    {AskPreset::reply, "reply"},
    {AskPreset::continue_, "continue"},
    {AskPreset::summarize, "summarize"},
    {AskPreset::simplify, "simplify"},
    {AskPreset::example, "example"},
    {AskPreset::summarizeChat, "summarize_chat"},
}}};

enum class SummaryStyle { topics, gist, todos, people };

template <>
inline constexpr auto json::rawValues<SummaryStyle> = json::RawValues<SummaryStyle, 4>{{{
    {SummaryStyle::topics, "topics"},
    {SummaryStyle::gist, "gist"},
    {SummaryStyle::todos, "todos"},
    {SummaryStyle::people, "people"},
}}};

struct ChatMessage {
    QString from;  // as the chat shows it; may be empty
    std::optional<QString> at;  // the time as the chat shows it
    QString text;

    friend bool operator==(const ChatMessage&, const ChatMessage&) = default;
};

struct Conversation {
    QString scope;  // "unread" when the messages are the unread ones, else "loaded"
    QList<ChatMessage> messages;  // oldest first

    friend bool operator==(const Conversation&, const Conversation&) = default;
};

struct AskRequest {
    bool reading = false;  // the text is read, not the user's own
    QString text;
    std::optional<QString> ask;
    std::optional<AskPreset> preset;
    std::optional<QString> language;
    std::optional<QString> context;
    std::optional<QString> instructions;
    std::optional<Conversation> conversation;
    std::optional<SummaryStyle> style;

    friend bool operator==(const AskRequest&, const AskRequest&) = default;
};
