/*
 * Reads chats from web pages seen through accessibility, finding their parts mainly by DOM ids and
 * class names. Both readers climb from the focused element to the nearest ancestor that has the
 * message list below it, and that ancestor is then the starting point for finding names outside
 * the list. Rows are parsed in list order, which matters: one reader derives the unread part from
 * positions, the other carries a sender's name on to later rows. A missing list gives no read; a
 * row that yields no message is skipped.
 */
#include "ask/web_chat_readers.h"

#include <QRegularExpression>

#include <chrono>

namespace {

using namespace std::chrono_literals;

bool hasRole(const AXChatNode& node, const QString& role)
{
    return node.role() == role;
}

std::function<bool(const AXChatNode&)> withClass(const QString& name)
{
    // The name is copied into the closure, so the test does not depend on the caller's string
    // staying alive.
    return [name](const AXChatNode& node) { return node.hasClass(name); };
}

// The first node below one of `ancestors`, nearest first, that passes `test`, with the ancestor
// it was found under.
std::optional<std::pair<AXChatNode, AXChatNode>> findBelowAncestors(const QList<AXChatNode>& ancestors, int depth,
                                                                    const std::function<bool(const AXChatNode&)>& test)
{
    for (const AXChatNode& ancestor : ancestors)
        if (std::optional<AXChatNode> found = ancestor.firstDescendant(depth, test))
            return std::pair{ancestor, *found};
    return std::nullopt;
}

// ---- Slack ----

bool isSlackMessageList(const AXChatNode& node)
{
    if (!hasRole(node, QStringLiteral("AXList")))
        return false;
    const QList<AXChatNode> rows = node.children();
    // Looks at the first four rows at most, which keeps the test cheap: it may run on many nodes
    // during the search.
    for (qsizetype i = 0; i < std::min<qsizetype>(rows.size(), 4); ++i)
        if (rows[i].domIdentifierStartsWith(QStringLiteral("message-list_")))
            return true;
    return false;
}

// The own user's name from the account button, searched with a budget of its own.
std::optional<QString> slackOwnName(const AXChatNode& pane)
{
    const Clock* clock = pane.budget()->clock;
    // The same element with a fresh budget, so that this deep search cannot use up what the pane
    // has left for reading the messages. Without a clock the pane itself is used, and its budget
    // is shared.
    const AXChatNode searching = clock ? AXChatNode(pane.tree(), pane.element(), *clock, 1000, 500ms) : pane;
    const QList<AXChatNode> ancestors = searching.ancestors(30);
    const AXChatNode top = ancestors.isEmpty() ? searching : ancestors.last();
    const std::optional<AXChatNode> button = top.firstDescendant(30, withClass(QStringLiteral("p-ia__nav__user__button")));
    const std::optional<QString> title = button ? button->title() : std::nullopt;
    if (!title)
        return std::nullopt;
    // The name follows the first ": ", so "User: Ann" gives "Ann". A title that ends right after
    // the separator gives no name.
    const qsizetype colon = title->indexOf(QStringLiteral(": "));
    if (colon < 0 || colon + 2 >= title->size())
        return std::nullopt;
    return title->mid(colon + 2);
}

std::optional<ChatMessage> slackMessage(const AXChatNode& row, const std::optional<QString>& ownName)
{
    std::optional<QString> label = row.title();
    if (!label || label->isEmpty())
        label = row.description();
    if (!label || label->isEmpty())
        return std::nullopt;
    QString sender;
    const std::optional<AXChatNode> button = row.firstDescendant(4, withClass(QStringLiteral("c-message__sender_button")));
    const std::optional<QString> name = button ? button->title() : std::nullopt;
    // The button's name is preferred because a name may itself contain the separator. For "Ops:
    // Night: Hello" the button "Ops: Night" gives the full sender, while the fallback would cut at
    // "Ops".
    if (name && label->startsWith(*name + QStringLiteral(": "))) {
        sender = *name;
    } else {
        const qsizetype colon = label->indexOf(QStringLiteral(": "));
        if (colon < 0)
            return std::nullopt;
        sender = label->left(colon);
    }
    // The 2 skips the ": " after the sender.
    QString body = label->mid(sender.size() + 2);
    const std::optional<AXChatNode> stamp = row.firstDescendant(5, withClass(QStringLiteral("c-timestamp")));
    std::optional<QString> at = stamp ? stamp->shownText() : std::nullopt;
    if (at && at->isEmpty())
        at.reset();
    // The label ends with a space, the time and a full stop, hence size plus 2. "Hello. 9:41 AM."
    // loses 9 characters and becomes "Hello."; the next step then takes the remaining full stop.
    if (at && body.endsWith(QLatin1Char(' ') + *at + QLatin1Char('.')))
        body.chop(at->size() + 2);
    if (body.endsWith(QLatin1Char('.')))
        body.chop(1);
    // Own messages are recognised by name alone, so without a known own name none is marked as
    // own.
    return ChatMessage{sender, at, body, ownName && sender == *ownName};
}

// The number the unread banner shows; none without a banner or a number of at least 1.
std::optional<qsizetype> slackBannerCount(const AXChatNode& pane)
{
    const std::optional<AXChatNode> banner =
        pane.firstDescendant(10, withClass(QStringLiteral("p-message_pane__unread_banner__msg")));
    if (!banner)
        return std::nullopt;
    const QString text = banner->value().value_or(banner->title().value_or(QString()));
    static const QRegularExpression digits(QStringLiteral("[0-9]+"));
    const QRegularExpressionMatch match = digits.match(text);
    // Stays false without digits and when the number overflows; either way the banner gives no
    // count.
    bool ok = false;
    const qsizetype count = match.hasMatch() ? match.captured().toLongLong(&ok) : 0;
    return ok && count >= 1 ? std::optional(count) : std::nullopt;
}

// ---- Zalo ----

struct ZaloWalk {
    // A name spread over several text nodes is joined. Unset means that the row names nobody, and
    // the reader then keeps the previous sender.
    std::optional<QString> sender;
    QStringList pieces;
    std::optional<QString> time;
    bool own = false;
    bool photo = false;
};

// Collects one message into `walk`, depth first. Once a node is known as the sender's name or the
// message text, all nodes below it inherit that through `inSender` and `inText`; `depth` limits
// how far down the walk goes.
void walkZaloMessage(const AXChatNode& node, int depth, bool inSender, bool inText, ZaloWalk& walk)
{
    const QStringList classes = node.domClasses();
    // Leaves before the children are visited, so reactions and menu entries add nothing to the
    // message.
    if (classes.contains(QStringLiteral("message-reaction-container"))
        || classes.contains(QStringLiteral("floating-menu-wrapper")))
        return;
    const QString id = node.domIdentifier().value_or(QString());
    const bool sender = inSender || classes.contains(QStringLiteral("message-sender-name-content"));
    const bool text = inText || id.startsWith(QStringLiteral("mtc-"));
    if (id.startsWith(QStringLiteral("message-frame_")))
        walk.own = classes.contains(QStringLiteral("me"));
    if (id.startsWith(QStringLiteral("image-mCntr")))
        walk.photo = true;
    if (hasRole(node, QStringLiteral("AXStaticText"))) {
        const QString value = node.value().value_or(QString());
        // The whole value must be a clock. Sender and text are tested first, so a message that
        // reads "9:41" stays text, and only the first clock outside them is kept as the time.
        static const QRegularExpression clock(QStringLiteral("^\\d{1,2}:\\d{2}$"),
                                              QRegularExpression::UseUnicodePropertiesOption);
        // Empty values are dropped so that an empty `pieces` still means "no text", on which the
        // photo placeholder depends.
        if (value.isEmpty()) {
        } else if (sender) {
            walk.sender = walk.sender.value_or(QString()) + value;
        } else if (text) {
            walk.pieces << value;
        } else if (!walk.time && clock.match(value).hasMatch()) {
            walk.time = value;
        }
    }
    if (depth > 0)
        for (const AXChatNode& child : node.children())
            walkZaloMessage(child, depth - 1, sender, text, walk);
}

std::optional<QString> zaloTitle(const AXChatNode& holder)
{
    // The holder is tried before its ancestors, so the title nearest to the message list wins.
    QList<AXChatNode> candidates{holder};
    candidates.append(holder.ancestors(4));
    for (const AXChatNode& candidate : candidates) {
        const std::optional<AXChatNode> container =
            candidate.firstDescendant(14, withClass(QStringLiteral("main-title-container")));
        if (!container)
            continue;
        const std::optional<AXChatNode> text =
            container->firstDescendant(4, [](const AXChatNode& node) { return hasRole(node, QStringLiteral("AXStaticText")); });
        // The first container found decides: if it has no text, the chat has no title and no
        // farther candidate is tried.
        return text ? text->value() : std::nullopt;
    }
    return std::nullopt;
}

}  // namespace

