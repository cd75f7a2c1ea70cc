#include "flows/selection_action_windows.h"

#include "ask/chat_summary_card_model.h"
#include "review/suggestions_panel.h"
#include "support/ask/fake_chat_summary_backend.h"
#include "support/ask/scripted_sends.h"
#include "support/common/log_capture.h"
#include "support/common/run_task.h"
#include "support/flows/action_windows_fixture.h"
#include "support/platform/in_memory_defaults.h"
#include "support/review/stand_in_card.h"
#include "translate/pronouncing_dictionary.h"
#include "translate/reading_frame.h"

#include <QKeyEvent>
#include <QQuickItem>
#include <QTest>

#include <gtest/gtest.h>

namespace {

constexpr qint64 actionOwnPid = 42;

// The process keeps the first dictionary a Pronounce window loads.
const PronouncingDictionary& actionWindowsDictionary()
{
    // A function-local static outlives each test's fixture, so the reference stays valid for later
    // tests even though the windows that asked for it are gone.
    static const PronouncingDictionary dictionary = parsePronouncingDictionary(QStringLiteral("the DH AH0\ncat K AE1 T\n"));
    return dictionary;
}

// Action windows over the simulated desktop: Notes (pid 501) holds "Teh cat sat." and is in
// front, Mail (502) is a third app, and this app (42) has a window of its own; one 1920 × 1080
// screen with a top panel of 24 points.
class SelectionActionWindowsTest : public ActionWindowsFixture {
protected:
    // The same pid goes to the fixture and to the app launched as own below; the tests of
    // switching to "this app" rely on the two matching.
    SelectionActionWindowsTest() : ActionWindowsFixture(actionOwnPid) {}

    StandInTranslateCards translateCards{calls};
    SimulatedElement& own = desk.launch(actionOwnPid, QStringLiteral("Parlavent"), QStringLiteral("parlavent"));
    SimulatedElement& mail = desk.launch(502, QStringLiteral("Mail"), QStringLiteral("org.example.Mail"));
    SimulatedElement& notes = desk.launch(501, QStringLiteral("Notes"), QStringLiteral("org.example.Notes"));
    // Members initialise in declaration order, so notes has to stand above field, whose text area
    // is added to the Notes window.
    SimulatedElement& field =
        desk.desktop.addTextArea(desk.windowOf(notes), QStringLiteral("Teh cat sat."), {110, 140, 500, 300});
    std::unique_ptr<SelectionActionWindows> windows;
    // The real card where a test wants it.
    ActionCardView chatSummaryView = standInCardView();

    // Runs after the constructors, so a derived fixture can still replace chatSummaryView before
    // it is copied into the inputs here.
    void SetUp() override
    {
        registerStandInCard();
        // The second rectangle is the area below the top panel: it starts at y 24 and is 1056
        // high, ending at 1080. Remembered reading places are fractions of this area, not of the
        // whole screen.
        readingScreens.attached = {{QStringLiteral("screen-1"), QRectF(0, 0, 1920, 1080), QRectF(0, 24, 1920, 1056)}};
        desk.bringForward(field);
        // Location 4, length 3 is "cat" in "Teh cat sat.".
        field.setSelection({4, 3});
        // An overlay is already up before any window opens, so the first window of a test has
        // something to push out; that shows as "review.close" in the log.
        layers.push(Layers::Kind::review, [this] { calls << "review.close"; });
        SelectionActionWindowsInputs inputs = actionWindowsInputs();
        inputs.translate = translateCards.cards();
        // The function is passed, not its result, so the dictionary is parsed when it is first
        // asked for.
        inputs.pronouncingDictionary = actionWindowsDictionary;
        inputs.askView = standInCardView();
        inputs.chatSummaryView = chatSummaryView;
        windows = std::make_unique<SelectionActionWindows>(std::move(inputs));
        recordRequests(*windows);
    }
    // The windows go before any fixture member is destroyed. In a derived fixture this matters
    // most: its own members, such as a backend, would otherwise be destroyed before the base's
    // windows.
    void TearDown() override { windows.reset(); }

