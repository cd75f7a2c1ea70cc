/*
 * Presses shortcuts on a router whose app, clipboard, keyboard and clock are all simulated, and
 * checks what the user would see. A test sets the selection, calls the router, and compares one
 * shared log, so the order of calls counts: the open windows close first, then a check, the setup
 * guide, Write or a Translate popup follows. When Translate finds nothing to read, the router
 * returns nothing at once and goes on with a copy. That result comes later, through the press
 * targets, once the manual clock has moved.
 */
#include "capture/hotkey_press_router.h"

#include "capture/accessibility_onboarding.h"
#include "capture/accessibility_trust.h"
#include "capture/copy_to_read.h"
#include "support/capture/front_app_desk.h"
#include "support/capture/recording_press_targets.h"
#include "support/common/call_log.h"
#include "support/common/log_capture.h"
#include "support/common/manual_clock.h"
#include "support/platform/simulated_accessibility_switch.h"
#include "support/platform/simulated_key_poster.h"
#include "support/platform/simulated_pasteboard.h"
#include "support/platform/simulated_secure_event_input.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {

// Differs from the 501 of the simulated app, so that app never counts as the router's own process.
constexpr qint64 routerAppPid = 42;

// Trust that answers from a list, one answer a test, then the last one for good.
class ScriptedTrust final : public AccessibilityTrust {
public:
    // Asking uses up an answer, which is why the list is mutable under a const method. With {true,
    // false} the first call gives true and each later one false. The list must hold at least one
    // answer, since front() on an empty vector is undefined.
    bool isGranted() const override
    {
        const bool answer = answers.front();
        if (answers.size() > 1)
            answers.erase(answers.begin());
        return answer;
    }
    mutable std::vector<bool> answers{true};
};

class PressRouterTest : public ::testing::Test {
protected:
    FrontAppDesk desk;
    ScriptedTrust trust;
    SimulatedPasteboard pasteboard;
    SimulatedKeyPoster keys;
    SimulatedSecureEventInput secureInput;
    ManualClock clock;
    // The copy step is built from the fakes above it, and the router further down from this step
    // and the targets, so the declaration order has to stay.
    CopyToRead copy{pasteboard, keys, desk.workspace, secureInput, clock, routerAppPid};
    CallLog log;
    RecordingPressTargets targets{log};
    std::optional<SelectionContext>& ownSelection = targets.ownSelection;
    std::vector<SelectionContext>& shown = targets.shown;
    ShortcutPressRouter router{trust, desk.workspace, copy, &targets, routerAppPid};

    SimulatedElement& notes = desk.launch(501, QStringLiteral("Notes"), QStringLiteral("org.example.Notes"));
    SimulatedElement& field =
        desk.desktop.addTextArea(desk.windowOf(notes), QStringLiteral("say hello there"), {110, 140, 500, 300});

    void SetUp() override
    {
        // Popups without selection bounds are placed at the pointer, so this point comes back in
        // the expectations as 300,200.
        targets.pointer = QPointF(300, 200);
        router.setAccessibility(&desk.desktop);
        desk.bringForward(field);
    }
};

TEST_F(PressRouterTest, ACheckPressStartsTheCheckOnTheSelection)
{
    // Units 4 to 8 of "say hello there" are "hello", the text the log must show.
    field.setSelection({4, 5});
    router.checkPress(QStringLiteral("profile-1"));
    EXPECT_EQ(log, (QStringList{"closeActionWindow", "closeReviewPopup", "startCheck hello profile-1"}));
    EXPECT_EQ(router.pressCounter(), 1);
}

