#include "inline/inline_assistant.h"

#include "capture/write_activity.h"
#include "inline/stored_inline_settings.h"
#include "support/common/log_capture.h"
#include "support/inline/assistant_fixture.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {

TEST(InlineAssistant, followsTheFocusedEditorAndEndsTheSessionWhenFocusLeaves)
{
    AssistantFixture f;
    f.assistant->start();
    f.settle();
    ASSERT_TRUE(f.assistant->target());
    ASSERT_NE(f.assistant->session(), nullptr);
    EXPECT_EQ(f.assistant->session()->element(), f.field.element());
    EXPECT_EQ(f.assistant->probe().tier, 1);
    EXPECT_DOUBLE_EQ(f.desktop.messagingTimeout(f.field.element()), InlineAssistant::messagingTimeout);

    EditorSession* first = f.assistant->session();
    f.desktop.focus(f.field);
    f.deliver();
    EXPECT_EQ(f.assistant->session(), first) << "focus back in the same editor changes nothing";

    auto& button = f.desktop.addElement(f.window, AXRole::button, {120, 500, 60, 20});
    f.desktop.focus(button);
    f.deliver();
    EXPECT_EQ(f.assistant->session(), nullptr);

    // Focus on the window itself reads the focused element afresh.
    f.desktop.focus(f.field);
    f.desktop.post(f.window, AXNotification::focusedUIElementChanged);
    f.deliver();
    ASSERT_NE(f.assistant->session(), nullptr);
    EXPECT_EQ(f.assistant->session()->element(), f.field.element());
}

// Focus named on a window is searched without waiting where the port can: the editor is followed
// once the answer comes, and an answer overtaken by a later focus event is let go.
TEST(InlineAssistant, theFocusSearchedWithoutWaitingIsFollowedWhenItAnswersUnlessFocusMovedOn)
{
    AssistantFixture f;
    f.assistant->start();
    f.settle();
    ASSERT_NE(f.assistant->session(), nullptr);
    f.desktop.askWithoutWaiting(true);
    auto& button = f.desktop.addElement(f.window, AXRole::button, {120, 500, 60, 20});
    f.desktop.focus(button);
    f.deliver();
    ASSERT_EQ(f.assistant->session(), nullptr);

    f.desktop.focusUntold(f.field);
    f.desktop.post(f.window, AXNotification::focusedUIElementChanged);
    f.deliver();
    EXPECT_EQ(f.assistant->session(), nullptr) << "nothing is followed before the search answers";
    ASSERT_GT(f.desktop.questionsOut(), 0U);
    f.desktop.answerQuestions();
    f.settle();
    ASSERT_NE(f.assistant->session(), nullptr);
    EXPECT_EQ(f.assistant->session()->element(), f.field.element());

    // Asked again, then the button is named: the search's answer (the field, by then focused again)
    // is older than the event and changes nothing.
    f.desktop.post(f.window, AXNotification::focusedUIElementChanged);
    f.deliver();
    f.desktop.focus(button);
    f.deliver();
    ASSERT_EQ(f.assistant->session(), nullptr);
    f.desktop.focusUntold(f.field);
    f.desktop.answerQuestions();
    f.settle();
    EXPECT_EQ(f.assistant->session(), nullptr);
}

// LibreOffice Writer makes each paragraph an object of its own and names the document around the
// focused paragraph as focused too while the user types on in the paragraph: the session stays; a
// focus that really moves ends it.
TEST(InlineAssistant, aWordProcessorsParagraphsAreFollowedAsTheUserTypesInThem)
{
    AssistantFixture f;
    f.assistant->start();
    f.settle();
    EditorSession* session = f.assistant->session();
    ASSERT_NE(session, nullptr);
    auto& document = f.desktop.addElement(f.window, AXRole::group, {100, 120, 800, 560});
    f.desktop.post(document, AXNotification::focusedUIElementChanged);
    f.deliver();
    EXPECT_EQ(f.assistant->session(), session);
    f.desktop.focus(document);
    f.deliver();
    EXPECT_EQ(f.assistant->session(), nullptr);

    // The next paragraph takes the keys before it is named focused: its typing moves the session
    // there, and what was typed is checked.
    auto& next = f.desktop.addTextArea(document, QString(), {110, 180, 700, 20});
    f.desktop.focusUntold(next);
    next.setText(u"A grey day."_qs).setSelection({11, 0});
    f.deliver();
    ASSERT_NE(f.assistant->session(), nullptr);
    EXPECT_EQ(f.assistant->session()->element(), next.element());
    EXPECT_TRUE(f.assistant->session()->baseline().isEmpty());
    f.clock.advance(1s);
    ASSERT_EQ(f.sent.size(), 1u);
    EXPECT_EQ(f.sent[0].text, u"A grey day."_qs);
    // Text that changes where the user does not type (a label) moves nothing.
    auto& label = f.desktop.addTextField(f.window, u"Line 1"_qs, {110, 660, 100, 20});
    label.setText(u"Line 2"_qs);
    f.deliver();
    EXPECT_EQ(f.assistant->session()->element(), next.element());
}

