// The chat tree walk (its budget of listed children and its deadline, the searches), the reader
// registry, and each chat reader on a fixture of its app's accessibility tree.
#include "ask/chat_readers.h"

#include "ask/native_chat_readers.h"
#include "ask/web_chat_readers.h"
#include "support/common/manual_clock.h"
#include "support/common/run_task.h"
#include "support/platform/simulated_chat_tree.h"

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {

// Wraps the names as a list-valued AXValue, the shape in which the fixtures set AXDOMClassList.
// One element can therefore carry several classes, as the Slack account button does.
AXValue classes(const QStringList& names)
{
    AXValue::List list;
    for (const QString& name : names)
        list.push_back(name);
    return AXValue(std::move(list));
}

// The base of the per-app fixtures: one app with one window, to which add() and text() attach
// elements. Derived constructors run after this one, so they can hang their tree on window at
// once.
struct ChatFixture {
    ChatFixture()
    {
        app = &desktop.addApp(701, QStringLiteral("Chat"));
        window = &desktop.addWindow(*app, QStringLiteral("Team \u2013 Chat"), {0, 0, 800, 600});
    }

    // An element with the role and attributes given (values as text unless given as AXValue).
    SimulatedElement& add(SimulatedElement& parent, const QString& role,
                          std::initializer_list<std::pair<const char*, AXValue>> attributes = {})
    {
        SimulatedElement& element = desktop.addElement(parent, role);
        for (const auto& [name, value] : attributes)
            element.set(QString::fromUtf8(name), value);
        return element;
    }
    SimulatedElement& text(SimulatedElement& parent, const QString& value)
    {
        return add(parent, AXRole::staticText, {{"AXValue", value}});
    }

    // Each call starts a new walk with its own budget and deadline, counted from the clock's time
    // now. Nodes reached through children() stay on the walk of the node they came from, so a test
    // that checks shared limits must go on from one node() result.
    AXChatNode node(SimulatedElement& element, qint64 left = ChatReaders::walkBudget)
    {
        return AXChatNode(tree, tree.elementOf(element.element()), clock, left, ChatReaders::walkTime);
    }
    // Reads on the spot through readHere, without asking first whether the focused element is an
    // open chat. The last Telegram test goes through ChatReaders::read instead.
    std::optional<ChatRead> read(const ChatReader& reader, SimulatedElement& focused)
    {
        return ChatReaders::readHere(tree, clock, reader, tree.elementOf(focused.element()));
    }

    // Must stay declared above tree: members are initialized in declaration order, and tree is
    // built from desktop.
    SimulatedDesktop desktop;
    SimulatedChatTree tree{desktop};
    // Walk deadlines are measured on this clock, so a test passes one by calling advance() rather
    // than by waiting.
    ManualClock clock;
    SimulatedElement* app = nullptr;
    SimulatedElement* window = nullptr;
};

// Builds an expected message. A time of std::nullopt means the reader found none, which differs
// from an empty text. Inside a TEST body a plain message() is this function, while f.message() on
// a ZaloFixture adds an element to the tree.
ChatMessage message(const QString& from, std::optional<QString> at, const QString& text, bool own = false)
{
    return ChatMessage{from, std::move(at), text, own};
}

}  // namespace

// ---- The walk ----