// Stopping a check during its detection ends the running task and moves the counter past the
// check, so nothing it started reaches the popup; the next check's task runs.
TEST_F(PressRouterTest, StoppingACheckEndsItsTaskAndOutdatesIt)
{
    field.setSelection({4, 5});
    router.checkPress(std::nullopt);
    const qint64 check = router.pressCounter();
    std::vector<std::stop_token> tokens;
    // A coroutine lambda reaches its captures through the lambda object, so it is kept in a named
    // local that outlives both runs. The body returns at once, but the copied token still shows
    // whether a stop was requested.
    const auto detection = [&tokens](std::stop_token token) -> QCoro::Task<> {
        tokens.push_back(token);
        co_return;
    };
    router.runningTask().start(detection);
    router.cancelCheck();
    ASSERT_EQ(tokens.size(), 1u);
    EXPECT_TRUE(tokens[0].stop_requested());
    EXPECT_GT(router.pressCounter(), check);

    router.runningTask().start(detection);
    ASSERT_EQ(tokens.size(), 2u);
    // The stop belongs to the first run alone: the second start hands out a token that has not
    // been stopped.
    EXPECT_FALSE(tokens[1].stop_requested());
}

TEST_F(PressRouterTest, WithoutAccessTheSetupGuideOpensAtSignIn)
{
    field.setSelection({4, 5});
    trust.answers = {false};
    LogCapture lines;
    router.checkPress(std::nullopt);
    EXPECT_EQ(log, (QStringList{"closeActionWindow", "closeReviewPopup", "showSetup 2"}));
    // Permission is asked before the app is touched, so the field sees no read at all.
    EXPECT_TRUE(desk.desktop.reads(field).isEmpty());
    EXPECT_TRUE(
        lines.contains(QtInfoMsg, QStringLiteral("Hotkey pressed without Accessibility access -- opening the permission guide")));

    // Access withdrawn while the read failed: Setup, not Write.
    log.clear();
    field.setSelection({4, 0});
    // The first answer lets the press through, the caret gives no text, and the second answer,
    // asked after that miss, is false. Without the second question the press would end in Write.
    trust.answers = {true, false};
    router.checkPress(std::nullopt);
    EXPECT_EQ(log, (QStringList{"closeActionWindow", "closeReviewPopup", "showSetup 2"}));
}

// The desktop's switch went off a moment before the press, before the permission's next re-check:
// the press asks the desktop itself and opens Setup, not the check.
TEST_F(PressRouterTest, AccessTurnedOffJustBeforeThePressOpensSetup)
{
    SimulatedAccessibilitySwitch accessibilitySwitch;
    accessibilitySwitch.enabled = true;
    AccessibilityOnboardingViewModel permission(accessibilitySwitch);
    // The fixture's router is tied to the scripted trust, so this test builds its own. It shares
    // the targets, and its calls land in the same log.
    ShortcutPressRouter pressRouter{permission, desk.workspace, copy, &targets, routerAppPid};
    pressRouter.setAccessibility(&desk.desktop);
    field.setSelection({4, 5});
    accessibilitySwitch.enabled = false;
    pressRouter.checkPress(std::nullopt);
    EXPECT_EQ(log, (QStringList{"closeActionWindow", "closeReviewPopup", "showSetup 2"}));
    EXPECT_TRUE(desk.desktop.reads(field).isEmpty());
    EXPECT_FALSE(permission.isGranted());
}

TEST_F(PressRouterTest, TranslateWithWriteInFrontTakesWritesText)
{
    ownSelection = SelectionContext{.text = QStringLiteral("draft words")};
    // Forgets earlier reads, so the empty list below speaks for this press only.
    desk.desktop.clearReads();
    EXPECT_EQ(router.read(SelectionAction::translate), ownSelection);
    EXPECT_EQ(log, (QStringList{"closeActionWindow", "closeReviewPopup"}));
    EXPECT_TRUE(desk.desktop.reads(field).isEmpty());
}

