// The chat summary card offscreen over its model: the consent notice and its keys, the read
// panel, the summary and a follow-up, the bodies of chats that cannot be summarised, the scope and
// style menus, the language picker, a declined summary with its report, and the covers.
#include "ask/chat_summary_card_model.h"
#include "platform/settings_keys.h"
#include "profiles/profile_store.h"
#include "support/ask/fake_chat_summary_backend.h"
#include "support/ask/scripted_sends.h"
#include "support/common/call_log.h"
#include "support/platform/in_memory_defaults.h"
#include "support/review/review_fakes.h"
#include "support/ui/view_harness.h"
#include "ui/menu_anchor.h"

#include <QMenu>
#include <QQuickItem>
#include <QTest>

#include <gtest/gtest.h>

namespace {

QList<ChatMessage> chatMessages(int count)
{
    QList<ChatMessage> messages;
    for (int i = 0; i < count; ++i)
        messages << ChatMessage{i % 2 ? QStringLiteral("Ben") : QStringLiteral("Ann"), std::nullopt,
                                QStringLiteral("A message long enough to count, number %1.").arg(i), false};
    return messages;
}

// Holds the fakes, the model and the view that draws it. The chat is not read before start(), so a
// test can still change `chat`, `agrees` and the reports between construction and show(). The
// services and lambdas refer to this object, so it must stay where it is.
struct CardDesk {
    explicit CardDesk(ChatSummaryCardModel::LookUp found = {std::nullopt, true}, bool holdLookUp = false)
    {
        backend.store = &store;
        backend.announcer = &announcer;
        backend.found = found;
        // Has to be set before the model exists, since the model begins its look-up while being
        // built. With the look-up held, show() loads the card with the provider still unknown,
        // until a test sets `lookUpGate`.
        backend.holdLookUp = holdLookUp;
        backend.languages = QStringList{"en", "fr", "de"};
        ChatSummaryCardModel::Services services{
            .backend = backend,
            .readChat = [this]() -> QCoro::Task<std::optional<ChatRead>> {
                log << "read";
                co_return chat;
            },
        };
        services.defaults = &defaults;
        services.store = &store;
        services.announcer = &announcer;
        model =
            std::make_unique<ChatSummaryCardModel>(QStringLiteral("Telegram"), QStringLiteral("org.telegram.desktop"), services);
        QObject::connect(model.get(), &ChatSummaryModel::closeRequested, [this] { log << "close"; });
    }
    // Shows the card as the action windows do.
    bool show()
    {
        // The view is loaded before the model starts, so it has to follow the read and the send as
        // changes rather than find them done. A failed load is returned, and the tests print
        // view.errors() with it.
        const bool loaded =
            view.load(QStringLiteral("ChatSummaryCardView"), {{"model", QVariant::fromValue<QObject*>(model.get())}});
        model->started = true;
        if (model->providerKnown() && !model->noticeWaiting())
            model->start();
        settle();
        return loaded;
    }
    // Nested columns settle over several polish passes.
    void settle()
    {
        for (int i = 0; i < 3; ++i)
            view.settle();
    }
    bool shown(const QString& name) const
    {
        // False for a hidden item and for one that does not exist; a test that needs the
        // difference asks view.find() itself.
        QQuickItem* item = view.find(name);
        return item && item->isVisible();
    }
    // A child of a named item, by its own name.
    QQuickItem* inside(const QString& outer, const QString& name) const
    {
        // Searches below the outer item alone, so a name used in several parts of the card finds
        // the one meant. Null when either item is missing.
        QQuickItem* parent = view.find(outer);
        return parent ? parent->findChild<QQuickItem*>(name) : nullptr;
    }
    // Clicks the chip as a user would. A QMenu is a widget, not an item of the scene, so it is
    // taken from the chip's anchor; the result is null if the chip has none. The caller closes the
    // menu.
    QMenu* openMenu(const QString& chip)
    {
        view.click(chip);
        auto* anchor = view.property(chip, "menuAnchor").value<MenuAnchor*>();
        return anchor ? anchor->openMenu() : nullptr;
    }
    // The text editor inside the question field, which takes the card's keys. Null while the card
    // has no such field, as with a chat that cannot be read.
    QQuickItem* editor() const
    {
        QQuickItem* field = view.find(QStringLiteral("chatSummaryQuestion"));
        return field ? field->findChild<QQuickItem*>(QStringLiteral("askFieldEditor")) : nullptr;
    }