    // The range is fixed at {4, 3} whatever the field has selected at the moment. Tests use this:
    // they move the field's selection away and expect the window to bring back the range held
    // here.
    SelectionContext notesSelection(bool readOnly = false) const
    {
        return {.text = QStringLiteral("cat"),
                .element = field.element(),
                .selectedTextRange = AXRange{4, 3},
                .selectionRect = QRectF(500, 400, 200, 20),
                .canWriteBack = !readOnly,
                .isReadOnly = readOnly};
    }
    void setCardSize(qreal width, qreal height)
    {
        // A failed ASSERT in a helper returns from the helper, not from the test that called it,
        // so the caller carries on after recording the failure.
        ASSERT_NE(windows->cardView(), nullptr);
        windows->cardView()->setProperty("contentWidth", width);
        windows->cardView()->setProperty("contentHeight", height);
        // The panel is measured right after this call, so the resizing that follows the new
        // content size must have run by then.
        QCoreApplication::processEvents();
    }
    // Needs a window to be shown, because cardView() is dereferenced without a check.
    QObject* cardActions() const { return windows->cardView()->property("actions").value<QObject*>(); }
    // Gives no value when no app is in front, as after desk.workspace.active.reset(). A later
    // result of 501 then proves that Notes was brought forward and had not merely stayed there.
    std::optional<qint64> frontPid()
    {
        const auto front = desk.workspace.frontmostApplication();
        return front ? std::optional(front->processIdentifier) : std::nullopt;
    }
};

TEST_F(SelectionActionWindowsTest, TranslateOpensBesideTheSelectionAsTheOnlyOverlay)
{
    windows->showTranslate(notesSelection());
    SuggestionsPanel* panel = windows->panel();
    ASSERT_NE(panel, nullptr);
    // The order is part of the check: the model is made first, then the overlay underneath is
    // closed, and reading around the selection starts last.
    EXPECT_EQ(calls, (QStringList{"translate.make cat", "review.close", "translate.readAround"}));
    ASSERT_EQ(layers.stack().size(), 1u);
    EXPECT_EQ(layers.stack().front()->kind(), Layers::Kind::actionWindow);
    // The context carries no pid; 501 can be had from its element, which belongs to Notes.
    EXPECT_EQ(windows->targetProcessIdentifier(), 501);
    EXPECT_EQ(windows->reading(), nullptr);
    EXPECT_TRUE(panel->isResizable());
    // 200 × 40 of content gives the smallest window, 8 points under the selection.
    EXPECT_EQ(panel->geometry(), QRect(500, 428, 360, 60));
    EXPECT_EQ(windows->cardView()->property("model").value<QObject*>()->objectName(), "translateModel");
    EXPECT_EQ(windows->cardView()->property("readingFrame").value<QObject*>(), nullptr);
}

// One window goes through all the sizes in turn. 500 × 300 fits and is taken as it is, 900 × 800
// is cut to 640 × 520, and 200 × 40 is raised to 360 × 60, so shrinking after growth is covered as
// well.
TEST_F(SelectionActionWindowsTest, TheWindowFollowsItsCardWithinItsBounds)
{
    windows->showTranslate(notesSelection());
    const struct {
        QSizeF content;
        QSize shown;
    } cases[] = {{{500, 300}, {500, 300}}, {{900, 800}, {640, 520}}, {{200, 40}, {360, 60}}};
    for (const auto& c : cases) {
        setCardSize(c.content.width(), c.content.height());
        EXPECT_EQ(windows->panel()->size(), c.shown) << c.content.width();
        // The top edge stays where the window opened.
        EXPECT_EQ(windows->panel()->position().y(), 428) << c.content.width();
        EXPECT_EQ(windows->cardView()->size(), QSizeF(c.shown));
    }
}

TEST_F(SelectionActionWindowsTest, AReadOnlySelectionGetsAFixedReadingPanelCappedByItsFrame)
{
    // Spots are keyed by bundle identifier and set before the window opens. With fractions 0.5 and
    // 0.25, x is 0.5 × 1920 = 960 and y is 24 + 0.25 × 1056 = 288, the position expected below.
    inlineSettings.setReadingSpots(
        {{QStringLiteral("org.example.Notes"), ReadingSpot{reading_frame::screenNumber(QStringLiteral("screen-1")), 0.5, 0.25}}});
    windows->showTranslate(notesSelection(true));
    ReadingFrame* frame = windows->reading();
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(windows->cardView()->property("readingFrame").value<QObject*>(), frame);
    EXPECT_EQ(frame->bundleID(), "org.example.Notes");
    SuggestionsPanel* panel = windows->panel();
    EXPECT_FALSE(panel->isResizable());
    // At the place remembered for Notes, not beside the selection.
    EXPECT_EQ(panel->position(), QPoint(960, 288));

    setCardSize(700, 900);
    // As wide as the card (beyond 640), no higher than the frame allows.
    EXPECT_EQ(frame->maxHeight(), 520);
    EXPECT_EQ(panel->size(), QSize(700, 520));
    // Minimum and maximum both equal to the size are what keep the user from resizing the panel,
    // so they have to move along each time the card changes its size.
    EXPECT_EQ(panel->minimumSize(), panel->size());
    EXPECT_EQ(panel->maximumSize(), panel->size());
    EXPECT_EQ(panel->position(), QPoint(960, 288));
}

TEST_F(SelectionActionWindowsTest, AReadingPanelWithoutARememberedPlaceSitsBesideTheSelection)
{
    windows->showTranslate(notesSelection(true));
    ASSERT_NE(windows->panel(), nullptr);
    // No spot is set in this test, so placement falls back to the selection: its bottom edge is
    // 400 + 20 = 420, and 8 points of gap give 428.
    EXPECT_EQ(windows->panel()->position(), QPoint(500, 428));
}

TEST_F(SelectionActionWindowsTest, ANewWindowReplacesTheShownOne)
{
    windows->showTranslate(notesSelection());
    // Two panels exist for a while after the replacement. The QPointer follows the old one and
    // turns null when it is deleted, while windows->panel() already returns the new one.
    QPointer<SuggestionsPanel> first = windows->panel();
    calls.clear();
    windows->showPronounce(notesSelection());
    // The old window's close action ran once: its tasks are cancelled and speech stops.
    EXPECT_EQ(calls.count("translate.cancelTasks"), 1);
    EXPECT_GE(synthesizer.stops, 1);
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->isLeaving());
    ASSERT_NE(windows->panel(), nullptr);
    EXPECT_NE(windows->panel(), first.data());
    EXPECT_EQ(windows->cardView()->objectName(), "pronounceView");
    EXPECT_EQ(layers.stack().size(), 1u);
    // The fading window goes after its fade.
    QTRY_VERIFY(!first);
    // Counted again after the deletion, because destroying the old panel must not run its close
    // action a second time.
    EXPECT_EQ(calls.count("translate.cancelTasks"), 1);
}