// Gecko deactivates its window for the moment a key of ours is grabbed and activates it again
// within milliseconds: focus that comes back to the same field at once changes nothing; focus
// that stays nowhere ends the session a moment later.
TEST(InlineAssistant, aFocusThatComesBackToTheFieldAtOnceIsNoFocusChange)
{
    AssistantFixture f;
    f.assistant->start();
    f.settle();
    EditorSession* session = f.assistant->session();
    ASSERT_NE(session, nullptr);
    const auto blink = [&f] {
        f.desktop.focusUntold(f.app);
        f.desktop.post(f.window, AXNotification::focusedUIElementChanged);
        f.deliver();
    };
    blink();
    f.desktop.focus(f.field);
    f.deliver();
    f.clock.advance(1s);
    f.deliver();
    EXPECT_EQ(f.assistant->session(), session);

    blink();
    EXPECT_EQ(f.assistant->session(), session) << "not yet";
    f.clock.advance(InlineAssistant::focusBlink);
    f.deliver();
    EXPECT_EQ(f.assistant->session(), nullptr);
}

// An editor that loads a file into a field it has not named focused yet sends a text change
// before any session: that is no typing. The file's paragraphs are already there and only what
// the user types is checked; the attach line counts the paragraphs that stay unchecked.
TEST(InlineAssistant, aFileLoadedBeforeTheSessionIsNotTakenForTyping)
{
    AssistantFixture f;
    f.assistant->start();
    f.settle();
    auto& button = f.desktop.addElement(f.window, AXRole::button, {120, 500, 60, 20});
    f.desktop.focus(button);
    f.deliver();
    ASSERT_EQ(f.assistant->session(), nullptr);
    f.clock.advance(2s);  // no quick refocus: the field is no editor rebuilt

    LogCapture log;
    f.desktop.focusUntold(f.field);
    f.field.setSelection({0, 0});
    f.field.setText(u"Teh first line.\nTeh second line."_qs);
    f.deliver();
    ASSERT_NE(f.assistant->session(), nullptr);
    EXPECT_EQ(f.assistant->session()->baseline().size(), 2);
    EXPECT_TRUE(log.contains(QtInfoMsg, u"Editor attached: 32 units, 2 paragraphs already there"_qs));
    f.clock.advance(2s);
    f.deliver();
    EXPECT_TRUE(f.sent.empty());

    f.field.setText(u"Teh first line.\nTeh second line.\nA thrid"_qs).setSelection({40, 0});
    f.deliver();
    f.clock.advance(2s);
    f.deliver();
    ASSERT_EQ(f.sent.size(), 1u);
    EXPECT_EQ(f.sent[0].text, u"A thrid"_qs);
}