TEST(AXChatNode, ChildrenAreChargedAgainstTheBudgetAndTheDeadline)
{
    ChatFixture f;
    SimulatedElement& list = f.add(*f.window, QStringLiteral("AXList"));
    // Forty rows are more than the 25 the first walk may list, yet few enough for the default
    // budget to list them all further down.
    for (int i = 0; i < 40; ++i)
        f.add(list, AXRole::group, {{"AXTitle", QStringLiteral("row %1").arg(i)}});

    // A listing takes no more children than the budget has left; the next one gives nothing.
    const AXChatNode tight = f.node(list, 25);
    const QList<AXChatNode> rows = tight.children();
    ASSERT_EQ(rows.size(), 25);
    // Titles can still be read once the budget is spent, as only listings are charged. Rows keep
    // tree order, so the 25 listed are row 0 to row 24.
    EXPECT_EQ(rows.back().title(), "row 24");
    EXPECT_EQ(tight.budget()->left, 0);
    // The row draws on the same budget as the list it came from. With 0 left it gets no children,
    // and the listing count below stays at 1 because the refused call does not reach the tree.
    EXPECT_TRUE(rows.front().children().isEmpty());
    EXPECT_EQ(f.tree.listings, 1);

    // A leaf costs one.
    const AXChatNode leaf = f.node(list).children().front();
    // Taken after the list itself was listed, so the difference below is the cost of the leaf
    // alone.
    const qint64 before = leaf.budget()->left;
    EXPECT_TRUE(leaf.children().isEmpty());
    // An empty listing is charged too, so a walk over many childless elements still uses up its
    // budget.
    EXPECT_EQ(leaf.budget()->left, before - 1);

    // A deadline passing mid-walk: the nodes listed so far stay readable, later listings are empty.
    const AXChatNode timed = f.node(*f.window);
    // The hook runs inside each listing, after the walk has checked its deadline, and makes the
    // listing take 1.5 s. The clock reads 1.5 s after the first listing and 3 s after the second,
    // so the third is the first to find the deadline passed.
    f.tree.beforeListing = [&](const ChatTreeElement&) { f.clock.advance(1500ms); };
    const QList<AXChatNode> first = timed.children();  // at 1.5 s
    ASSERT_EQ(first.size(), 1);
    const QList<AXChatNode> second = first.front().children();  // at 3 s, listed: the check came first
    EXPECT_EQ(second.size(), 40);
    // The check now sees 3 s and refuses, although the budget has plenty left. The title read
    // below still works, since the deadline stops listings and not attribute reads.
    EXPECT_TRUE(second.front().children().isEmpty());
    EXPECT_EQ(second[3].title(), "row 3");
}

TEST(AXChatNode, SearchesKeepTheirDepthAndAncestorsTheirLimit)
{
    ChatFixture f;
    SimulatedElement* level = f.window;
    // Each group goes inside the one before, with identifiers level2 to level6. The window counts
    // as level 1, and level ends up pointing at level6, the deepest group.
    for (int i = 0; i < 5; ++i)
        level = &f.add(*level, AXRole::group, {{"AXIdentifier", QStringLiteral("level%1").arg(i + 2)}});
    // Six levels below the application element: five groups and the window.
    EXPECT_EQ(f.node(*level).ancestors(8).size(), 6);
    // A limit below the height of the tree cuts the chain short: 2 of the 6 are returned.
    EXPECT_EQ(f.node(*level).ancestors(2).size(), 2);

    // The inner lambda captures id by value because it outlives the call: the argument may be a
    // temporary made from the string literal, and a captured reference would dangle.
    const auto isLevel = [](const QString& id) { return [id](const AXChatNode& node) { return node.identifier() == id; }; };
    // The ancestor checks above may have listed elements already, so the depth 0 search is
    // compared with this count and not with zero.
    const int listed = f.tree.listings;
    EXPECT_FALSE(f.node(*f.window).firstDescendant(0, isLevel("level2")));
    EXPECT_EQ(f.tree.listings, listed);  // depth 0 reads nothing
    EXPECT_TRUE(f.node(*f.window).firstDescendant(1, isLevel("level2")));
    // level2 is a child of the window and level3 a grandchild, so depth 1 reaches the first but
    // not the second, and depth 2 reaches both.
    EXPECT_FALSE(f.node(*f.window).firstDescendant(1, isLevel("level3")));
    EXPECT_TRUE(f.node(*f.window).firstDescendant(2, isLevel("level3")));
    // The start node is never tested.
    EXPECT_FALSE(f.node(*level).firstDescendant(3, isLevel("level6")));
}