TEST_F(SelectionActionWindowsTest, AnotherOverlayClosesTheWindow)
{
    windows->showPronounce(notesSelection());
    // Taken as a baseline after opening, so that the check below counts just the stop caused by
    // closing.
    const int stops = synthesizer.stops;
    layers.push(Layers::Kind::inlineCard, {});
    EXPECT_EQ(windows->panel(), nullptr);
    EXPECT_EQ(synthesizer.stops, stops + 1);
}

// A window closes when the app brought forward is neither this app nor the window's target.
// Without a target there is nothing to be unrelated to, so even the third app leaves the window
// open.
TEST_F(SelectionActionWindowsTest, OnlyAnUnrelatedAppClosesTheWindow)
{
    const struct {
        const char* name;
        bool hasTarget;
        qint64 activated;
        bool closes;
    } cases[] = {
        {"this app", true, actionOwnPid, false},
        {"the target app", true, 501, false},
        {"a third app", true, 502, true},
        {"a third app without a target", false, 502, false},
    };
    for (const auto& c : cases) {
        // The previous case left another app in front, so each case has to start again from Notes.
        desk.bringForward(field);
        SelectionContext context = notesSelection();
        if (!c.hasTarget)
            context.element = AXElement();
        windows->showTranslate(context);
        ASSERT_NE(windows->panel(), nullptr) << c.name;
        // Created once the window is open and destroyed with the iteration, so each case sees the
        // log lines of its own app switch.
        LogCapture lines;
        calls.clear();
        desk.workspace.activateApplication(c.activated);
        EXPECT_EQ(windows->panel() == nullptr, c.closes) << c.name;
        EXPECT_EQ(lines.contains(QtInfoMsg, QStringLiteral("Action window closed: the user moved to an unrelated app")), c.closes)
            << c.name;
        EXPECT_EQ(calls.count("translate.cancelTasks"), c.closes ? 1 : 0) << c.name;
        // Closes the window in the cases that left it open. In the closing case it runs with no
        // window shown. The log was compared before this point, so the cancel it may add is not
        // counted.
        windows->dismiss();
    }
}

