#pragma once
// One reading of an open chat as a chat reader delivers it (normalised on the way in), the picks
// of messages the user may summarise, and the conversation an ask about the chat carries.
// Lengths are UTF-16 units.

#include "model/ask_request.h"

#include <QList>
#include <QString>

#include <optional>
#include <utility>

enum class ChatPick { unread, mine, last50, last100, last200 };

template <>
inline constexpr auto json::rawValues<ChatPick> = json::RawValues<ChatPick, 5>{{{
    {ChatPick::unread, "unread"},
    {ChatPick::mine, "mine"},
    {ChatPick::last50, "last50"},
    {ChatPick::last100, "last100"},
    {ChatPick::last200, "last200"},
}}};

// Why the pick "mine" is not offered.
enum class MineAbsence { nothingAfter, noneYet, notOnScreen };

class ChatRead {
public:
    // Normalises what a reader gives: the title on one line (at most 120 units, empty is none),
    // each message's text (runs of blanks to one space, three or more line feeds to two, trimmed,
    // at most 2000 units; an empty text drops the message), its time (one line, at most 32) and
    // sender (one line, at most 80). An empty unread list is none.
    ChatRead(ChatSite site, std::optional<QString> title, QList<ChatMessage> loaded, std::optional<QList<ChatMessage>> unread,
             bool knowsOwn, bool fromStart);

    ChatSite site() const { return m_site; }
    const std::optional<QString>& title() const { return m_title; }
    const QList<ChatMessage>& loaded() const { return m_loaded; }
    const std::optional<QList<ChatMessage>>& unread() const { return m_unread; }
    bool knowsOwn() const { return m_knowsOwn; }
    bool fromStart() const { return m_fromStart; }

    // The picks on offer, in order, each with its messages: unread, mine, last50 (always), last100
    // and last200 (when more than 50 or 100 messages are loaded).
    QList<std::pair<ChatPick, QList<ChatMessage>>> picks() const;
    qsizetype pickCount(ChatPick pick) const;
    bool hasSenders() const;
    MineAbsence mineAbsence() const;

    friend bool operator==(const ChatRead&, const ChatRead&) = default;

private:
    ChatSite m_site;
    std::optional<QString> m_title;
    QList<ChatMessage> m_loaded;
    std::optional<QList<ChatMessage>> m_unread;
    bool m_knowsOwn;
    bool m_fromStart;
};

// The conversation an ask about the chat carries: the pick's messages (the first pick on offer
// when that one is not), the newest ones within 40000 units of sender and text and 300 messages,
// oldest first, none marked as the user's own.
Conversation conversationOf(const ChatRead& read, ChatPick pick);

// The UTF-16 length of every sender and text (times are not counted).
qsizetype totalLength(const QList<ChatMessage>& messages);

// Any run of white space (line breaks included) as one space, trimmed of spaces and tabs.
QString collapseToOneLine(const QString& text);