TEST(ChatReaders, FindsReadersByAppIdAndOnlyForAnOpenChat)
{
    ASSERT_EQ(ChatReaders::all().size(), 4u);
    // The order is fixed here as well as the content: the openChat check further down relies on
    // Zalo standing at index 2.
    EXPECT_EQ(ChatReaders::all()[0]->site(), ChatSite::slack);
    EXPECT_EQ(ChatReaders::all()[1]->site(), ChatSite::whatsapp);
    EXPECT_EQ(ChatReaders::all()[2]->site(), ChatSite::zalo);
    EXPECT_EQ(ChatReaders::all()[3]->site(), ChatSite::telegram);
    EXPECT_EQ(ChatReaders::reader(QStringLiteral("org.telegram.desktop"))->site(), ChatSite::telegram);
    EXPECT_EQ(ChatReaders::reader(QStringLiteral("slack"))->site(), ChatSite::slack);
    EXPECT_EQ(ChatReaders::reader(QStringLiteral("com.hnc.Discord")), nullptr);
    // Ids are compared with case: "slack" finds its reader, "Slack" does not.
    EXPECT_EQ(ChatReaders::reader(QStringLiteral("Slack")), nullptr);

    ChatFixture f;
    // The identifier alone makes this field an open Zalo chat; the window holds no message list at
    // this point.
    SimulatedElement& field = f.add(*f.window, AXRole::textArea, {{"AXDOMIdentifier", QStringLiteral("richInput")}});
    // Compares pointers: openChat hands out the registry's own reader, not a new one of the same
    // kind.
    EXPECT_EQ(ChatReaders::openChat(f.tree, f.clock, QStringLiteral("com.vng.zalo"), field.element()),
              ChatReaders::all()[2].get());
    EXPECT_EQ(ChatReaders::openChat(f.tree, f.clock, QStringLiteral("com.apple.MobileSMS"), field.element()), nullptr);
    // Slack has a reader, but this field does not sit in a Slack message input, so the reader
    // turns it down. The line above gives null for another reason: no reader goes by that app id.
    EXPECT_EQ(ChatReaders::openChat(f.tree, f.clock, QStringLiteral("slack"), field.element()), nullptr);
    // A chat found without a single message reads as none.
    f.add(*f.window, AXRole::group, {{"AXDOMIdentifier", QStringLiteral("messageViewScroll")}});
    EXPECT_EQ(f.read(ZaloReader(), field), std::nullopt);
}

// ---- Slack ----

namespace {

// A Slack window with the account button in a sidebar, and a pane holding the message list and the
// editor. The list starts empty; row() and divider() append to it in call order, which is the
// order the reader reports.
struct SlackFixture : ChatFixture {
    SlackFixture()
    {
        SimulatedElement& sidebar = add(*window, AXRole::group);
        // The name after "User: " is the reader's own user. A message from Ann Lee counts as own,
        // and without this button no message can.
        account = &add(
            sidebar, AXRole::button,
            {{"AXDOMClassList", classes({"c-button", "p-ia__nav__user__button"})}, {"AXTitle", QStringLiteral("User: Ann Lee")}});
        pane = &add(*window, AXRole::group, {{"AXDOMClassList", classes({"p-view_contents"})}});
        // The list's title is what the read returns as the chat's title.
        list = &add(*pane, QStringLiteral("AXList"), {{"AXTitle", QStringLiteral("general")}});
        SimulatedElement& input = add(*pane, AXRole::group, {{"AXDOMClassList", classes({"p-message_input_field"})}});
        editor = &add(input, AXRole::textArea, {{"AXDOMClassList", classes({"ql-editor", "ql-blank"})}});
    }

