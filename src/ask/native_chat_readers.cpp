/*
 * Turns the accessibility tree around a focused message field into a `ChatRead` for two native
 * chat apps. Each reader climbs from the focused element, searches downwards for the message list,
 * then walks the list's children in order and takes one text per row apart with the patterns and
 * helpers of the anonymous namespace. A missing list gives no read at all, while a list whose rows
 * yield nothing gives a read without messages. Nothing is kept between calls besides the compiled
 * patterns.
 */
#include "ask/native_chat_readers.h"

#include <QRegularExpression>

namespace {

// A clock text anywhere in a text ("9:41", "21.05", "9:41 PM", "9:41 p.m.").
const QRegularExpression& clockPattern()
{
    // Not anchored, so a clock is found inside a longer text: "Received edited at 9:41 PM" gives
    // "9:41 PM". The option lets `\d` match the digits of other scripts too.
    static const QRegularExpression pattern(QStringLiteral("\\d{1,2}[:.]\\d{2}(\\s?[AaPp]\\.?[Mm]\\.?)?"),
                                            QRegularExpression::UseUnicodePropertiesOption);
    return pattern;
}

std::optional<QString> clockText(const QString& text)
{
    const QRegularExpressionMatch match = clockPattern().match(text);
    return match.hasMatch() ? std::optional(match.captured()) : std::nullopt;
}

// A Telegram row's last line when it names the message's direction: "Sent at 9:41",
// "Received edited at 9:41 PM".
const QRegularExpression& statusPattern()
{
    // Anchored at both ends: the whole line must have this form, otherwise the reader treats the
    // row as one without a direction. Group 1 holds the direction.
    static const QRegularExpression pattern(
        QStringLiteral("^(Sent|Received)(?: edited)? at (\\d{1,2}:\\d{2}(?:\\s?[AaPp][Mm])?)$"),
        QRegularExpression::UseUnicodePropertiesOption);
    return pattern;
}

// ---- WhatsApp ----

struct WhatsAppMessage {
    ChatMessage message;
    // Set once a "Received from " or "Sent to " piece is found; one such message is enough for the
    // reader to report that it can tell own messages apart.
    bool namesDirection = false;
};

std::optional<WhatsAppMessage> whatsAppMessage(const QString& description)
{
    // The invisible direction marks go first, as they would keep the prefix tests below from
    // matching. Commas inside the message split it too; the join below restores them.
    const QStringList pieces = withoutBidiFormatting(description).split(QStringLiteral(", "));
    if (pieces.size() < 2)
        return std::nullopt;
    qsizetype timeIndex = -1;
    std::optional<QString> at;
    // Searched from the end because the message itself may hold a clock. "message, Meet at 9:30,
    // ok, 9:41, Received from Ann" has five pieces; the search stops at index 3, so the text
    // becomes "Meet at 9:30, ok". Index 0 is left out, as it is the kind of message and never the
    // time.
    for (qsizetype i = pieces.size() - 1; i >= 1 && !at; --i) {
        at = clockText(pieces[i]);
        timeIndex = i;
    }
    if (!at)
        return std::nullopt;
    const QStringList between = pieces.mid(1, timeIndex - 1);
    WhatsAppMessage parsed;
    parsed.message.at = at;
    // With nothing between the first piece and the time, the first piece stands in for the text:
    // "Photo, 9:41" gives "[photo]".
    parsed.message.text =
        between.isEmpty() ? QLatin1Char('[') + pieces.front().toLower() + QLatin1Char(']') : between.join(QStringLiteral(", "));
    const QStringList after = pieces.mid(timeIndex + 1);
    const QString received = QStringLiteral("Received from ");
    const QString sent = QStringLiteral("Sent to ");
    for (const QString& piece : after)
        if (piece.startsWith(received)) {
            parsed.message.from = piece.mid(received.size());
            parsed.namesDirection = true;
            return parsed;
        }
    for (const QString& piece : after)
        if (piece.startsWith(sent)) {
            parsed.message.from = QStringLiteral("You");
            parsed.message.own = true;
            parsed.namesDirection = true;
            return parsed;
        }
    // A message without a direction is still returned, with an empty sender and not marked as own.
    return parsed;
}

bool hasIdentifier(const AXChatNode& node, const QString& identifier)
{
    return node.identifier() == identifier;
}

// ---- Telegram ----

struct TelegramHistory {
    AXChatNode window;
    AXChatNode list;
};

// The focused element's outermost window and its message list. The list is known by its id, or,
// where the toolkit publishes no ids, as the window's list.
std::optional<TelegramHistory> telegramHistory(const AXChatNode& focused)
{
    // The list runs nearest first, so walking it backwards meets the outermost window first.
    const QList<AXChatNode> ancestors = focused.ancestors(20);
    std::optional<AXChatNode> window;
    for (auto it = ancestors.rbegin(); it != ancestors.rend() && !window; ++it)
        if (it->role() == QStringLiteral("AXWindow"))
            window = *it;
    if (!window)
        return std::nullopt;
    const std::optional<AXChatNode> list = window->firstDescendant(4, [](const AXChatNode& node) {
        if (node.role() != QStringLiteral("AXList"))
            return false;
        // An id that is present must have the right ending, so a list with another id is passed
        // over and the search goes on.
        const std::optional<QString> identifier = node.identifier();
        return !identifier || identifier->endsWith(QStringLiteral("HistoryView10ListWidgetE"));
    });
    if (!list)
        return std::nullopt;
    return TelegramHistory{*window, *list};
}

}  // namespace