TEST_F(PressRouterTest, MissesOpenWriteWithTheNoteForTheAction)
{
    // All three ways to the text have to fail. If one still worked, the router could get the three
    // selected units from it and there would be no miss.
    field.fail(AXAttribute::selectedText, AXError::cannotComplete);
    field.fail(AXParameterizedAttribute::stringForRange, AXError::cannotComplete);
    field.fail(AXAttribute::value, AXError::cannotComplete);
    field.setSelection({0, 3});
    struct Case {
        std::optional<SelectionAction> action;
        QString write;
    };
    // The desktop has no Services menu to send the user to: every action gets the plain note.
    for (const auto& c : {Case{SelectionAction::pronounce, "showWrite unreadable Notes"},
                          Case{std::nullopt, "showWrite unreadable Notes"}}) {
        log.clear();
        EXPECT_EQ(router.read(c.action), std::nullopt);
        EXPECT_EQ(log, (QStringList{"closeActionWindow", "closeReviewPopup", c.write}));
    }
}

TEST_F(PressRouterTest, TranslateWithNothingReadableCopiesTheSelection)
{
    field.setSelection({3, 0});
    // Plays the app's part: the posted copy keystroke puts text on the clipboard, as a real app
    // would do on Ctrl+C.
    keys.onPost = [this](const SimulatedKeyPoster::Keystroke&) { pasteboard.copyTextFromApp(QStringLiteral("copied")); };
    EXPECT_EQ(router.read(SelectionAction::translate), std::nullopt);
    clock.advance(40ms);
    ASSERT_EQ(shown.size(), 1u);
    const SelectionContext& context = shown[0];
    EXPECT_EQ(context.text, QStringLiteral("copied"));
    EXPECT_TRUE(context.viaCopy);
    // Copied text comes without a range or a field, so it cannot be written back. The context
    // names the app's element instead, and its rectangle is a single point-sized square at the
    // pointer.
    EXPECT_TRUE(context.isReadOnly);
    EXPECT_FALSE(context.canWriteBack);
    EXPECT_FALSE(context.selectedTextRange);
    EXPECT_EQ(context.element, notes.element());
    EXPECT_EQ(context.selectionRect, QRectF(300, 200, 1, 1));
}

TEST_F(PressRouterTest, TranslateSaysItCantReadWhenNoCopyComesOrMayRun)
{
    field.setSelection({3, 0});
    router.read(SelectionAction::translate);
    clock.advance(520ms);  // the last 15 ms poll ends past the 0.5 s deadline
    EXPECT_EQ(log.back(), "showTranslateEmpty 501 at 300,200");

    log.clear();
    // The copy is ruled out before any key is posted, so the message is there without moving the
    // clock.
    secureInput.enabled = true;
    router.read(SelectionAction::translate);
    EXPECT_EQ(log.back(), "showTranslateEmpty 501 at 300,200");
    EXPECT_EQ(keys.posted.size(), 1) << "no copy is posted under secure input";
}

TEST_F(PressRouterTest, ANewerPressDropsTheOlderCopy)
{
    field.setSelection({3, 0});
    router.read(SelectionAction::translate);
    // No app answers this first keystroke, so its wait is still open when the second press comes.
    ASSERT_EQ(keys.posted.size(), 1);
    // The second press's copy lands; the first one's wait was cancelled and shows nothing.
    keys.onPost = [this](const SimulatedKeyPoster::Keystroke&) { pasteboard.copyTextFromApp(QStringLiteral("second")); };
    router.read(SelectionAction::translate);
    QCoreApplication::processEvents();
    // Three seconds is well past the 0.5 s limit. A first wait that was still alive would report
    // its miss in this time, and the log check below would find it.
    clock.advance(3s);
    QCoreApplication::processEvents();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, QStringLiteral("second"));
    EXPECT_FALSE(log.filter(QStringLiteral("showTranslateEmpty")).size());
    EXPECT_EQ(router.pressCounter(), 2);
}

TEST_F(PressRouterTest, ThePillOpensItsActionWindowAfterClosingTheOthers)
{
    const SelectionContext context{.text = QStringLiteral("hello")};
    // The text comes with the call, so nothing is read from the app, yet the press still moves the
    // counter and outdates earlier work.
    router.openActionWindow(SelectionAction::pronounce, context);
    EXPECT_EQ(log, (QStringList{"closeActionWindow", "closeReviewPopup", "showPronounce"}));
    EXPECT_EQ(router.pressCounter(), 1);
}

}  // namespace