    // The label holds the whole message as Slack words it: sender, colon, text, and perhaps the
    // time and a period. The sender button and the time stamp are optional children, so a test can
    // make the reader rely on the label alone.
    SimulatedElement& row(const QString& label, const QString& senderButton = {}, const QString& stamp = {})
    {
        SimulatedElement& row =
            add(*list, AXRole::group, {{"AXDOMIdentifier", QStringLiteral("message-list_%1").arg(++rows)}, {"AXTitle", label}});
        if (!senderButton.isEmpty())
            add(add(row, AXRole::group), AXRole::button,
                {{"AXDOMClassList", classes({"c-message__sender_button"})}, {"AXTitle", senderButton}});
        if (!stamp.isEmpty())
            text(add(row, AXRole::group, {{"AXDOMClassList", classes({"c-timestamp"})}}), stamp);
        return row;
    }
    // An unread line is a list row of its own, with the same kind of identifier as a message but
    // without a title. What marks it is the class on its child.
    void divider()
    {
        SimulatedElement& row = add(*list, AXRole::group, {{"AXDOMIdentifier", QStringLiteral("message-list_%1").arg(++rows)}});
        add(row, AXRole::group, {{"AXDOMClassList", classes({"c-message_list__unread_divider"})}});
    }

    SimulatedElement* account = nullptr;
    SimulatedElement* pane = nullptr;
    SimulatedElement* list = nullptr;
    SimulatedElement* editor = nullptr;
    // Shared by row() and divider(), so every list row gets its own number in its identifier.
    int rows = 0;
};

}  // namespace

TEST(SlackReader, AnEditorInTheMessageInputIsAnOpenChat)
{
    SlackFixture f;
    EXPECT_TRUE(SlackReader().isChatOpen(f.node(*f.editor)));
    // The thread pane's input too.
    SimulatedElement& thread = f.add(*f.window, AXRole::group, {{"AXDOMClassList", classes({"p-threads_flexpane"})}});
    // This editor has the thread pane as its parent and no message input group around it, so the
    // pane's class is enough by itself. The search case below shows that the editor's own class is
    // not.
    EXPECT_TRUE(SlackReader().isChatOpen(f.node(f.add(thread, AXRole::textArea, {{"AXDOMClassList", classes({"ql-editor"})}}))));
    // The same editor elsewhere is no chat.
    SimulatedElement& search = f.add(*f.window, AXRole::group, {{"AXDOMClassList", classes({"c-search_modal"})}});
    EXPECT_FALSE(SlackReader().isChatOpen(f.node(f.add(search, AXRole::textArea, {{"AXDOMClassList", classes({"ql-editor"})}}))));
}

TEST(SlackReader, ReadsSendersTimesOwnMessagesAndTheUnreadLine)
{
    SlackFixture f;
    // The label repeats the sender and the time. With both taken off, "Ben Ng: Ship it today? 9:41
    // AM." leaves "Ship it today?".
    f.row(QStringLiteral("Ben Ng: Ship it today? 9:41 AM."), QStringLiteral("Ben Ng"), QStringLiteral("9:41 AM"));
    // Only the first colon parts the sender from the text, so "Yes: after lunch" stays whole apart
    // from the closing period. There is no stamp, so the message has no time.
    f.row(QStringLiteral("Ann Lee: Yes: after lunch."), QStringLiteral("Ann Lee"));
    // The title looks like a message from a sender called "Today". It must not turn up in the
    // result, as this is a day separator and not a message row.
    f.add(*f.list, AXRole::group,
          {{"AXRoleDescription", QStringLiteral("separator")}, {"AXTitle", QStringLiteral("Today: 2 new")}});
    f.divider();
    // There is no sender button, so the sender comes from the label, up to its first colon.
    f.row(QStringLiteral("Ben Ng: Early draft: see doc."));
    f.divider();
    f.row(QStringLiteral("Cleo: Great 10:02 AM."), {}, QStringLiteral("10:02 AM"));
    f.row(QStringLiteral("A row without a sender"));

    const std::optional<ChatRead> read = f.read(SlackReader(), *f.editor);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->title(), "general");
    EXPECT_TRUE(read->knowsOwn());
    const QList<ChatMessage> expected{
        message("Ben Ng", "9:41 AM", "Ship it today?"),
        message("Ann Lee", std::nullopt, "Yes: after lunch", true),
        message("Ben Ng", std::nullopt, "Early draft: see doc"),
        message("Cleo", "10:02 AM", "Great"),
    };
    EXPECT_EQ(read->loaded(), expected);
    // The later of two unread lines counts.
    EXPECT_EQ(read->unread(), std::optional(expected.mid(3)));
}