TEST_F(SelectionActionWindowsTest, AWindowClosedByOtherMeansRunsItsCloseActionOnce)
{
    windows->showTranslate(notesSelection());
    QPointer<SuggestionsPanel> panel = windows->panel();
    QCoreApplication::processEvents();
    // Closes the panel directly instead of through windows->dismiss(), so the owner has to notice
    // the close itself, drop its panel and leave the overlay stack.
    panel->close();
    EXPECT_EQ(windows->panel(), nullptr);
    EXPECT_TRUE(layers.stack().empty());
    EXPECT_EQ(calls.count("translate.cancelTasks"), 1);
    // Dismissing and switching to a third app are both reasons to close. With the window already
    // gone, neither may run the close action again, so the count stays at 1.
    windows->dismiss();
    desk.workspace.activateApplication(502);
    EXPECT_EQ(calls.count("translate.cancelTasks"), 1);
    QTRY_VERIFY(!panel);
}

// When a range was written, that range is selected on return: {4, 7} here. When nothing was
// written, the original selection {4, 3} comes back.
TEST_F(SelectionActionWindowsTest, AWrittenTranslationIsSelectedWhenTheFocusGoesBack)
{
    const struct {
        std::optional<AXRange> written;
        AXRange selected;
    } cases[] = {{AXRange{4, 7}, AXRange{4, 7}}, {std::nullopt, AXRange{4, 3}}};
    for (const auto& c : cases) {
        desk.bringForward(field);
        windows->showTranslate(notesSelection());
        // Moves the selection off both expected ranges, so the final check passes only if the
        // window set it.
        field.setSelection({0, 0});
        // The user moved the keyboard to the window (no app notice on X11 for our own window).
        desk.workspace.active.reset();
        calls.clear();
        // Calls the hook the way a card would on finishing. No text is written in this test; the
        // range alone decides what is selected.
        translateCards.hooks.onDone(c.written);
        EXPECT_EQ(windows->panel(), nullptr);
        EXPECT_EQ(calls, QStringList{"translate.cancelTasks"});
        EXPECT_EQ(frontPid(), 501);
        EXPECT_EQ(field.selection(), c.selected);
    }
}

TEST_F(SelectionActionWindowsTest, TheCardsActionsCloseReturnAndOpenSettings)
{
    windows->showPronounce(notesSelection());
    QObject* actions = cardActions();
    ASSERT_NE(actions, nullptr);
    field.setSelection({0, 0});
    desk.workspace.active.reset();
    QMetaObject::invokeMethod(actions, "returnToText");
    // Returning to the text hands over the focus and the selection but keeps the window open,
    // unlike opening settings below, which closes it.
    EXPECT_NE(windows->panel(), nullptr);
    EXPECT_EQ(frontPid(), 501);
    EXPECT_EQ(field.selection(), (AXRange{4, 3}));

    QMetaObject::invokeMethod(actions, "openSettings", Q_ARG(QString, QStringLiteral("general")));
    EXPECT_EQ(windows->panel(), nullptr);
    EXPECT_TRUE(calls.contains("openSettings general"));
}