QString withoutBidiFormatting(const QString& text)
{
    QString kept;
    kept.reserve(text.size());
    for (const QChar c : text) {
        const char16_t unit = c.unicode();
        const bool formatting =
            unit == 0x200E || unit == 0x200F || (unit >= 0x202A && unit <= 0x202E) || (unit >= 0x2066 && unit <= 0x2069);
        if (!formatting)
            kept.append(c);
    }
    return kept;
}

QStringList WhatsAppReader::bundleIDs() const
{
    return {QStringLiteral("net.whatsapp.WhatsApp")};
}

bool WhatsAppReader::isChatOpen(const AXChatNode& focused) const
{
    return hasIdentifier(focused, QStringLiteral("ChatBar_ComposerTextView"));
}

std::optional<ChatRead> WhatsAppReader::read(const AXChatNode& focused) const
{
    std::optional<AXChatNode> table;
    std::optional<AXChatNode> holder;
    // The nearest ancestor with the table below it wins. It is kept as `holder` because the search
    // for the title starts from there.
    for (const AXChatNode& ancestor : focused.ancestors(6)) {
        table = ancestor.firstDescendant(
            4, [](const AXChatNode& node) { return hasIdentifier(node, QStringLiteral("ChatMessagesTableView")); });
        if (table) {
            holder = ancestor;
            break;
        }
    }
    if (!table)
        return std::nullopt;
    std::optional<QString> title;
    // The header lies outside the table's holder, so the search starts at the farthest ancestor
    // this climb returns. Without one, the read simply has no title.
    const QList<AXChatNode> above = holder->ancestors(4);
    if (!above.isEmpty()) {
        const std::optional<AXChatNode> header = above.last().firstDescendant(
            8, [](const AXChatNode& node) { return hasIdentifier(node, QStringLiteral("NavigationBar_HeaderViewButton")); });
        if (const std::optional<QString> text = header ? header->description() : std::nullopt) {
            // Only the part before the first comma is the title: "Ann, online" gives "Ann".
            const QStringList pieces = withoutBidiFormatting(*text).split(QLatin1Char(','), Qt::SkipEmptyParts);
            if (!pieces.isEmpty())
                title = pieces.front();
        }
    }
    QList<ChatMessage> messages;
    bool knowsOwn = false;
    for (const AXChatNode& cell : table->children()) {
        if (!hasIdentifier(cell, QStringLiteral("WAMessageBubbleTableViewCell")))
            continue;
        // A cell without a description is parsed as an empty text, which has fewer than two pieces
        // and is skipped.
        if (const std::optional<WhatsAppMessage> parsed = whatsAppMessage(cell.description().value_or(QString()))) {
            messages << parsed->message;
            knowsOwn = knowsOwn || parsed->namesDirection;
        }
    }
    return ChatRead(ChatSite::whatsapp, title, messages, std::nullopt, knowsOwn, false);
}