QStringList SlackReader::bundleIDs() const
{
    return {QStringLiteral("com.tinyspeck.slackmacgap"), QStringLiteral("slack"), QStringLiteral("com.slack.Slack")};
}

bool SlackReader::isChatOpen(const AXChatNode& focused) const
{
    if (!hasRole(focused, QStringLiteral("AXTextArea")) || !focused.hasClass(QStringLiteral("ql-editor")))
        return false;
    // The editor class alone is not enough: one of the nearby ancestors must belong to a message
    // input or the thread pane.
    for (const AXChatNode& ancestor : focused.ancestors(8))
        for (const QString& name : ancestor.domClasses())
            if (name.startsWith(QStringLiteral("p-message_input")) || name.startsWith(QLatin1String(threadPanePrefix)))
                return true;
    return false;
}

std::optional<ChatRead> SlackReader::read(const AXChatNode& focused) const
{
    const auto found = findBelowAncestors(focused.ancestors(16), 8, isSlackMessageList);
    if (!found)
        return std::nullopt;
    const auto& [pane, list] = *found;
    const std::optional<QString> ownName = slackOwnName(pane);
    QList<ChatMessage> messages;
    std::optional<qsizetype> unreadLine;
    for (const AXChatNode& row : list.children()) {
        if (row.firstDescendant(3, withClass(QStringLiteral("c-message_list__unread_divider")))
            || row.domIdentifier().value_or(QString()).contains(QStringLiteral("unread"))) {
            // The index of the first message after the divider: with 4 messages kept so far it is
            // 4. The divider itself is not parsed as a message.
            unreadLine = messages.size();
            continue;
        }
        if (row.roleDescription() == QStringLiteral("separator"))
            continue;
        if (std::optional<ChatMessage> message = slackMessage(row, ownName))
            messages << *message;
    }
    // The divider takes precedence over the banner's count. With 20 messages a count of 5 starts
    // at index 15; a count of 50 is clamped to index 0, so all messages read are unread. Without
    // either, the unread part stays unknown.
    std::optional<QList<ChatMessage>> unread;
    if (unreadLine)
        unread = messages.mid(*unreadLine);
    else if (const std::optional<qsizetype> count = slackBannerCount(pane))
        unread = messages.mid(std::max<qsizetype>(0, messages.size() - *count));
    std::optional<QString> title = list.title();
    if (!title)
        title = list.description();
    // Own messages can be told apart only if the own name was found.
    return ChatRead(ChatSite::slack, title, messages, unread, ownName.has_value(), false);
}