// Our own write waits on the event loop while the app takes it in: meanwhile nothing of the app
// is read (the reads would stall the write and see the text half written), and once the write is
// over the assistant catches up with what came in between.
TEST(InlineAssistant, readsNothingOfTheAppWhileOurOwnWriteIsUnderWayAndCatchesUpAfter)
{
    AssistantFixture f;
    f.assistant->start();
    f.settle();
    ASSERT_NE(f.assistant->session(), nullptr);

    // The field changes under a write: the session keeps the text it had.
    auto write = std::make_optional<WriteActivity::Scope>(&f.writes);
    f.desktop.clearReads();
    f.field.setText(u"Hello there, friend."_qs);
    f.desktop.post(f.field, AXNotification::valueChanged);
    f.deliver();
    f.clock.advance(2s);
    f.deliver();
    EXPECT_EQ(f.desktop.reads(f.field), QStringList());
    EXPECT_EQ(f.assistant->session()->text(), u"Hello there."_qs);
    write.reset();
    f.deliver();
    EXPECT_EQ(f.assistant->session()->text(), u"Hello there, friend."_qs);

    // The app comes back to the front (the popup hands the keyboard back) as the write begins.
    f.workspace.active = f.workspace.launch({777, u"org.example.Other"_qs, u"Other"_qs, {}});
    Q_EMIT f.workspace.activeWindowChanged();
    ASSERT_EQ(f.assistant->session(), nullptr);
    write.emplace(&f.writes);
    f.desktop.clearReads();
    f.workspace.active = f.workspace.windowList[0].id;
    Q_EMIT f.workspace.activeWindowChanged();
    f.deliver();
    EXPECT_EQ(f.desktop.reads(f.field), QStringList());
    EXPECT_EQ(f.assistant->session(), nullptr);
    write.reset();
    f.deliver();
    ASSERT_NE(f.assistant->session(), nullptr);
    EXPECT_EQ(f.assistant->session()->element(), f.field.element());
}

// A write that begins while the field is being probed (its first reads done, the rest due in the
// next turns) holds the probe, which starts again once the write is over.
TEST(InlineAssistant, aProbeHeldByOurOwnWriteStartsAgainAfterIt)
{
    AssistantFixture f;
    f.assistant->start();
    f.settle();
    ASSERT_NE(f.assistant->session(), nullptr);
    f.workspace.active = f.workspace.launch({777, u"org.example.Other"_qs, u"Other"_qs, {}});
    Q_EMIT f.workspace.activeWindowChanged();
    ASSERT_EQ(f.assistant->session(), nullptr);
    f.desktop.clearReads();
    f.workspace.active = f.workspace.windowList[0].id;
    Q_EMIT f.workspace.activeWindowChanged();
    for (int turn = 0; turn < 8 && f.desktop.reads(f.field).isEmpty(); ++turn)
        QCoreApplication::processEvents();
    ASSERT_FALSE(f.desktop.reads(f.field).isEmpty());
    ASSERT_EQ(f.assistant->session(), nullptr);
    auto write = std::make_optional<WriteActivity::Scope>(&f.writes);
    f.deliver();
    EXPECT_EQ(f.assistant->session(), nullptr);
    write.reset();
    f.deliver();
    ASSERT_NE(f.assistant->session(), nullptr);
    EXPECT_EQ(f.assistant->session()->element(), f.field.element());
}

// Editable text that is no field (a document of paragraphs whose caret lies in none) is said once
// while it keeps the focus; other elements that are no editor are not.
TEST(InlineAssistant, anEditableDocumentThatIsNoFieldIsLoggedOnce)
{
    AssistantFixture f;
    f.assistant->start();
    auto& document = f.desktop.addElement(f.window, AXRole::webArea, {0, 0, 400, 300});
    document.setSettable(AXAttribute::value, true);
    auto& button = f.desktop.addElement(f.window, AXRole::button, {120, 500, 60, 20});
    button.setSettable(AXAttribute::value, true);
    LogCapture log;
    const auto said = [&] {
        return std::count_if(log.lines.begin(), log.lines.end(),
                             [](const LoggedLine& line) { return line.message.startsWith(u"Not following the focused"_qs); });
    };
    for (SimulatedElement* focused : {&document, &document, &button}) {
        f.desktop.focus(*focused);
        f.deliver();
    }
    EXPECT_EQ(f.assistant->session(), nullptr);
    EXPECT_EQ(said(), 1);
    EXPECT_TRUE(log.contains(QtInfoMsg, u"Not following the focused AXWebArea in org.example.Notes: editable, but not a text field"_qs));
}