QStringList TelegramReader::bundleIDs() const
{
    return {QStringLiteral("com.tdesktop.Telegram"), QStringLiteral("org.telegram.desktop"), QStringLiteral("telegramdesktop")};
}

bool TelegramReader::isChatOpen(const AXChatNode& focused) const
{
    if (focused.role() != QStringLiteral("AXTextArea"))
        return false;
    // Older Qt builds (Debian's 6.4) publish no accessible ids over AT-SPI: there the chat's
    // message field is a text area in a window that holds a message list.
    const std::optional<QString> identifier = focused.identifier();
    if (!identifier)
        return telegramHistory(focused).has_value();
    // Both parts are required, so an input field outside the chat widget does not count as an open
    // chat.
    return identifier->contains(QStringLiteral("HistoryView10ChatWidgetE"))
        && identifier->endsWith(QStringLiteral("InputField5InnerE"));
}

std::optional<ChatRead> TelegramReader::read(const AXChatNode& focused) const
{
    const std::optional<TelegramHistory> history = telegramHistory(focused);
    if (!history)
        return std::nullopt;
    std::optional<QString> title = history->window.title();
    // Keeps what stands before the first spaced en dash; a title without one stays whole.
    if (title)
        title = withoutBidiFormatting(*title).section(QStringLiteral(" \u2013 "), 0, 0);

    QList<ChatMessage> messages;
    std::optional<qsizetype> unreadLine;
    bool knowsOwn = false;
    for (const AXChatNode& row : history->list.children()) {
        // Splitting yields at least one line even for an empty title, so `last()` is valid here.
        const QStringList lines = row.title().value_or(QString()).split(QLatin1Char('\n'));
        const std::optional<QString> at = clockText(lines.last());
        // A one-line row is not added as a message. Without a clock it marks where the unread part
        // starts: the number of messages kept so far is the index of the next one. A later row of
        // this kind replaces the mark.
        if (lines.size() == 1) {
            if (!at)
                unreadLine = messages.size();
            continue;
        }
        QStringList body = lines.mid(0, lines.size() - 1);
        ChatMessage message;
        message.at = at;
        const QRegularExpressionMatch status = statusPattern().match(lines.last());
        if (status.hasMatch()) {
            knowsOwn = true;
            if (status.captured(1) == QLatin1String("Sent")) {
                // Sent rows carry one more leading line than received ones. "A, B, Hello, Sent at
                // 9:41", one per line, loses A here and B in the `mid(1)` below, leaving "Hello";
                // a received row loses only its sender's line.
                body.removeFirst();
                if (body.size() < 2)
                    continue;
                message.from = QStringLiteral("You");
                message.own = true;
            } else {
                if (body.size() < 2)
                    continue;
                message.from = body.front();
            }
            message.text = body.mid(1).join(QLatin1Char('\n'));
        } else {
            // No direction was recognised, so the first line cannot be taken for a sender; it
            // stays in the text and the sender stays empty.
            message.text = body.join(QLatin1Char('\n'));
        }
        messages << message;
    }
    std::optional<QList<ChatMessage>> unread;
    // A mark behind the last message gives no unread list rather than an empty one. With 5
    // messages, a mark at 3 gives the last two and a mark at 5 gives none.
    if (unreadLine && *unreadLine < messages.size())
        unread = messages.mid(*unreadLine);
    return ChatRead(ChatSite::telegram, title, messages, unread, knowsOwn, false);
}