    ScriptedSends sends;
    InMemoryDefaults defaults;
    ProfileStore store{defaults, [] { return QStringList{QStringLiteral("en-US")}; }};
    RecordingAnnouncer announcer;
    CallLog log;
    FakeChatSummaryBackend backend{log, sends};
    bool& agrees = backend.agrees;
    AsyncEvent& lookUpGate = backend.lookUpGate;
    std::optional<ChatRead> chat =
        ChatRead(ChatSite::telegram, QStringLiteral("Launch crew"), chatMessages(8), std::nullopt, true, false);
    // Declared before the view, so that the view is destroyed first and does not outlive the model
    // it draws; the fakes above outlive both.
    std::unique_ptr<ChatSummaryCardModel> model;
    ViewHarness view;
};

}  // namespace

TEST(ChatSummaryCardView, ConsentThenSummaryThenAFollowUp)
{
    // The look-up is held, and its answer will be an own key and no agreement. With `agrees` off
    // as well, the first save fails, so one test passes through the placeholders, the notice, the
    // failed save, the retry and the summary.
    CardDesk desk({QStringLiteral("OpenAI"), false}, true);
    desk.agrees = false;
    ASSERT_TRUE(desk.show()) << desk.view.errors().toStdString();
    EXPECT_EQ(desk.view.root()->width(), 440);
    // Until the look-up answers: placeholders under the title.
    EXPECT_TRUE(desk.shown("chatSummaryReading"));
    EXPECT_TRUE(desk.shown("chatSummaryTitle"));
    EXPECT_FALSE(desk.shown("chatSummaryNotice"));
    EXPECT_FALSE(desk.shown("chatSummaryScope"));

    desk.lookUpGate.set();
    desk.settle();
    ASSERT_TRUE(desk.shown("chatSummaryNotice"));
    EXPECT_FALSE(desk.shown("chatSummaryReading"));
    EXPECT_EQ(desk.view.text("chatSummaryNoticeText"),
              "Summarize sends the messages on screen in Telegram, with their senders’ names, to OpenAI, with your key.");
    EXPECT_FALSE(desk.view.find("chatSummaryAccept")->isEnabled());
    desk.view.pressKey(Qt::Key_Return);  // not ticked: nothing
    EXPECT_TRUE(desk.log.isEmpty());

    desk.view.click("chatSummaryAgree");
    desk.settle();
    EXPECT_TRUE(desk.model->ticked());
    EXPECT_TRUE(desk.view.find("chatSummaryAccept")->isEnabled());
    desk.view.pressKey(Qt::Key_Return);
    desk.settle();
    // The failed attempt is logged, but there is no “read”: the chat is not touched until the
    // agreement is saved.
    EXPECT_EQ(desk.log, QStringList{"agree 2026-12-02"});
    EXPECT_TRUE(desk.shown("chatSummarySaveFailed"));
    EXPECT_EQ(desk.view.text("chatSummaryAccept"), "Try Again");
    EXPECT_TRUE(desk.sends.calls.empty());

    desk.agrees = true;
    // The box is still ticked from before, so one click is enough. The log then holds the failed
    // save, the good one and the read, in that order.
    desk.view.click("chatSummaryAccept");
    desk.settle();
    EXPECT_EQ(desk.log, (QStringList{"agree 2026-12-02", "agree 2026-12-02", "read"}));
    EXPECT_FALSE(desk.shown("chatSummaryNotice"));
    EXPECT_FALSE(desk.shown("chatSummaryTitle"));
    EXPECT_EQ(desk.view.text("chatSummaryScopeText"), "On screen · 8");
    EXPECT_EQ(desk.view.text("chatSummaryStyleText"), "By topic");
    EXPECT_EQ(desk.view.text("chatSummaryLanguageText"), "English (United States)");
    EXPECT_EQ(desk.view.text("chatSummaryChatLine"), "Launch crew · 8 messages");
    // The menus wait while the summary is asked for.
    EXPECT_FALSE(desk.view.find("chatSummaryScope")->isEnabled());
    ASSERT_EQ(desk.sends.calls.size(), 1u);

    // The final answer replaces the streamed part and is not joined to it: the text must be “Ann
    // and Ben moved the launch.”, without a second “Ann and Ben ”.
    desk.sends.events({AskEvent::ofDelta(QStringLiteral("Ann and Ben "))});
    desk.sends.answer({AnswerKind::reply, QStringLiteral("Ann and Ben moved the launch."), std::nullopt, std::nullopt});
    desk.settle();
    EXPECT_TRUE(desk.view.find("chatSummaryScope")->isEnabled());
    QQuickItem* answer = desk.inside("chatSummaryAnswer", "askAnswerText");
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->property("text").toString(), "Ann and Ben moved the launch.");

    // The read messages open under the chat line.
    EXPECT_FALSE(desk.view.find("chatSummaryMessages")->isVisible());
    desk.view.click("chatSummaryDisclosure");
    desk.settle();
    EXPECT_TRUE(desk.view.find("chatSummaryMessages")->isVisible());

    // The follow-up field has the keys; Return asks about the same chat, without a style.
    QQuickItem* editor = desk.editor();
    ASSERT_TRUE(editor);
    EXPECT_TRUE(editor->hasActiveFocus());
    // The draft goes straight into the model, but Return goes through the focused editor, so the
    // second call also shows that the field handles its keys.
    desk.model->followAsk().setDraft(QStringLiteral("Who owns the slides?"));
    desk.view.pressKey(Qt::Key_Return);
    desk.settle();
    ASSERT_EQ(desk.sends.calls.size(), 2u);
    EXPECT_EQ(desk.sends.last().request.conversation->messages.size(), 8);
    EXPECT_FALSE(desk.sends.last().request.style);
    EXPECT_EQ(desk.view.text("chatSummaryAskedWords"), "Who owns the slides?");
    EXPECT_TRUE(desk.shown("chatSummaryFollowAnswer"));
}