TEST(InlineAssistant, appsThatMayNotBeFollowedAreNot)
{
    struct Case {
        const char* name;
        std::function<void(AssistantFixture&)> arrange;
        QString logged;  // why, where the app's kind tells
    };
    const QString notFollowed = u"Not following org.example.Notes: "_qs;
    const std::vector<Case> cases{
        {"terminal", [](auto& f) { f.workspace.applications[0].categories = QStringList{u"TerminalEmulator"_qs}; },
         notFollowed + u"a terminal"_qs},
        {"IDE", [](auto& f) { f.workspace.applications[0].categories = QStringList{u"Development"_qs, u"IDE"_qs}; },
         notFollowed + u"a code editor"_qs},
        {"password manager", [](auto& f) { f.workspace.applications[0].bundleIdentifier = u"org.keepassxc.KeePassXC"_qs; },
         u"Not following org.keepassxc.KeePassXC: a password manager"_qs},
        {"finance", [](auto& f) { f.workspace.applications[0].categories = QStringList{u"Finance"_qs}; },
         notFollowed + u"a banking app"_qs},
        {"this app", [](auto& f) { f.workspace.applications[0].processIdentifier = 42; }, {}},
        {"no desktop entry", [](auto& f) { f.workspace.applications[0].bundleIdentifier.clear(); }, {}},
        {"no AI source", [](auto& f) { f.source = false; }, {}},
        {"accessibility off", [](auto& f) { f.accessibilitySwitch.enabled = false; }, {}},
        {"auto-check off", [](auto& f) { f.settings.on = false; }, {}},
        {"app turned off", [](auto& f) { f.settings.appsOff = QStringList{u"org.example.Notes"_qs}; }, {}},
        {"handles web pages", [](auto& f) { f.workspace.bundles[501].handlesWeb = true; },
         notFollowed + u"it opens web pages"_qs},
    };
    for (const Case& c : cases) {
        AssistantFixture f;
        c.arrange(f);
        LogCapture log;
        f.assistant->start();
        f.settle();
        f.assistant->appActivated();
        EXPECT_FALSE(f.assistant->target()) << c.name;
        EXPECT_EQ(f.assistant->session(), nullptr) << c.name;
        EXPECT_EQ(f.accessibilitySwitch.requests, 0) << c.name;
        const auto count = std::count_if(log.lines.begin(), log.lines.end(),
                                         [](const LoggedLine& line) { return line.message.startsWith(u"Not following"_qs); });
        if (c.logged.isEmpty()) {
            EXPECT_EQ(count, 0) << c.name;
        } else {
            // Said once while the app stays in front.
            EXPECT_TRUE(log.contains(QtInfoMsg, c.logged)) << c.name;
            EXPECT_EQ(count, 1) << c.name;
        }
    }
}

// Evolution is followed (its other fields are checked), but its composer's text never offers an
// editor: said once each time it comes to the front.
TEST(InlineAssistant, evolutionsComposerIsSaidOnceWhenItComesToTheFront)
{
    AssistantFixture f;
    f.workspace.applications[0].bundleIdentifier = u"org.gnome.Evolution"_qs;
    LogCapture log;
    f.assistant->start();
    f.settle();
    f.assistant->appActivated();
    Q_EMIT f.workspace.activeWindowChanged();
    f.settle();
    EXPECT_TRUE(f.assistant->target());
    const auto said = std::count_if(log.lines.begin(), log.lines.end(), [](const LoggedLine& line) {
        return line.message == u"Following org.gnome.Evolution, but not its composer: its text offers no editable text"_qs;
    });
    EXPECT_EQ(said, 1);
}

TEST(InlineAssistant, anotherAppInFrontOrAPauseEndsFollowingAndAnEndedPauseIsNoticed)
{
    AssistantFixture f;
    f.assistant->start();
    f.settle();
    ASSERT_NE(f.assistant->session(), nullptr);

    f.workspace.active = f.workspace.launch({777, u"org.example.Other"_qs, u"Other"_qs, {}});
    Q_EMIT f.workspace.activeWindowChanged();
    ASSERT_TRUE(f.assistant->target());
    EXPECT_EQ(f.assistant->target()->app.processIdentifier, 777);
    EXPECT_EQ(f.assistant->session(), nullptr);

    f.workspace.active = f.workspace.windowList[0].id;
    Q_EMIT f.workspace.activeWindowChanged();
    f.settle();
    ASSERT_NE(f.assistant->session(), nullptr);
    EXPECT_TRUE(f.workspace.watchedProcesses.contains(501));
    Q_EMIT f.workspace.applicationTerminated(777);
    EXPECT_NE(f.assistant->session(), nullptr) << "another app ended";
    Q_EMIT f.workspace.applicationTerminated(501);
    EXPECT_FALSE(f.assistant->target()) << "the followed app ended";
    Q_EMIT f.workspace.activeWindowChanged();
    f.settle();
    ASSERT_NE(f.assistant->session(), nullptr);

    f.settings.pauseForAnHour(f.clock.now());
    EXPECT_FALSE(f.assistant->target());
    f.clock.advance(3600s);
    EXPECT_FALSE(f.assistant->target());
    f.clock.advance(499ms);
    EXPECT_FALSE(f.assistant->target());
    f.clock.advance(1ms);
    EXPECT_TRUE(f.assistant->target()) << "noticed 0.5 s after the pause's end";
    f.settle();
    EXPECT_NE(f.assistant->session(), nullptr);
}