QStringList ZaloReader::bundleIDs() const
{
    return {QStringLiteral("com.vng.zalo")};
}

bool ZaloReader::isChatOpen(const AXChatNode& focused) const
{
    // A missing id compares unequal, so such a field is not taken for an open chat.
    return focused.domIdentifier() == QStringLiteral("richInput");
}

std::optional<ChatRead> ZaloReader::read(const AXChatNode& focused) const
{
    const auto found = findBelowAncestors(focused.ancestors(14), 10, [](const AXChatNode& node) {
        return node.domIdentifier() == QStringLiteral("messageViewScroll");
    });
    if (!found)
        return std::nullopt;
    const auto& [holder, scroller] = *found;
    const std::optional<QString> title = zaloTitle(holder);
    QList<ChatMessage> messages;
    // Kept across rows: a row that names nobody belongs to the last sender named above it.
    QString sender;
    for (const AXChatNode& child : scroller.children()) {
        if (!child.domIdentifierStartsWith(QStringLiteral("bb_msg_id_")))
            continue;
        ZaloWalk walk;
        walkZaloMessage(child, 14, false, false, walk);
        // Done before the row can be skipped for lack of text, so even a dropped row passes its
        // sender on.
        if (walk.sender && !walk.sender->isEmpty())
            sender = *walk.sender;
        QString text = walk.pieces.join(QLatin1Char(' '));
        // A photo with text keeps only the text; the placeholder keeps a photo without text from
        // being dropped below.
        if (walk.pieces.isEmpty() && walk.photo)
            text = QStringLiteral("[photo]");
        if (text.isEmpty())
            continue;
        messages << ChatMessage{walk.own ? QStringLiteral("You") : sender, walk.time, text, walk.own};
    }
    // In a chat with one other person no sender is named: the header names them.
    const bool sendersNamed =
        std::any_of(messages.begin(), messages.end(), [](const ChatMessage& m) { return !m.own && !m.from.isEmpty(); });
    // One named sender is enough to leave the blanks alone, as the title need not be a person's
    // name then.
    if (title && !sendersNamed)
        for (ChatMessage& message : messages)
            if (!message.own)
                message.from = *title;
    // Passed as true because ownership comes from the class of each message's frame and needs no
    // own name.
    return ChatRead(ChatSite::zalo, title, messages, std::nullopt, true, false);
}