// Ctrl+W closes the window whatever holds its keys, and gives them back to the text, as the
// card's own close does.
TEST_F(SelectionActionWindowsTest, CtrlWClosesTheWindowAndReturnsToTheText)
{
    windows->showPronounce(notesSelection());
    QPointer<SuggestionsPanel> panel = windows->panel();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->title(), "Pronounce");  // the card's name, for screen readers
    desk.workspace.active.reset();
    QKeyEvent press(QEvent::KeyPress, Qt::Key_W, Qt::ControlModifier);
    // sendEvent delivers at once and does not take ownership, so an event on the stack is fine. It
    // goes to the panel itself, so no item in the card needs the focus.
    QCoreApplication::sendEvent(panel, &press);
    EXPECT_EQ(windows->panel(), nullptr);
    EXPECT_EQ(frontPid(), 501);
}

TEST_F(SelectionActionWindowsTest, TheCantReadCardLeadsToWrite)
{
    windows->showTranslateEmpty(501, QRectF(300, 300, 1, 1));
    ASSERT_NE(windows->panel(), nullptr);
    EXPECT_EQ(windows->cardView()->objectName(), "translateCantRead");
    EXPECT_EQ(windows->targetProcessIdentifier(), 501);
    // The rectangle is one point high, so its bottom is at 301, and the gap of 8 gives 309.
    EXPECT_EQ(windows->panel()->position(), QPoint(300, 309));
    QMetaObject::invokeMethod(cardActions(), "openWrite");
    EXPECT_EQ(windows->panel(), nullptr);
    EXPECT_TRUE(calls.contains("showPasteToTranslate"));

    // Without an app in front the card acts on no app: nothing closes it but its actions.
    windows->showTranslateEmpty(std::nullopt, QRectF(300, 300, 1, 1));
    EXPECT_EQ(windows->targetProcessIdentifier(), std::nullopt);
    desk.workspace.activateApplication(502);
    ASSERT_NE(windows->panel(), nullptr);
    QMetaObject::invokeMethod(cardActions(), "close");
    EXPECT_EQ(windows->panel(), nullptr);
}

// Replacing needs a range: {4, 3} turns "cat" into "dog", while without one the write fails with
// illegalArgument and the text stays as it was. Inserting below works without a range and here
// adds a new line with the answer after the text.
TEST_F(SelectionActionWindowsTest, AskWritesItsAnswerWhereTheAskWasMade)
{
    using Write = InlineAskModel::Write;
    const struct {
        const char* name;
        std::optional<AXRange> range;
        Write how;
        WriteResult result;
        QString text;
    } cases[] = {
        {"replace at the range", AXRange{4, 3}, Write::replace, WriteResult::success(), QStringLiteral("Teh dog sat.")},
        {"replace without a range", std::nullopt, Write::replace, WriteResult::writeError(AXError::illegalArgument),
         QStringLiteral("Teh cat sat.")},
        {"insert below without a range", std::nullopt, Write::insertBelow, WriteResult::success(),
         QStringLiteral("Teh cat sat.\ndog")},
    };
    for (const auto& c : cases) {
        // Earlier cases change the text, so it is restored first; the selection is set after it
        // because it refers to positions in that text.
        field.setText(QStringLiteral("Teh cat sat."));
        field.setSelection({4, 3});
        desk.bringForward(field);
        StandInAskModel model(calls, QStringLiteral("cat"));
        windows->showAsk(&model, field.element(), c.range, QRectF(500, 400, 200, 20), QStringLiteral("org.example.Notes"));
        ASSERT_NE(windows->panel(), nullptr) << c.name;
        EXPECT_NE(windows->reading(), nullptr) << c.name;
        // The user turned to this app's window; the write brings Notes forward first.
        desk.workspace.activateApplication(actionOwnPid);
        const WriteResult result = runTask(model.write(c.how, QStringLiteral("dog")));
        EXPECT_EQ(result, c.result) << c.name;
        EXPECT_EQ(field.text(), c.text) << c.name;
        // Checked for the refused write too: Notes comes forward even when nothing can be written.
        EXPECT_EQ(frontPid(), 501) << c.name;
        // The model belongs to this iteration, so the window showing it is closed before the model
        // is destroyed.
        windows->dismiss();
    }
}