TEST(SlackReader, TheBannerCountsUnreadMessagesWithoutALine)
{
    const struct {
        QString banner;
        // Two messages are loaded in each case. A banner of 3 is therefore cut to 2, while 1 gives
        // one message. A banner without a number, or with 0, gives no unread list at all rather
        // than an empty one.
        std::optional<qsizetype> unread;
    } cases[] = {{"3 new messages", 2}, {"1 new message", 1}, {"New messages", std::nullopt}, {"0 new", std::nullopt}};
    for (const auto& c : cases) {
        // A new fixture for each case keeps the banner of one case out of the tree of the next.
        SlackFixture f;
        f.row(QStringLiteral("Ben Ng: One"));
        f.row(QStringLiteral("Ben Ng: Two"));
        f.add(*f.pane, AXRole::group,
              {{"AXDOMClassList", classes({"p-message_pane__unread_banner__msg"})}, {"AXValue", c.banner}});
        const std::optional<ChatRead> read = f.read(SlackReader(), *f.editor);
        ASSERT_TRUE(read);
        EXPECT_EQ(read->unread() ? std::optional(read->unread()->size()) : std::nullopt, c.unread) << c.banner.toStdString();
    }

    // An unread line as the last row leaves nothing unread; without the account button the own
    // messages are unknown.
    SlackFixture f;
    f.row(QStringLiteral("Ann Lee: Mine"));
    f.divider();
    f.desktop.destroy(*f.account);
    const std::optional<ChatRead> read = f.read(SlackReader(), *f.editor);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->unread(), std::nullopt);
    EXPECT_FALSE(read->knowsOwn());
    // Ann Lee's message would count as own with the account button in place. Without it the
    // message is still read, but left as not own.
    EXPECT_FALSE(read->loaded().front().own);
}

// ---- Zalo ----

namespace {

// A Zalo window with the chat's name in the header, the message scroller and the input. Tests fill
// the scroller through message(), and can add photos or reactions to the frame it returns.
struct ZaloFixture : ChatFixture {
    ZaloFixture()
    {
        SimulatedElement& main = add(*window, AXRole::group);
        SimulatedElement& header = add(main, AXRole::group, {{"AXDOMClassList", classes({"main-title-container"})}});
        text(add(header, AXRole::group), QStringLiteral("Lan Pham"));
        scroller = &add(main, AXRole::group, {{"AXDOMIdentifier", QStringLiteral("messageViewScroll")}});
        input = &add(main, AXRole::textArea, {{"AXDOMIdentifier", QStringLiteral("richInput")}});
    }

    // A message: its frame, an optional sender name, text pieces and loose texts beside them.
    SimulatedElement& message(bool own, const QString& sender, const QStringList& pieces, const QStringList& loose = {})
    {
        // Raised first, so that the item, its frame and its text pieces carry the same number,
        // starting at 1.
        ++count;
        SimulatedElement& item = add(*scroller, AXRole::group, {{"AXDOMIdentifier", QStringLiteral("bb_msg_id_%1").arg(count)}});
        // The class "me" on the frame marks an own message; a sender name plays no part in that.
        SimulatedElement& frame = add(item, AXRole::group,
                                      {{"AXDOMIdentifier", QStringLiteral("message-frame_%1").arg(count)},
                                       {"AXDOMClassList", classes(own ? QStringList{"card", "me"} : QStringList{"card"})}});
        if (!sender.isEmpty())
            text(add(frame, AXRole::group, {{"AXDOMClassList", classes({"message-sender-name-content"})}}), sender);
        // All pieces of one message share an identifier. The reader joins their texts with a
        // space, so "Lunch at" and "12:30?" become "Lunch at 12:30?".
        for (const QString& piece : pieces)
            text(add(frame, AXRole::group, {{"AXDOMIdentifier", QStringLiteral("mtc-%1").arg(count)}}), piece);
        // Loose texts sit directly in the frame, outside the text pieces. This is where the reader
        // looks for the time.
        for (const QString& other : loose)
            text(frame, other);
        return frame;
    }