TEST(ChatSummaryCardView, ChatsThatCannotBeSummarised)
{
    // `box` is null where the chat is summarized. The first row is a chat that could not be read;
    // the second has two messages, too few. The third has no sender names but 3 × 90 = 270
    // characters, so it is sent, and the card remarks on the missing senders.
    const struct {
        std::optional<ChatRead> chat;
        const char* box;  // the message box shown
        bool strip;  // the follow-up field
        bool noSenders;
    } cases[] = {
        {std::nullopt, "chatSummaryUnreadable", false, false},
        {ChatRead(ChatSite::telegram, std::nullopt, chatMessages(2), std::nullopt, true, false), "chatSummaryTooShort", false,
         false},
        {ChatRead(ChatSite::telegram, std::nullopt,
                  {ChatMessage{"", {}, QString(90, 'x')}, ChatMessage{"", {}, QString(90, 'y')},
                   ChatMessage{"", {}, QString(90, 'z')}},
                  std::nullopt, false, false),
         nullptr, true, true},
    };
    for (const auto& c : cases) {
        CardDesk desk;
        desk.chat = c.chat;
        ASSERT_TRUE(desk.show()) << desk.view.errors().toStdString();
        // Both boxes are looked at for each chat, so a wrong second box fails too. The names are
        // compared as strings, since == on two char pointers compares addresses; the null test
        // comes first for the row without a box.
        for (const char* box : {"chatSummaryUnreadable", "chatSummaryTooShort"})
            EXPECT_EQ(desk.shown(box), c.box && QLatin1String(box) == QLatin1String(c.box)) << box;
        // Asks whether the field exists, not whether it is visible: without a summary there must
        // be no field at all.
        EXPECT_EQ(desk.view.find("chatSummaryQuestion") != nullptr, c.strip);
        EXPECT_EQ(desk.shown("chatSummaryNoSenders"), c.noSenders);
        EXPECT_EQ(desk.sends.calls.size(), c.strip ? 1u : 0u);
        if (c.box) {
            // Told a moment after the box shows.
            EXPECT_TRUE(desk.announcer.texts().isEmpty());
            // Waits up to about 40 × 25 ms = one second, but stops at the first announcement, so a
            // passing run need not take the full limit.
            for (int i = 0; i < 40 && desk.announcer.texts().isEmpty(); ++i)
                QTest::qWait(25);
            ASSERT_FALSE(desk.announcer.texts().isEmpty());
            // The title item is named after its box, as in “chatSummaryTooShortTitle”, and the
            // announcement must have the same words that are drawn.
            EXPECT_EQ(desk.announcer.texts().last(), desk.view.text(QString::fromLatin1(c.box) + "Title"));
        }
    }
}