TEST(InlineAssistant, anAppTurnedOffForAnHourIsFollowedAgainHalfASecondAfterIt)
{
    AssistantFixture f(true);
    f.storedSettings.turnOff(u"org.example.Notes"_qs, u"Notes"_qs, true, f.clock.now());
    f.assistant->start();
    f.settle();
    EXPECT_FALSE(f.assistant->target());
    f.clock.advance(3600s + 499ms);
    EXPECT_FALSE(f.assistant->target());
    f.clock.advance(1ms);
    EXPECT_TRUE(f.assistant->target());
    EXPECT_TRUE(f.storedSettings.appsOff().empty()) << "the ended switch-off is dropped";
}

TEST(InlineAssistant, aWebEngineAppOrAKnownMessagingAppGetsItsWebContentTree)
{
    struct Case {
        const char* name;
        QString id;
        bool embedsEngine;
        bool asked;
    };
    for (const Case& c : {Case{"plain app", u"org.example.Notes"_qs, false, false},
                          Case{"web engine beside its program", u"org.example.Notes"_qs, true, true},
                          Case{"Flatpak Slack", u"com.slack.Slack"_qs, false, true}}) {
        AssistantFixture f;
        f.workspace.applications[0].bundleIdentifier = c.id;
        f.workspace.bundles[501].isChromium = c.embedsEngine;
        f.assistant->start();
        f.settle();
        ASSERT_TRUE(f.assistant->target()) << c.name;
        EXPECT_EQ(f.assistant->target()->isChromium, c.asked) << c.name;
    }
}

TEST(InlineAssistant, withPredictionsAloneTheAppIsFollowedButNotChecked)
{
    AssistantFixture f;
    f.settings.on = false;
    f.settings.predictions = true;
    f.ownKey = true;
    f.assistant->start();
    f.settle();
    ASSERT_NE(f.assistant->session(), nullptr);
    EXPECT_FALSE(f.assistant->session()->marksRun());
    EXPECT_TRUE(f.settings.ownKeyInUse()) << "the source check tells which prediction switch applies";
    f.ownKey = std::nullopt;
    Q_EMIT f.workspace.activeWindowChanged();
    EXPECT_TRUE(f.settings.ownKeyInUse()) << "an unreadable selection changes nothing";
}

TEST(InlineAssistant, aFocusObserverThatCannotBeAddedIsRetriedSixTimesThenReportedAndTriedMoreSlowly)
{
    // The first add and then each retry 0.5 s apart: two failures, or all seven (the app joins the
    // accessibility bus late: the next, slower try takes).
    for (const int failures : {2, 7}) {
        AssistantFixture f;
        auto& button = f.desktop.addElement(f.window, AXRole::button, {120, 500, 60, 20});
        f.desktop.focus(button);
        f.desktop.failNotificationRegistration(AXError::cannotComplete, failures);
        f.assistant->start();
        f.settle();
        ASSERT_TRUE(f.assistant->target()) << "following goes on while the observer is retried";
        f.desktop.focus(f.field);  // unheard while nothing observes the focus
        for (int retry = 0; retry < InlineAssistant::focusRetries; ++retry)
            f.clock.advance(500ms);
        f.settle();
        if (failures == 2) {
            EXPECT_TRUE(f.reports.empty());
            EXPECT_NE(f.assistant->session(), nullptr) << "the retry that succeeds decides on the focus";
        } else {
            EXPECT_EQ(f.assistant->session(), nullptr);
            ASSERT_EQ(f.reports.size(), 1u);
            EXPECT_EQ(f.reports[0].failure, InlineDemotion::cannotObserve);
            EXPECT_EQ(f.reports[0].tier1, 3000ms);
            EXPECT_EQ(f.assistant->probe().failure, InlineDemotion::cannotObserve);
            f.clock.advance(InlineAssistant::lateFocusRetryEvery);
            f.settle();
            EXPECT_NE(f.assistant->session(), nullptr);
            EXPECT_FALSE(f.assistant->probe().failure);
            EXPECT_EQ(f.reports.size(), 1u);
        }
    }
}