TEST_F(SelectionActionWindowsTest, AskWithoutARangeGoesBackToTheFieldsSelection)
{
    StandInAskModel model(calls, QStringLiteral("cat"));
    // With no range passed, the field's selection at opening is what the window keeps: {0, 3},
    // "Teh". Moving the caret to {12, 0}, the end of the 12 characters, must not change what is
    // restored on closing.
    field.setSelection({0, 3});
    windows->showAsk(&model, field.element(), std::nullopt, QRectF(500, 400, 200, 20), std::nullopt);
    field.setSelection({12, 0});
    calls.clear();
    Q_EMIT model.closeRequested();
    EXPECT_EQ(windows->panel(), nullptr);
    EXPECT_EQ(calls, (QStringList{"ask.cancelTask"}));
    EXPECT_EQ(field.selection(), (AXRange{0, 3}));
}

TEST_F(SelectionActionWindowsTest, AskingToSignInOrUpdateClosesTheWindowAndGoesOn)
{
    StandInAskModel model(calls, QStringLiteral("cat"));
    windows->showAsk(&model, field.element(), AXRange{4, 3}, QRectF(500, 400, 200, 20), std::nullopt);
    calls.clear();
    Q_EMIT model.signInRequested(true);
    EXPECT_EQ(windows->panel(), nullptr);
    // Comparing the whole list pins the order: the window's task is cancelled before settings open
    // and sign-in starts. The 1 is the true passed with the signal.
    EXPECT_EQ(calls, (QStringList{"ask.cancelTask", "openSettings account", "startSignIn 1"}));

    // The update cover's Update: the updater's check, whose outcome the app shows.
    windows->showAsk(&model, field.element(), AXRange{4, 3}, QRectF(500, 400, 200, 20), std::nullopt);
    calls.clear();
    Q_EMIT model.updateRequested();
    EXPECT_EQ(windows->panel(), nullptr);
    // The same model was shown in the window closed above. An exact list also proves that this
    // earlier window adds no entries of its own.
    EXPECT_EQ(calls, (QStringList{"ask.cancelTask", "checkForUpdates"}));
}

// Summarising starts by itself when the provider is known and no notice is waiting. Either
// condition failing holds back "chat.start", yet the window still opens.
TEST_F(SelectionActionWindowsTest, TheChatSummaryStartsOnlyWhenItMay)
{
    const struct {
        bool providerKnown;
        bool noticeWaiting;
        bool starts;
    } cases[] = {{true, false, true}, {false, false, false}, {true, true, false}};
    for (const auto& c : cases) {
        StandInChatSummaryModel model(calls);
        model.known = c.providerKnown;
        model.waiting = c.noticeWaiting;
        calls.clear();
        windows->showChatSummary(&model, field.element(), QRectF(500, 400, 200, 20));
        ASSERT_NE(windows->panel(), nullptr);
        EXPECT_TRUE(model.started);
        EXPECT_EQ(calls.contains("chat.start"), c.starts);
        ASSERT_NE(windows->reading(), nullptr);
        // The field passed in belongs to Notes, so this identifier cannot come from the field's
        // app.
        EXPECT_EQ(windows->reading()->bundleID(), "org.example.Chat");
        // The summary's ask models fit the window and sign in through it.
        const int stops = synthesizer.stops;
        Q_EMIT model.follow().signInRequested(false);
        EXPECT_EQ(windows->panel(), nullptr);
        EXPECT_EQ(calls.count("chat.close"), 1);
        EXPECT_TRUE(calls.contains("startSignIn 0"));
        EXPECT_GE(synthesizer.stops, stops + 1);
    }
}

// The chat summary card itself in the window: shown, it reads and summarises a chat the account
// agreed to; its close button closes the window once, and a read after that is dropped.
class ChatSummaryWindowTest : public SelectionActionWindowsTest {
protected:
    // Set in the constructor because SetUp copies the view into the windows' inputs; a change made
    // in a test body would come too late.
    ChatSummaryWindowTest() { chatSummaryView = {QStringLiteral("Parlavent"), QStringLiteral("ChatSummaryCardView")}; }