TEST(ChatSummaryCardView, TheScopeAndStyleMenusAndTheLanguagePicker)
{
    CardDesk desk;
    ASSERT_TRUE(desk.show()) << desk.view.errors().toStdString();
    // The chips are disabled until the summary has been answered, so the menus could not be opened
    // before this.
    desk.sends.answer({AnswerKind::reply, QStringLiteral("Summary."), std::nullopt, std::nullopt});
    desk.settle();

    QMenu* scopes = desk.openMenu(QStringLiteral("chatSummaryScope"));
    ASSERT_TRUE(scopes);
    QStringList titles;
    // Folds each entry's state into its text, so one comparison checks order, wording, and what is
    // enabled and checked. A disabled entry ends in “ (off)”, the chosen one in “ (on)”.
    for (QAction* action : scopes->actions())
        titles << action->text() + (action->isEnabled() ? "" : " (off)") + (action->isChecked() ? " (on)" : "");
    EXPECT_EQ(titles,
              (QStringList{"Read what", "Since unread · No unread line (off)", "Since your last message · Not on screen (off)",
                           "On screen · 8 (on)"}));
    scopes->close();

    QMenu* styles = desk.openMenu(QStringLiteral("chatSummaryStyle"));
    ASSERT_TRUE(styles);
    const QList<QAction*> entries = styles->actions();
    ASSERT_EQ(entries.size(), 7);  // the section, four styles, a divider, the default
    EXPECT_EQ(entries[1]->text(), "By topic (Default)");
    // “By topic” is in use and already the default, so there is nothing to set until another style
    // is chosen.
    EXPECT_FALSE(entries[6]->isEnabled());
    entries[3]->trigger();  // To-dos
    styles->close();
    desk.settle();
    EXPECT_EQ(desk.sends.calls.size(), 2u);
    EXPECT_EQ(desk.sends.last().request.style, SummaryStyle::todos);
    EXPECT_EQ(desk.view.text("chatSummaryStyleText"), "To-dos");
    // The new style sent a second request, which must be answered too before the style chip can be
    // clicked again.
    desk.sends.answer({AnswerKind::reply, QStringLiteral("To-dos."), std::nullopt, std::nullopt});
    desk.settle();
    styles = desk.openMenu(QStringLiteral("chatSummaryStyle"));
    ASSERT_TRUE(styles);
    EXPECT_EQ(styles->actions()[6]->text(), "Set “To-dos” as Default");
    styles->actions()[6]->trigger();
    EXPECT_EQ(desk.defaults.stored(SettingKeys::summaryStyle), "todos");
    EXPECT_EQ(desk.announcer.texts().last(), "To-dos is the default now");
    styles->close();
    // The menus took the window's activation: the card has it back.
    desk.view.window()->requestActivate();
    desk.settle();

    // The language chip opens the picker in place of the body; Escape closes it, then the card.
    desk.view.click("chatSummaryLanguage");
    desk.settle();
    EXPECT_TRUE(desk.shown("chatSummaryPicker"));
    EXPECT_FALSE(desk.shown("chatSummaryRead"));
    desk.view.pressKey(Qt::Key_Escape);
    desk.settle();
    EXPECT_FALSE(desk.model->picking());
    EXPECT_TRUE(desk.shown("chatSummaryRead"));
    EXPECT_FALSE(desk.log.contains("close"));
    desk.settle();
    ASSERT_TRUE(desk.editor());
    EXPECT_TRUE(desk.editor()->hasActiveFocus());
    // No settle() is needed: the model's signal writes the log entry directly when the card asks
    // to close.
    desk.view.pressKey(Qt::Key_Escape);
    EXPECT_TRUE(desk.log.contains("close"));
}

TEST(ChatSummaryCardView, ADeclinedSummaryShowsWhyWithItsReport)
{
    CardDesk desk;
    ASSERT_TRUE(desk.show()) << desk.view.errors().toStdString();
    desk.sends.fail(AskError(AskError::Case::declined));
    desk.settle();
    QQuickItem* problem = desk.inside("chatSummaryProblem", "askProblem");
    ASSERT_TRUE(problem);
    EXPECT_TRUE(problem->isVisible());
    EXPECT_FALSE(problem->property("text").toString().isEmpty());
    QQuickItem* report = desk.inside("chatSummaryProblem", "askProblemReport");
    ASSERT_TRUE(report && report->isVisible());
    desk.view.click(report);
    desk.settle();
    ASSERT_TRUE(desk.model->summaryAsk().reporter());
    QQuickItem* reasons = desk.inside("chatSummaryProblem", "askRefusalReasons");
    ASSERT_TRUE(reasons && reasons->isVisible());

    // The field's keys go to the open report; Escape closes it before the card.
    ASSERT_TRUE(desk.editor());
    // The focus stays in the question field, so both keys are pressed there. Escape after Down
    // must still reach the report and end it, leaving the card open.
    desk.view.pressKey(Qt::Key_Down);
    desk.view.pressKey(Qt::Key_Escape);
    desk.settle();
    EXPECT_FALSE(desk.model->summaryAsk().reporter());
    EXPECT_FALSE(desk.log.contains("close"));
}