// An editor started just now shows its window before it joins the accessibility bus: every retry
// looks the app up again, and its arrival on the bus ends the wait at once, also after the quick
// retries gave up.
TEST(InlineAssistant, anAppThatJoinsTheBusLateIsFollowedOnceItArrives)
{
    struct Case {
        std::chrono::milliseconds joins;
        bool told;
    };
    for (const Case& row : {Case{1200ms, true}, Case{1200ms, false}, Case{10s, true}}) {
        AssistantFixture f;
        f.desktop.leaveBus(f.notes.processIdentifier);
        f.assistant->start();
        f.settle();
        ASSERT_TRUE(f.assistant->target());
        f.clock.advance(row.joins);
        EXPECT_EQ(f.assistant->session(), nullptr);
        f.desktop.joinBus(f.notes.processIdentifier, row.told);
        f.deliver();
        if (!row.told) {
            EXPECT_EQ(f.assistant->session(), nullptr) << "found by the next retry";
            f.clock.advance(InlineAssistant::focusRetryEvery);
            f.settle();
        }
        ASSERT_NE(f.assistant->session(), nullptr) << row.joins.count() << " " << row.told;
        EXPECT_EQ(f.assistant->session()->element(), f.field.element());
        EXPECT_FALSE(f.assistant->probe().failure);
        // Focus changes are heard from now on.
        auto& button = f.desktop.addElement(f.window, AXRole::button, {120, 500, 60, 20});
        f.desktop.focus(button);
        f.deliver();
        EXPECT_EQ(f.assistant->session(), nullptr);
    }
}

TEST(InlineAssistant, aTier1FailureIsRecordedOnlyUntilTheAppPassed)
{
    AssistantFixture f;
    f.field.setSettable(AXAttribute::selectedText, false).setSettable(AXAttribute::value, false);
    f.assistant->start();
    f.settle();
    EXPECT_EQ(f.assistant->session(), nullptr);
    ASSERT_EQ(f.reports.size(), 1u);
    EXPECT_EQ(f.reports[0].failure, InlineDemotion::cannotWrite);
    EXPECT_FALSE(f.records.passedBefore(u"org.example.Notes"_qs, u"?"_qs));
    EXPECT_EQ(f.assistant->probe().failure, InlineDemotion::cannotWrite);

    // Typing on in the field that failed is no new focus: it is not probed (nor reported) per key.
    f.field.setText(u"A grey day."_qs);
    f.deliver();
    f.field.setText(u"A grey day!"_qs);
    f.deliver();
    EXPECT_EQ(f.reports.size(), 1u);
    // A focus that really comes back probes it again.
    auto& button = f.desktop.addElement(f.window, AXRole::button, {120, 500, 60, 20});
    f.desktop.focus(button);
    f.deliver();
    f.desktop.focus(f.field);
    f.deliver();
    EXPECT_EQ(f.reports.size(), 2u);
}

// An app busy past the reads' timeout (a word processor opening a document) fails the probe for
// no fault of its field: nothing is recorded against it, and its next keys probe it again.
TEST(InlineAssistant, aProbeOfAnAppThatIsNotAnsweringIsPutOff)
{
    AssistantFixture f;
    auto& button = f.desktop.addElement(f.window, AXRole::button, {120, 500, 60, 20});
    f.desktop.focus(button);
    f.assistant->start();
    f.settle();
    EXPECT_EQ(f.assistant->session(), nullptr);
    f.desktop.holdBackAfterHangs(true);
    f.window.hang();  // the walk up from the field runs out of time there
    f.desktop.focus(f.field);
    f.deliver();
    EXPECT_EQ(f.assistant->session(), nullptr);
    EXPECT_TRUE(f.reports.empty());
    EXPECT_FALSE(f.assistant->probe().failure);

    f.window.hang(false);
    f.desktop.holdBack(501, false);
    f.field.setText(u"A grey day."_qs);
    f.deliver();
    ASSERT_NE(f.assistant->session(), nullptr);
    EXPECT_EQ(f.assistant->session()->element(), f.field.element());
}