    SimulatedElement* scroller = nullptr;
    SimulatedElement* input = nullptr;
    int count = 0;
};

}  // namespace

TEST(ZaloReader, GroupChatsCarrySendersForwardAndTakeTheFirstClockOutsideTheText)
{
    ZaloFixture f;
    // No sender has been named yet, so this message gets an empty one. The header's name is not
    // used because a later message names its sender, which makes this a group chat.
    f.message(false, {}, {QStringLiteral("Before anyone")});
    // Four texts look like times and 11:58 must win: "12:30?" belongs to the message text, "9:05
    // PM" is not accepted as a clock here, and 11:59 comes after the first match.
    f.message(false, QStringLiteral("Minh"), {QStringLiteral("Lunch at"), QStringLiteral("12:30?")},
              {QStringLiteral("9:05 PM"), QStringLiteral("11:58"), QStringLiteral("11:59")});
    // Has neither sender nor text. The sender carries over from Minh's message above, and the
    // image element added next makes the text "[photo]".
    SimulatedElement& photo = f.message(false, {}, {});
    f.add(photo, AXRole::group, {{"AXDOMIdentifier", QStringLiteral("image-mCntr_3")}});
    SimulatedElement& mine = f.message(true, {}, {QStringLiteral("On my way")});
    // The clock inside the reactions must not become the message's time, so this message is
    // expected without one. As an own message it is also from "You" and not from Minh, whose name
    // would otherwise carry on.
    SimulatedElement& reactions = f.add(mine, AXRole::group, {{"AXDOMClassList", classes({"message-reaction-container"})}});
    f.text(reactions, QStringLiteral("12:00"));
    f.add(*f.scroller, AXRole::group, {{"AXDOMIdentifier", QStringLiteral("day-divider")}});

    EXPECT_TRUE(ZaloReader().isChatOpen(f.node(*f.input)));
    const std::optional<ChatRead> read = f.read(ZaloReader(), *f.input);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->title(), "Lan Pham");
    EXPECT_TRUE(read->knowsOwn());
    EXPECT_EQ(read->unread(), std::nullopt);
    EXPECT_EQ(read->loaded(),
              (QList<ChatMessage>{
                  message("", std::nullopt, "Before anyone"),
                  message("Minh", "11:58", "Lunch at 12:30?"),
                  message("Minh", std::nullopt, "[photo]"),
                  message("You", std::nullopt, "On my way", true),
              }));
}

TEST(ZaloReader, AChatWithOnePersonNamesThemFromTheHeader)
{
    ZaloFixture f;
    // With no sender name anywhere in the chat, the other side is taken to be the one person in
    // the header, Lan Pham.
    f.message(false, {}, {QStringLiteral("Hi")});
    f.message(true, {}, {QStringLiteral("Hello")});
    const std::optional<ChatRead> read = f.read(ZaloReader(), *f.input);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->loaded(),
              (QList<ChatMessage>{message("Lan Pham", std::nullopt, "Hi"), message("You", std::nullopt, "Hello", true)}));
}

// ---- WhatsApp ----