// Signed out, the report asks for an account: its Sign In… closes the report and signs in.
TEST(ChatSummaryCardView, AReportsSignInClosesTheReportAndSignsIn)
{
    CardDesk desk;
    // Set before the summary is declined, so the report opens signed out and offers the sign-in.
    desk.backend.reports.isSignedIn = false;
    ASSERT_TRUE(desk.show()) << desk.view.errors().toStdString();
    // Writes a different entry for each value of `ended`, so the log tells which kind of sign-in
    // was asked for; the report's button must give the plain one.
    QObject::connect(&desk.model->summaryAsk(), &InlineAskModel::signInRequested,
                     [&desk](bool ended) { desk.log << (ended ? "signIn ended" : "signIn"); });
    desk.sends.fail(AskError(AskError::Case::declined));
    desk.settle();
    desk.view.click(desk.inside("chatSummaryProblem", "askProblemReport"));
    desk.settle();
    QQuickItem* signIn = desk.inside("chatSummaryProblem", "reportSignIn");
    // Being visible is not enough: an item of zero width could not be clicked.
    ASSERT_TRUE(signIn && signIn->isVisible() && signIn->width() > 0);
    desk.view.click(signIn);
    desk.settle();
    EXPECT_TRUE(desk.log.contains("signIn"));
    EXPECT_FALSE(desk.model->summaryAsk().reporter());
}

TEST(ChatSummaryCardView, TheSummarysCoverDecidesBeforeTheFollowUps)
{
    CardDesk desk;
    ASSERT_TRUE(desk.show()) << desk.view.errors().toStdString();
    desk.model->followAsk().setCover(AskModel::Cover{AskModel::Cover::Case::signIn, false, false});
    desk.settle();
    EXPECT_TRUE(desk.shown("chatSummarySignIn"));
    EXPECT_FALSE(desk.shown("chatSummaryRead"));
    // The follow-up's cover is still set. The summary's is asked first, so Update replaces Sign In
    // rather than standing beside it.
    desk.model->summaryAsk().setCover(AskModel::Cover{AskModel::Cover::Case::update, false, false});
    desk.settle();
    EXPECT_TRUE(desk.shown("chatSummaryUpdate"));
    EXPECT_FALSE(desk.shown("chatSummarySignIn"));
    // Its Update starts the updater's check.
    bool updated = false;
    QObject::connect(&desk.model->summaryAsk(), &InlineAskModel::updateRequested, [&updated] { updated = true; });
    QQuickItem* update = desk.inside("chatSummaryUpdate", "Update");
    ASSERT_TRUE(update && update->isVisible());
    desk.view.click(update);
    EXPECT_TRUE(updated);
}

TEST(ChatSummaryCardView, NotNowClosesTheCardAndSendsNothing)
{
    // No own key is found, so the notice names the app's own AI and leaves out “with your key”.
    CardDesk desk({std::nullopt, false});
    ASSERT_TRUE(desk.show()) << desk.view.errors().toStdString();
    EXPECT_EQ(desk.view.text("chatSummaryNoticeText"),
              "Summarize sends the messages on screen in Telegram, with their "
              "senders’ names, to Parlavent’s AI to write the summary.");
    desk.view.click("chatSummaryNotNow");
    EXPECT_TRUE(desk.model->isClosed());
    // The full log holds the close alone: no agreement was tried and no chat was read.
    EXPECT_EQ(desk.log, QStringList{"close"});
    EXPECT_TRUE(desk.sends.calls.empty());
}

// The agreement is the model's alone: a screen reader's Toggle that unticks the drawn box unticks
// the model too, so Summarize neither saves the agreement nor sends the chat.
TEST(ChatSummaryCardView, AScreenReadersToggleUnticksTheAgreementItShows)
{
    CardDesk desk({std::nullopt, false});
    ASSERT_TRUE(desk.show()) << desk.view.errors().toStdString();
    QQuickItem* box = desk.view.find("chatSummaryAgree");
    ASSERT_TRUE(box);
    desk.view.click(box);
    desk.settle();
    // Makes sure the ordinary click ticked the box, or the checks below would pass without the
    // toggle doing anything.
    ASSERT_TRUE(desk.model->ticked());

    // What the box's accessible Toggle action runs: the check changes without `toggled`.
    ASSERT_TRUE(QMetaObject::invokeMethod(box, "toggle"));
    desk.settle();
    // Both sides are checked, because the drawn box could change while the model still held the
    // agreement.
    EXPECT_FALSE(box->property("checked").toBool());
    EXPECT_FALSE(desk.model->ticked());
    EXPECT_FALSE(desk.view.find("chatSummaryAccept")->isEnabled());
    desk.view.pressKey(Qt::Key_Return);
    desk.settle();
    EXPECT_TRUE(desk.log.isEmpty());
    EXPECT_TRUE(desk.sends.calls.empty());
}