// A key the user types between two reads of the probe (straight after a switch back to the app)
// says nothing of the field: it is probed again shortly, a few times; a field whose count stays
// wrong is refused at once.
TEST(InlineAssistant, textThatChangesDuringTheProbeIsProbedAgainAndAFieldThatMiscountsIsNot)
{
    const auto typeOnRead = [](SimulatedElement& field, auto& self) -> void {
        field.beforeRead(AXAttribute::numberOfCharacters, [&field, &self] {
            field.setText(field.text() + u"!"_qs);
            self(field, self);
        });
    };
    struct Case {
        const char* name;
        int keysDuringReads;  // -1: every read
        std::optional<InlineDemotion> failure;
    };
    for (const Case& c : {Case{"one key", 1, std::nullopt}, Case{"keys on every read", -1, InlineDemotion::cannotRead},
                          Case{"a wrong count", 0, InlineDemotion::cannotRead}}) {
        AssistantFixture f;
        auto& button = f.desktop.addElement(f.window, AXRole::button, {120, 500, 60, 20});
        f.desktop.focus(button);
        f.assistant->start();
        f.settle();
        if (c.keysDuringReads == 1)
            f.field.beforeRead(AXAttribute::numberOfCharacters, [&f] { f.field.setText(u"Hello there. A"_qs); });
        else if (c.keysDuringReads < 0)
            typeOnRead(f.field, typeOnRead);
        else
            f.field.set(AXAttribute::numberOfCharacters, 99);
        f.desktop.focus(f.field);
        f.deliver();
        for (int wait = 0; wait < 10; ++wait) {
            f.clock.advance(1s);
            f.settle();
        }
        EXPECT_EQ(f.assistant->session() != nullptr, !c.failure) << c.name;
        EXPECT_EQ(f.assistant->probe().failure, c.failure) << c.name;
        EXPECT_EQ(f.reports.size(), c.failure ? 1u : 0u) << c.name;
    }
}

// The same for the lines' places: a busy app's reads that run out of time give no verdict.
TEST(InlineAssistant, aLineGeometryTestOfAnAppThatIsNotAnsweringIsPutOff)
{
    AssistantFixture f;
    f.assistant->start();
    f.settle();
    ASSERT_NE(f.assistant->session(), nullptr);
    f.field.setText(u"A grey day."_qs);
    f.deliver();
    f.desktop.holdBackAfterHangs(true);
    f.field.hang();
    f.clock.advance(1s);
    f.deliver();
    ASSERT_NE(f.assistant->session(), nullptr);
    EXPECT_TRUE(f.reports.empty());

    // Once it answers, the pass that waited runs.
    f.field.hang(false);
    f.desktop.holdBack(501, false);
    f.clock.advance(EditorSession::refreshEvery);
    f.clock.advance(2s);
    f.deliver();
    ASSERT_NE(f.assistant->session(), nullptr);
    EXPECT_EQ(f.assistant->session()->geometry().route(), EditorGeometry::Route::ranges);
    EXPECT_EQ(f.sent.size(), 1u);
}

TEST(InlineAssistant, tier2FailureGivesUpTheAppForThisLaunchUnlessItPassedBefore)
{
    for (const bool passedBefore : {false, true}) {
        AssistantFixture f;
        if (passedBefore)
            f.records.record(u"org.example.Notes"_qs, u"?"_qs, std::nullopt, std::nullopt);
        f.assistant->start();
        f.settle();
        ASSERT_NE(f.assistant->session(), nullptr);
        Q_EMIT f.assistant->session()->demoted(20ms);
        f.deliver();
        EXPECT_EQ(f.assistant->session(), nullptr);
        ASSERT_EQ(f.reports.size(), 1u);
        EXPECT_EQ(f.reports[0].failure, InlineDemotion::noLineGeometry);
        EXPECT_EQ(f.reports[0].tier2, 20ms);

        // The failed field is given up either way; another field only when the app never passed.
        f.desktop.focus(f.field);
        f.deliver();
        EXPECT_EQ(f.assistant->session(), nullptr);
        auto& other = f.desktop.addTextArea(f.window, u"Other text."_qs, {110, 500, 500, 60});
        f.desktop.focus(other);
        f.deliver();
        EXPECT_EQ(f.assistant->session() != nullptr, passedBefore);
    }
}

