#pragma once
// What the user asks: the request of an Ask, its ready-made presets, the summary styles of a
// chat summary, and the chat an ask may be about. Plain values; lengths are UTF-16 units.

#include "common/json.h"
#include "model/ask_error.h"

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

enum class ChatSite { slack, whatsapp, zalo, discord, messages, telegram };

template <>
inline constexpr auto json::rawValues<ChatSite> = json::RawValues<ChatSite, 6>{{{
    {ChatSite::slack, "slack"},
    {ChatSite::whatsapp, "whatsapp"},
    {ChatSite::zalo, "zalo"},
    {ChatSite::discord, "discord"},
    {ChatSite::messages, "messages"},
    {ChatSite::telegram, "telegram"},
}}};

// The preset's title ("Write a reply", …), translated for the interface language.
QString askPresetLabel(AskPreset preset);
// The preset's description for the mode (own text or `reading`), translated, then a line feed and
// an example line that is never translated; "Summarize this chat" alone for a chat summary.
QString askPresetExample(AskPreset preset, bool reading);

struct ChatMessage {
    QString from;  // as the chat shows it; may be empty
    std::optional<QString> at;  // the time as the chat shows it
    QString text;
    bool own = false;  // the user's own message; never sent

    friend bool operator==(const ChatMessage&, const ChatMessage&) = default;
};

struct Conversation {
    ChatSite site = ChatSite::slack;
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

    // Nothing when the request may be sent, else nothingToAsk or tooLong. Both paths of Ask apply
    // it before anything is sent.
    std::optional<AskError> validate() const;
    // The most UTF-16 units `text` may hold: a summary of read text takes more than the rest.
    qsizetype textLimit() const;
    static constexpr qsizetype questionLimit = 500;

    friend bool operator==(const AskRequest&, const AskRequest&) = default;
};

// The JSON forms the hosted Ask body writes: {"site", "scope", "messages"}; a message's "from",
// "text", and "at" only when present ("own" is never written).
void to_json(Json& json, const ChatMessage& message);
void to_json(Json& json, const Conversation& conversation);