    // The summary of a chat of `count` messages, which the account agreed to summarise.
    std::unique_ptr<ChatSummaryCardModel> chatSummary(int count)
    {
        ChatSummaryCardModel::Services services{
            .backend = summaryBackend,
            .readChat = [this, count]() -> QCoro::Task<std::optional<ChatRead>> {
                // The lambda has no co_await, so once started it runs to its end without the event
                // loop. That lets a test count "read" straight after showing the window.
                calls << "read";
                QList<ChatMessage> messages;
                for (int i = 0; i < count; ++i)
                    messages << ChatMessage{QStringLiteral("Ann"), std::nullopt,
                                            QStringLiteral("Message number %1 of the chat, long enough to sum up.").arg(i)};
                co_return ChatRead(ChatSite::telegram, QStringLiteral("Crew"), messages, std::nullopt, true, false);
            },
        };
        // A plain pointer to a fixture member. The model is local to the test body, so it is
        // destroyed before the defaults it points to.
        services.defaults = &defaults;
        return std::make_unique<ChatSummaryCardModel>(QStringLiteral("Notes"), QStringLiteral("org.example.Notes"), services);
    }

    ScriptedSends sends;
    InMemoryDefaults defaults;
    CallLog agreements;
    // Holds on to agreements and sends by way of its constructor, so both must be declared above
    // it. Having its own log keeps the backend's entries out of calls.
    FakeChatSummaryBackend summaryBackend{agreements, sends};
};

TEST_F(ChatSummaryWindowTest, TheCardReadsTheChatAndClosesItsWindow)
{
    const std::unique_ptr<ChatSummaryCardModel> summary = chatSummary(5);
    ChatSummaryCardModel& model = *summary;
    windows->showChatSummary(&model, field.element(), QRectF(500, 400, 200, 20));
    ASSERT_NE(windows->panel(), nullptr);
    ASSERT_NE(windows->cardView(), nullptr);
    EXPECT_EQ(windows->cardView()->objectName(), "chatSummaryCard");
    EXPECT_EQ(calls.count("read"), 1);
    ASSERT_EQ(sends.calls.size(), 1u);
    // All five messages read go out in a single request.
    EXPECT_EQ(sends.last().request.conversation->messages.size(), 5);

    auto* close = windows->cardView()->findChild<QQuickItem*>(QStringLiteral("chatSummaryClose"));
    ASSERT_NE(close, nullptr);
    // Emits the button's signal by name, so the test depends neither on the button's position nor
    // on pointer events.
    QMetaObject::invokeMethod(close, "clicked");
    EXPECT_EQ(windows->panel(), nullptr);
    EXPECT_TRUE(model.isClosed());
    EXPECT_TRUE(layers.stack().empty());
}

// A long chat with its read messages open scrolls inside the card: the card stays within its
// panel's height and the follow-up field stays in view.
TEST_F(ChatSummaryWindowTest, ALongChatScrollsWithinThePanel)
{
    const std::unique_ptr<ChatSummaryCardModel> summary = chatSummary(60);
    ChatSummaryCardModel& model = *summary;
    windows->showChatSummary(&model, field.element(), QRectF(500, 400, 200, 20));
    ASSERT_NE(windows->cardView(), nullptr);
    model.setChatOpen(true);
    // Opening the messages changes the layout, and the panel then follows the card's new height.
    // One round can leave work posted for the next, so several are run before anything is
    // measured.
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();

    const double maxHeight = windows->reading()->maxHeight();
    ASSERT_GT(maxHeight, 0);
    QQuickItem* card = windows->cardView();
    EXPECT_LE(card->implicitHeight(), maxHeight);
    EXPECT_LE(windows->panel()->size().height(), maxHeight);
    auto* messages = card->findChild<QQuickItem*>(QStringLiteral("chatSummaryMessages"));
    ASSERT_NE(messages, nullptr);
    // Guards the premise of the test: if the 60 messages fitted the panel, the height checks above
    // would pass without any scrolling.
    EXPECT_GT(messages->height(), maxHeight) << "the messages alone outgrow the panel";
    auto* question = card->findChild<QQuickItem*>(QStringLiteral("chatSummaryQuestion"));
    ASSERT_NE(question, nullptr);
    // Maps the bottom edge of the question field into the card's coordinates, so nesting inside
    // other items does not matter; that edge must lie within the panel.
    EXPECT_LE(question->mapToItem(card, QPointF(0, question->height())).y(), windows->panel()->size().height());
}

}  // namespace
