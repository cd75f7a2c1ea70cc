/*
 * Turns a raw reading of a chat into a bounded conversation for an ask. The constructor normalises
 * the messages once, picks() derives the offered selections from that stored state on each call,
 * and conversationOf() cuts one selection to size. pickCount() and conversationOf() both go
 * through picks(), so they agree on what is offered.
 */
#include "model/chat_read.h"

#include "common/icu_text.h"
#include "model/suggestion_request.h"

#include <QRegularExpression>

namespace {

constexpr qsizetype titleLimit = 120;
constexpr qsizetype textLimit = 2000;
constexpr qsizetype timeLimit = 32;
constexpr qsizetype senderLimit = 80;
constexpr qsizetype conversationLength = 40000;
constexpr qsizetype conversationMessages = 300;

std::optional<QString> oneLine(const std::optional<QString>& text, qsizetype limit)
{
    if (!text)
        return std::nullopt;
    const QString line = collapseToOneLine(*text);
    // Collapsing comes before clipping, so white space that goes anyway does not use up the limit.
    return line.isEmpty() ? std::nullopt : std::optional(clipUTF16(line, limit));
}

std::optional<ChatMessage> normalized(const ChatMessage& message)
{
    // Matches spaces and tabs but not line feeds, so that a message keeps its lines.
    static const QRegularExpression blanks(QStringLiteral("[ \\t]+"));
    static const QRegularExpression lineFeeds(QStringLiteral("\\n{3,}"));
    QString text = message.text;
    text.replace(blanks, QStringLiteral(" "));
    text.replace(lineFeeds, QStringLiteral("\n\n"));
    text = clipUTF16(icu_text::trimmed(text), textLimit);
    if (text.isEmpty())
        return std::nullopt;
    return ChatMessage{.from = clipUTF16(collapseToOneLine(message.from), senderLimit),
                       .at = oneLine(message.at, timeLimit),
                       .text = text,
                       .own = message.own};
}

QList<ChatMessage> normalizedAll(const QList<ChatMessage>& messages)
{
    QList<ChatMessage> kept;
    for (const ChatMessage& message : messages)
        if (std::optional<ChatMessage> one = normalized(message))
            kept.append(*one);
    return kept;
}

}  // namespace

QString collapseToOneLine(const QString& text)
{
    // The Unicode option makes \s match such blanks as the no-break space too.
    static const QRegularExpression whiteSpace(QStringLiteral("\\s+"), QRegularExpression::UseUnicodePropertiesOption);
    QString line = text;
    line.replace(whiteSpace, QStringLiteral(" "));
    qsizetype start = 0;
    qsizetype end = line.size();
    while (start < end && (line[start] == u' ' || line[start] == u'\t'))
        ++start;
    while (end > start && (line[end - 1] == u' ' || line[end - 1] == u'\t'))
        --end;
    return line.mid(start, end - start);
}

ChatRead::ChatRead(ChatSite site, std::optional<QString> title, QList<ChatMessage> loaded,
                   std::optional<QList<ChatMessage>> unread, bool knowsOwn, bool fromStart)
    : m_site(site), m_title(oneLine(title, titleLimit)), m_loaded(normalizedAll(loaded)), m_knowsOwn(knowsOwn),
      m_fromStart(fromStart)
{
    if (unread) {
        // A list whose messages were all dropped counts as none, so m_unread never holds an empty
        // list when set here and the unread pick has at least one message.
        QList<ChatMessage> kept = normalizedAll(*unread);
        if (!kept.isEmpty())
            m_unread = std::move(kept);
    }
}

QList<std::pair<ChatPick, QList<ChatMessage>>> ChatRead::picks() const
{
    QList<std::pair<ChatPick, QList<ChatMessage>>> offered;
    if (m_unread)
        offered.append({ChatPick::unread, *m_unread});
    // Looks for the user's newest message and offers what follows it: with 10 messages and the
    // newest own one at index 6, the last 3. If it is the very last message, "mine" is not
    // offered.
    for (qsizetype i = m_loaded.size() - 1; i >= 0; --i) {
        if (!m_loaded[i].own)
            continue;
        if (i + 1 < m_loaded.size())
            offered.append({ChatPick::mine, m_loaded.mid(i + 1)});
        break;
    }
    // With fewer messages than asked for, takes them all: 120 loaded give last50, last100 and a
    // last200 of 120.
    const auto last = [&](qsizetype count) { return m_loaded.mid(std::max<qsizetype>(0, m_loaded.size() - count)); };
    offered.append({ChatPick::last50, last(50)});
    if (m_loaded.size() > 50)
        offered.append({ChatPick::last100, last(100)});
    if (m_loaded.size() > 100)
        offered.append({ChatPick::last200, last(200)});
    return offered;
}

qsizetype ChatRead::pickCount(ChatPick pick) const
{
    for (const auto& [offered, messages] : picks())
        if (offered == pick)
            return messages.size();
    return 0;
}

bool ChatRead::hasSenders() const
{
    return std::any_of(m_loaded.begin(), m_loaded.end(), [](const ChatMessage& message) { return !message.from.isEmpty(); });
}

// Has meaning only when picks() offers no "mine"; it does not check that itself.
MineAbsence ChatRead::mineAbsence() const
{
    if (!m_loaded.isEmpty() && m_loaded.back().own)
        return MineAbsence::nothingAfter;
    if (std::any_of(m_loaded.begin(), m_loaded.end(), [](const ChatMessage& message) { return message.own; }))
        return MineAbsence::notOnScreen;
    // noneYet needs both flags; either one unset gives the weaker notOnScreen.
    return m_knowsOwn && m_fromStart ? MineAbsence::noneYet : MineAbsence::notOnScreen;
}

qsizetype totalLength(const QList<ChatMessage>& messages)
{
    qsizetype total = 0;
    for (const ChatMessage& message : messages)
        total += message.from.size() + message.text.size();
    return total;
}

Conversation conversationOf(const ChatRead& read, ChatPick pick)
{
    const auto offered = read.picks();
    auto chosen = std::find_if(offered.begin(), offered.end(), [&](const auto& entry) { return entry.first == pick; });
    // picks() appends last50 unconditionally, so begin() refers to a real entry.
    if (chosen == offered.end())
        chosen = offered.begin();
    const QList<ChatMessage>& messages = chosen->second;
    qsizetype total = 0;
    qsizetype first = messages.size();
    // Walks back from the newest message and stops at the first that does not fit, so the result
    // has no gaps. A message has at most 80 + 2000 units of sender and text, so 19 full ones
    // (39520) fit and a twentieth does not.
    while (first > 0 && messages.size() - first < conversationMessages) {
        const ChatMessage& message = messages[first - 1];
        const qsizetype length = message.from.size() + message.text.size();
        if (total + length > conversationLength)
            break;
        total += length;
        --first;
    }
    QList<ChatMessage> taken;
    for (qsizetype i = first; i < messages.size(); ++i)
        taken.append(ChatMessage{.from = messages[i].from, .at = messages[i].at, .text = messages[i].text, .own = false});
    // The scope follows the pick used, not the one asked for.
    return Conversation{.site = read.site(),
                        .scope = chosen->first == ChatPick::unread ? QStringLiteral("unread") : QStringLiteral("loaded"),
                        .messages = taken};
}