TEST(WhatsAppReader, TakesCellDescriptionsApart)
{
    ChatFixture f;
    SimulatedElement& split = f.add(*f.window, AXRole::group);
    // The title comes from this description with the invisible direction marks (U+200E) and the
    // status after the comma removed, which leaves "Minh Tran".
    f.add(f.add(split, AXRole::group), AXRole::button,
          {{"AXIdentifier", QStringLiteral("NavigationBar_HeaderViewButton")},
           {"AXDescription", QStringLiteral("\u200EMinh Tran\u200E, online")}});
    SimulatedElement& chat = f.add(split, AXRole::group);
    SimulatedElement& table = f.add(chat, QStringLiteral("AXTable"), {{"AXIdentifier", QStringLiteral("ChatMessagesTableView")}});
    SimulatedElement& composer = f.add(chat, AXRole::textArea, {{"AXIdentifier", QStringLiteral("ChatBar_ComposerTextView")}});
    // A cell's description is a kind, the text, a time and a direction, parted by commas. The text
    // may hold commas itself, so "Yes, and then lunch" has to be found between the kind and the
    // time. "At 9:41, okay" does not have this form and gives no message; the cell without a
    // direction is kept with an empty sender and not as own.
    for (const char* description : {
             "Message, Ship it today, 9:41, Received from Minh Tran",
             "Photo, 9:42\u202FPM, Sent to Minh Tran",
             "Message, Yes, and then lunch, 10:00, Received from Minh Tran",
             "At 9:41, okay",
             "Message, No direction, 10:05",
         })
        f.add(table, AXRole::group,
              {{"AXIdentifier", QStringLiteral("WAMessageBubbleTableViewCell")},
               {"AXDescription", QString::fromUtf8(description)}});
    // The description ends in a time like a message's, but the identifier is not that of a message
    // cell, so it is left out.
    f.add(table, AXRole::group,
          {{"AXIdentifier", QStringLiteral("DateSeparator")}, {"AXDescription", QStringLiteral("Today, 9:00")}});

    EXPECT_TRUE(WhatsAppReader().isChatOpen(f.node(composer)));
    EXPECT_FALSE(WhatsAppReader().isChatOpen(f.node(table)));
    const std::optional<ChatRead> read = f.read(WhatsAppReader(), composer);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->title(), "Minh Tran");
    EXPECT_TRUE(read->knowsOwn());
    EXPECT_EQ(read->loaded(),
              (QList<ChatMessage>{
                  message("Minh Tran", "9:41", "Ship it today"),
                  message("You", "9:42 PM", "[photo]", true),  // the time on one line
                  message("Minh Tran", "10:00", "Yes, and then lunch"),
                  message("", "10:05", "No direction"),
              }));
}

// ---- Telegram ----

namespace {

// A Telegram window whose list and input are known by their identifiers. Each list row is a single
// element with the whole message in its title, one part per line.
struct TelegramFixture : ChatFixture {
    TelegramFixture()
    {
        // Replaces the title set by the base fixture. The reader drops the invisible isolate marks
        // (U+2068, U+2069) and the app's name after the dash, leaving "Team".
        window->set(AXAttribute::title, QStringLiteral("\u2068Team\u2069 \u2013 Telegram"));
        SimulatedElement& body = add(*window, AXRole::group);
        list = &add(body, QStringLiteral("AXList"), {{"AXIdentifier", QStringLiteral("N7Window15HistoryView10ListWidgetE")}});
        input = &add(body, AXRole::textArea,
                     {{"AXIdentifier", QStringLiteral("N7Window15HistoryView10ChatWidgetE.N2Ui10InputField5InnerE")}});
    }
    void rows(std::initializer_list<const char*> titles)
    {
        for (const char* title : titles)
            add(*list, AXRole::group, {{"AXTitle", QString::fromUtf8(title)}});
    }

    SimulatedElement* list = nullptr;
    SimulatedElement* input = nullptr;
};

}  // namespace