TEST(InlineAssistant, tier2SuccessRecordsThePass)
{
    AssistantFixture f;
    f.workspace.bundles[501] = {.version = u"2.1"_qs, .launchDate = f.clock.now(), .isChromium = false, .handlesWeb = false};
    f.assistant->start();
    f.settle();
    ASSERT_NE(f.assistant->session(), nullptr);
    Q_EMIT f.assistant->session()->supported(EditorGeometry::Route::ranges, 12ms);
    EXPECT_EQ(f.assistant->probe().tier, 2);
    EXPECT_TRUE(f.records.passedBefore(u"org.example.Notes"_qs, u"2.1"_qs)) << "at the version of the app's package";
    ASSERT_EQ(f.reports.size(), 1u);
    EXPECT_EQ(f.reports[0].route, EditorGeometry::Route::ranges);
    EXPECT_FALSE(f.reports[0].failure);
}

TEST(InlineAssistant, aMovedWindowMakesTheSessionReadItsPlacesAgain)
{
    AssistantFixture f;
    f.assistant->start();
    f.settle();
    ASSERT_NE(f.assistant->session(), nullptr);
    EditorGeometry& geometry = f.assistant->session()->geometry();
    const auto before = geometry.frame();
    ASSERT_TRUE(before);
    f.window.setFrame({140, 130, 800, 600});
    f.field.setFrame(before->translated(40, 30));
    EXPECT_EQ(geometry.frame(), before);  // nothing told of the move yet
    f.desktop.post(f.window, AXNotification::windowMoved);
    f.deliver();
    EXPECT_EQ(geometry.frame(), before->translated(40, 30));
}

TEST(InlineAssistant, aQuickRefocusHandsOnTheOldText)
{
    for (const auto& [wait, handedOn] : {std::pair{1499ms, true}, std::pair{1500ms, false}}) {
        AssistantFixture f;
        f.assistant->start();
        f.settle();
        f.assistant->endSession();
        f.field.setText(u"Hello there.\n\nA new paragraph."_qs);
        f.clock.advance(wait);
        f.assistant->focusChanged();
        f.settle();
        ASSERT_NE(f.assistant->session(), nullptr);
        EXPECT_EQ(f.assistant->session()->baseline().contains(u"A new paragraph."_qs), !handedOn) << wait.count();
    }
}

}  // namespace

// The probe, the attach and the first geometry reads each take a turn of the event loop (a slow
// app holds the main thread for one at a time): focus that moves on meanwhile ends the steps, and
// a return to the editor does not walk its ancestors again.
TEST(InlineAssistant, focusThatMovesOnBetweenTheStepsWinsAndAReturnSkipsTheAncestorWalk)
{
    AssistantFixture f;
    auto& button = f.desktop.addElement(f.window, AXRole::button, {120, 500, 60, 20});
    EXPECT_FALSE(f.desktop.reads(f.window).contains(AXAttribute::role));
    f.assistant->start();
    EXPECT_TRUE(f.desktop.reads(f.window).isEmpty()) << "the ancestors are read in a later turn";
    f.desktop.focus(button);
    f.deliver();
    EXPECT_EQ(f.assistant->session(), nullptr) << "the field's steps ended with its focus";

    f.desktop.focus(f.field);
    f.deliver();
    ASSERT_NE(f.assistant->session(), nullptr);
    EXPECT_TRUE(f.desktop.reads(f.window).contains(AXAttribute::role));

    f.desktop.focus(button);
    f.deliver();
    ASSERT_EQ(f.assistant->session(), nullptr);
    f.desktop.clearReads();
    f.desktop.focus(f.field);
    f.deliver();
    ASSERT_NE(f.assistant->session(), nullptr);
    EXPECT_FALSE(f.desktop.reads(f.window).contains(AXAttribute::role)) << f.desktop.reads(f.window).join(u' ').toStdString();
}