TEST(TelegramReader, ReadsDirectionsTimesAndTheUnreadLine)
{
    TelegramFixture f;
    // The last line gives the time and perhaps a direction. With a direction the first line is a
    // header: "Minh" becomes the sender, and "Ann" on a sent row is replaced by "You". The
    // "Replying to" line is dropped as well. "Pinned note" has no direction, so its first line
    // stays in the text and the sender is empty. "9:50" has no text left and gives no message.
    f.rows({
        "Minh\nShip it?\nReceived at 9:41",
        "Unread messages",
        "You\nFine\nSent at 9:42",  // too short once its header line is dropped
        "Ann\nReplying to Minh\nFine by me\nline two\nSent edited at 9:43 PM",
        "9:50",
        "Pinned note\nBring slides\n10:00",
        "New messages",
        "Minh\nThanks\nReceived at 10:05",
    });
    EXPECT_TRUE(TelegramReader().isChatOpen(f.node(*f.input)));
    EXPECT_FALSE(TelegramReader().isChatOpen(f.node(*f.list)));
    const std::optional<ChatRead> read = f.read(TelegramReader(), *f.input);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->title(), "Team");
    EXPECT_TRUE(read->knowsOwn());
    const QList<ChatMessage> expected{
        message("Minh", "9:41", "Ship it?"),
        message("You", "9:43 PM", "Fine by me\nline two", true),
        message("", "10:00", "Pinned note\nBring slides"),
        message("Minh", "10:05", "Thanks"),
    };
    EXPECT_EQ(read->loaded(), expected);
    // Both "Unread messages" and "New messages" are unread lines, and the later one counts. Three
    // messages were kept before it, so just Minh's "Thanks" is unread.
    EXPECT_EQ(read->unread(), std::optional(expected.mid(3)));
}

// Older Qt builds publish no accessible ids: the message field and the list are known by their roles.
TEST(TelegramReader, ReadsATreeWithoutIds)
{
    ChatFixture f;
    f.window->set(AXAttribute::title, QStringLiteral("Team \u2013 Telegram"));
    SimulatedElement& input = f.add(*f.window, AXRole::textArea);
    SimulatedElement& search = f.add(*f.window, AXRole::textField);
    // Without identifiers a text area alone could belong to any window, so the reader also asks
    // for a list before it sees a chat.
    EXPECT_FALSE(TelegramReader().isChatOpen(f.node(input))) << "no message list yet";

    SimulatedElement& body = f.add(*f.window, AXRole::group);
    SimulatedElement& list = f.add(body, QStringLiteral("AXList"));
    f.add(list, AXRole::group, {{"AXTitle", QStringLiteral("Minh\nShip it?\nReceived at 9:41")}});
    f.add(list, AXRole::group, {{"AXTitle", QStringLiteral("Ann\nFriday\nReceived at 9:42")}});
    EXPECT_TRUE(TelegramReader().isChatOpen(f.node(input)));
    EXPECT_FALSE(TelegramReader().isChatOpen(f.node(search)));
    // An identifier outweighs the role: the same text area was accepted just above, with the list
    // in place.
    input.set(QStringLiteral("AXIdentifier"), QStringLiteral("N2Ui10SearchField5InnerE"));
    EXPECT_FALSE(TelegramReader().isChatOpen(f.node(input))) << "an id that names another field";

    // Starts from the search field, which is not an open chat. The read still succeeds, because it
    // finds the list through the window and does not depend on the message field having focus.
    const std::optional<ChatRead> read = f.read(TelegramReader(), search);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->title(), "Team");
    EXPECT_EQ(read->loaded(), (QList<ChatMessage>{message("Minh", "9:41", "Ship it?"), message("Ann", "9:42", "Friday")}));
}

TEST(TelegramReader, AnUnreadLineAtTheEndLeavesNothingUnreadAndTheWorkerReadsTheSame)
{
    TelegramFixture f;
    // There is no app name after a dash here, so the title is returned whole.
    f.window->set(AXAttribute::title, QStringLiteral("Saved Messages"));
    // The one message has no direction. That is why knowsOwn() is false below, and why "Note to
    // self" stays in the text instead of becoming the sender.
    f.rows({"Note to self\nMilk\n8:00", "Unread messages"});
    // Takes the task form of the read, run to its end by runTask, where the other tests use
    // readHere. The results must follow the same rules.
    const std::optional<ChatRead> read =
        runTask(ChatReaders::read(f.tree, f.clock, TelegramReader(), f.tree.elementOf(f.input->element())));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->title(), "Saved Messages");
    EXPECT_FALSE(read->knowsOwn());
    // The unread line has no message after it, which gives no unread list rather than an empty
    // one.
    EXPECT_EQ(read->unread(), std::nullopt);
    EXPECT_EQ(read->loaded(), (QList<ChatMessage>{message("", "8:00", "Note to self\nMilk")}));
}
