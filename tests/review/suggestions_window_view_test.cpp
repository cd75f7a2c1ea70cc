/*
 * Drives SuggestionsWindowController against a simulated desktop and a manual clock, checking
 * where the popup sits, what closes it and where the keyboard goes afterwards. The fixture builds
 * the controller before each test, and show() opens a popup on a selection and hands back its view
 * model. Tests then act through that model, the root view or the simulated workspace, and read the
 * outcome from the panel, the field's selection, the layer stack and a log of the controller's
 * signals. The panels are real Qt windows, so focus tests wait for the window system, while the
 * front app is just a value in the simulated workspace.
 */
#include "ui/layers.h"
#include "review/review_harness.h"
#include "review/suggestions_panel.h"
#include "review/suggestions_window_controller.h"
#include "support/capture/front_app_desk.h"
#include "support/capture/settable_accessibility_source.h"
#include "support/common/call_log.h"
#include "support/common/log_capture.h"
#include "support/review/stand_in_root_view.h"

#include <QQmlEngine>
#include <QQuickItem>
#include <QTest>

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {

// Differs from the simulated pids 501 and 777, so neither app can be taken for the popup's own
// process.
constexpr qint64 popupOwnPid = 42;

// A popup over the simulated desktop: Notes (pid 501) holds the text and is in front, on one
// 1920 × 1080 screen with a top panel of 24 points.
class SuggestionsWindowTest : public ::testing::Test {
protected:
    // Has to stay the first member: access, notes and field are initialised from it, and members
    // are built in the order they are declared.
    FrontAppDesk desk;
    SettableAccessibilitySource access{&desk.desktop, nullptr};
    ManualClock clock;
    Layers layers;
    CallLog calls;
    SimulatedPasteboard pasteboard;
    RecordingAnnouncer announcer;
    // Counts calls to writeFix alone; a write through writeLastFix leaves it unchanged, which
    // tells the two roads apart.
    int writes = 0;
    SimulatedElement& notes = desk.launch(501, QStringLiteral("Notes"), QStringLiteral("org.example.Notes"));
    SimulatedElement& field = desk.desktop.addTextArea(desk.windowOf(notes), QStringLiteral("Teh cat sat."), {110, 140, 500, 300});
    std::unique_ptr<SuggestionsWindowController> controller;
    // Read when makeController() runs, as is writeLastFix, so a test that changes either must call
    // makeController() again before it shows a popup.
    QString rootType = QStringLiteral("StandInRootView");
    SuggestionsViewModel::WriteFix writeLastFix;

    void SetUp() override
    {
        registerStandInRootView();
        desk.bringForward(field);
        makeController();
    }
    // On a second call the new controller is fully built before the assignment destroys the old
    // one, so for a moment both exist on the same desk, layers and clock.
    void makeController()
    {
        controller = std::make_unique<SuggestionsWindowController>(SuggestionsWindowInputs{
            .workspace = desk.workspace,
            .clock = clock,
            .accessibility = access,
            .registerLayer = layers.registration(Layers::Kind::review),
            .defaultProfile = [] { return reviewProfile(QStringLiteral("Default")); },
            .modelServices =
                SuggestionsViewModel::Services{
                    .clock = &clock,
                    .announcer = &announcer,
                    .pasteboard = &pasteboard,
                    .writeFix =
                        [this](const Suggestion&, const AXElement&, const std::optional<SuggestionRange>&) {
                            ++writes;
                            return WriteResult::success();
                        },
                    .reports = {},
                    .preferredLanguages = [] { return QStringList{QStringLiteral("en")}; },
                },
            .writeLastFix = writeLastFix,
            .screens =
                [] {
                    // The whole screen, then the part left under the top panel: 24 + 1056 = 1080.
                    return QList<PanelScreen>{{QRectF(0, 0, 1920, 1080), QRectF(0, 24, 1920, 1056)}};
                },
            .ownProcessId = popupOwnPid,
            .rootModule = QStringLiteral("ParlaventTest"),
            .rootType = rootType,
        });
        const auto named = [](const std::optional<QUuid>& id) { return id ? id->toString() : QStringLiteral("none"); };
        // These signals go into one shared log, so a test can compare their order as well as their
        // presence. The connections have no context object and end with the controller that sends
        // them.
        QObject::connect(controller.get(), &SuggestionsWindowController::checkAgainRequested,
                         [this, named](const std::optional<QUuid>& id) { calls << "checkPress " + named(id); });
        QObject::connect(controller.get(), &SuggestionsWindowController::editProfilesRequested,
                         [this, named](const std::optional<QUuid>& id) { calls << "editProfiles " + named(id); });
        QObject::connect(controller.get(), &SuggestionsWindowController::changeSourceRequested,
                         [this] { calls << "changeSource"; });
        QObject::connect(controller.get(), &SuggestionsWindowController::closing, [this] { calls << "stopSpeech"; });
        QObject::connect(controller.get(), &SuggestionsWindowController::checkCancelled, [this] { calls << "cancelCheck"; });
    }
    // Ends the controller while the desk, clock, layers and announcer it was given are still
    // alive, instead of leaving it to the order of member destruction.
    void TearDown() override { controller.reset(); }

    // The range is a start and a length: {4, 3} in "Teh cat sat." is "cat". Tests that expect the
    // selection back look for this same range.
    SuggestionsViewModel* show(QRectF anchor = {500, 400, 200, 20})
    {
        return controller->showLoading(field.element(), SuggestionRange{4, 3}, anchor);
    }
    // False if no panel opened or it did not become active in time. Tests about keeping or losing
    // the keyboard start here, as a popup that never had the focus cannot lose it.
    bool showAndFocus()
    {
        show();
        return controller->panel() && QTest::qWaitForWindowActive(controller->panel());
    }
};

TEST_F(SuggestionsWindowTest, OpensBesideTheSelectionInItsLoadingState)
{
    LogCapture lines;
    SuggestionsViewModel* model = show();
    ASSERT_NE(model, nullptr);
    SuggestionsPanel* panel = controller->panel();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(model->displayState().isLoading());
    EXPECT_EQ(model->profileName(), "Default");
    EXPECT_EQ(model->targetAppName(), "Notes");
    EXPECT_EQ(controller->targetProcessIdentifier(), 501);
    EXPECT_TRUE(panel->flags().testFlag(Qt::Tool));
    EXPECT_TRUE(panel->flags().testFlag(Qt::FramelessWindowHint));
    EXPECT_TRUE(panel->flags().testFlag(Qt::WindowStaysOnTopHint));
    // The top is the anchor's 400 plus its height of 20 plus the gap of 8, which gives 428; the
    // width and height are raised to the minimum of 360 × 60.
    EXPECT_EQ(panel->title(), "Suggestions");
    // 200 × 40 of content gives the smallest popup, 8 points under the selection.
    EXPECT_EQ(panel->geometry(), QRect(500, 428, 360, 60));
    // The opening phase outlasts the call to show() and ends once the event loop has run, so this
    // check must come before processEvents().
    EXPECT_TRUE(controller->isOpening());
    QCoreApplication::processEvents();
    EXPECT_FALSE(controller->isOpening());
    EXPECT_EQ(layers.stack().size(), 1u);
    EXPECT_TRUE(lines.contains(QtInfoMsg, QStringLiteral("Suggestions popup shown in loading state")));
}

TEST_F(SuggestionsWindowTest, ANewPopupReplacesTheShownOne)
{
    show();
    QPointer<SuggestionsPanel> first = controller->panel();
    calls.clear();
    show();
    // The old popup goes through the full close, speech first and then the check, before the new
    // one counts as shown.
    EXPECT_EQ(calls, (QStringList{"stopSpeech", "cancelCheck"}));
    ASSERT_TRUE(first);
    // The QPointer turns null when the panel is destroyed, so it can show that the old panel still
    // lives during its fade although its layer has already left the stack.
    EXPECT_TRUE(first->isLeaving());
    EXPECT_NE(controller->panel(), first.data());
    EXPECT_EQ(layers.stack().size(), 1u);
    // The fading panel goes after its fade.
    QTRY_VERIFY(!first);
}

TEST_F(SuggestionsWindowTest, ThePanelFollowsItsContent)
{
    SuggestionsViewModel* model = show({500, 700, 200, 20});
    EXPECT_EQ(controller->panel()->position(), QPoint(500, 728));
    QQuickItem* root = controller->rootView();
    ASSERT_NE(root, nullptr);
    // Both values are over the limit, so the panel is expected at its maximum of 640 × 520.
    root->setProperty("contentWidth", 900);
    root->setProperty("contentHeight", 800);
    // While it opens, new content puts it beside the selection again: above it, as 520 points no
    // longer fit below.
    model->setDisplayState(SuggestionsDisplayState::ready());
    EXPECT_EQ(controller->panel()->size(), QSize(640, 520));
    // Below, the panel would end at 728 + 520 = 1248, past the screen's 1080; above, its top is at
    // 172.
    EXPECT_EQ(controller->panel()->position(), QPoint(500, 700 - 8 - 520));

    // Once shown, a change holds the top edge.
    QCoreApplication::processEvents();
    ASSERT_FALSE(controller->isOpening());
    // At 300 high the panel would fit below again (728 + 300 = 1028), yet it must stay at 172: the
    // side is chosen only while the popup opens. The resize may arrive late, hence the retry.
    root->setProperty("contentHeight", 300);
    QTRY_COMPARE(controller->panel()->size(), QSize(640, 300));
    EXPECT_EQ(controller->panel()->position(), QPoint(500, 700 - 8 - 520));
}

TEST_F(SuggestionsWindowTest, AnotherAppBecomingActiveClosesThePopup)
{
    SimulatedElement& mail = desk.launch(777, QStringLiteral("Mail"), QStringLiteral("org.example.Mail"));
    desk.bringForward(field);
    show();
    LogCapture lines;
    // The app that holds the text keeps it.
    desk.workspace.activateWindow(desk.windows.at(501).second);
    // Sent by hand so that the controller judges the front app while that app is still Notes; the
    // popup must survive the signal itself.
    Q_EMIT desk.workspace.activeWindowChanged();
    ASSERT_NE(controller->panel(), nullptr);

    desk.workspace.activateWindow(desk.windows.at(mail.processId()).second);
    EXPECT_EQ(controller->panel(), nullptr);
    EXPECT_TRUE(layers.stack().empty());
    EXPECT_TRUE(calls.contains("cancelCheck"));
    EXPECT_TRUE(lines.contains(QtInfoMsg, QStringLiteral("Suggestions popup closed: the user moved to an unrelated app")));
}

TEST_F(SuggestionsWindowTest, LosingTheFocusClosesThePopup)
{
    ASSERT_TRUE(showAndFocus());
    LogCapture lines;
    // A real Qt window rather than a simulated one: the close comes from the panel losing its
    // activation, and the log names another reason than for a change of app.
    QWindow elsewhere;
    elsewhere.resize(100, 100);
    elsewhere.show();
    elsewhere.requestActivate();
    QTRY_COMPARE(controller->panel(), nullptr);
    EXPECT_TRUE(lines.contains(QtInfoMsg, QStringLiteral("Suggestions popup closed: clicked outside")));
}

TEST_F(SuggestionsWindowTest, ClosingFromTheViewGivesTheTextBack)
{
    SimulatedElement& mail = desk.launch(777, QStringLiteral("Mail"), QStringLiteral("org.example.Mail"));
    Q_UNUSED(mail);
    desk.bringForward(field);
    show();
    // The user went to another app meanwhile (as the activation rule does not see it here).
    desk.workspace.active = desk.windows.at(777).second;
    // Moves the selection away from the review's range, so finding {4, 3} afterwards proves that
    // closing put it back.
    field.setSelection({0, 0});
    QMetaObject::invokeMethod(controller->rootView(), "closeRequested");
    EXPECT_EQ(controller->panel(), nullptr);
    EXPECT_EQ(desk.workspace.active, desk.windows.at(501).second);
    EXPECT_EQ(field.selection(), (AXRange{4, 3}));
    EXPECT_TRUE(layers.stack().empty());
}

TEST_F(SuggestionsWindowTest, ReturningToTheFieldKeepsThePopup)
{
    ASSERT_TRUE(showAndFocus());
    field.setSelection({0, 0});
    // Restores the selection as closing does, but the panel and its layer stay.
    QMetaObject::invokeMethod(controller->rootView(), "returnToField");
    EXPECT_EQ(field.selection(), (AXRange{4, 3}));
    EXPECT_NE(controller->panel(), nullptr);
    EXPECT_EQ(layers.stack().size(), 1u);
}

TEST_F(SuggestionsWindowTest, CheckAgainWaitsForTheTextsApp)
{
    SuggestionsViewModel* model = show();
    model->recheck();
    EXPECT_EQ(controller->panel(), nullptr);
    // The app is in front already: the check goes at once, with the review's profile.
    EXPECT_TRUE(calls.contains(QStringLiteral("checkPress none")));

    // An app that never comes forward: after 0.5 s the check goes anyway.
    calls.clear();
    model = show();
    // Without a window of pid 501 the text's app cannot be brought forward, so the recheck has to
    // fall back on its time limit.
    desk.workspace.windowList.removeIf([](const WindowInfo& info) { return info.processIdentifier == 501; });
    model->recheck();
    EXPECT_FALSE(calls.contains(QStringLiteral("checkPress none")));
    // Stops just short of the 500 ms limit; the next 40 ms bring the total to 520 and pass it. The
    // manual clock makes this exact without real waiting.
    clock.advance(480ms);
    EXPECT_FALSE(calls.contains(QStringLiteral("checkPress none")));
    clock.advance(40ms);
    EXPECT_TRUE(calls.contains(QStringLiteral("checkPress none")));
}

TEST_F(SuggestionsWindowTest, SettingsActionsCloseThePopupFirst)
{
    SuggestionsViewModel* model = show();
    calls.clear();
    model->editProfiles();
    // The request comes last: whoever handles it finds the popup closed and its check cancelled.
    EXPECT_EQ(calls, (QStringList{"stopSpeech", "cancelCheck", "editProfiles none"}));
    EXPECT_EQ(controller->panel(), nullptr);

    show();
    calls.clear();
    QMetaObject::invokeMethod(controller->rootView(), "changeSource");
    EXPECT_EQ(calls, (QStringList{"stopSpeech", "cancelCheck", "changeSource"}));
    // With nothing shown, Settings still opens.
    calls.clear();
    controller->close();
    // Closing with no popup still cancels a check, but sends no closing signal, so "stopSpeech" is
    // absent.
    EXPECT_EQ(calls, (QStringList{"cancelCheck"}));
}

TEST_F(SuggestionsWindowTest, ARootViewThatDoesNotLoadStillOpensAndCloses)
{
    rootType = QStringLiteral("NoSuchRootView");
    // Replaces the controller from SetUp, which was built with the root type that loads.
    makeController();
    show();
    ASSERT_NE(controller->panel(), nullptr);
    EXPECT_EQ(controller->rootView(), nullptr);
    // With no root view to give a content size, the panel takes the minimum size.
    EXPECT_EQ(controller->panel()->size(), QSize(360, 60));
    controller->close();
    EXPECT_EQ(controller->panel(), nullptr);
}

TEST_F(SuggestionsWindowTest, AnotherOverlayClosesThePopup)
{
    show();
    // A layer of another kind on the same stack is enough to close the review; its own callback
    // does nothing here.
    layers.push(Layers::Kind::actionWindow, [] {});
    EXPECT_EQ(controller->panel(), nullptr);
    EXPECT_TRUE(calls.contains("cancelCheck"));
}

// The next card is one key away: accepting, skipping, Accept all and its undo keep the keyboard
// in the popup; only the emptied list hands the focus back to the text.
TEST_F(SuggestionsWindowTest, TheKeyboardStaysWithThePopupUntilTheListEmpties)
{
    ASSERT_TRUE(showAndFocus());
    SuggestionsViewModel* model = controller->model();
    model->begin(reviewProfile(QStringLiteral("Default")), QStringLiteral("Teh cat sat."), false, {}, SuggestionMode::check, false);
    model->showAnswer({reviewFix(0, "Teh", "The"), reviewFix(4, "cat", "dog"), reviewFix(8, "sat", "sits")}, 0, std::nullopt);
    // Clears the active window, so any later value shows that the controller handed the focus to
    // the text.
    desk.workspace.active.reset();
    const auto keepsTheKeyboard = [&] {
        // Lets events run first, so that a close or a focus change that is only queued has time to
        // show.
        QTest::qWait(50);
        return controller->panel() != nullptr && controller->panel()->isActive() && !desk.workspace.active;
    };

    model->accepting()->accept(0);
    EXPECT_EQ(writes, 1);
    EXPECT_TRUE(keepsTheKeyboard());
    model->accepting()->skip(0);
    EXPECT_TRUE(keepsTheKeyboard());
    // Accepting took "Teh" and skipping took "cat", so just "sat" is left to write. The popup
    // stays open even so, which leaves room for the undo; the undo is itself a write and brings
    // that card back.
    model->accepting()->acceptAll();
    EXPECT_EQ(writes, 2);
    EXPECT_TRUE(keepsTheKeyboard());
    model->accepting()->undoAcceptAll();
    EXPECT_EQ(writes, 3);
    EXPECT_TRUE(keepsTheKeyboard());

    // The last card goes: the popup closes and the text's window has the focus again.
    model->accepting()->accept(0);
    EXPECT_EQ(controller->panel(), nullptr);
    EXPECT_EQ(desk.workspace.active, desk.windows.at(501).second);
}

// The last card hands the keyboard back to the text anyway: its fix is written once the text's
// window is active, by the road the app undoes in one step.
TEST_F(SuggestionsWindowTest, TheLastFixIsWrittenOnceTheTextHasTheKeyboard)
{
    std::optional<quint64> activeAtLastWrite;
    WriteResult lastResult = WriteResult::stale();
    // Notes which window was active at the moment of the write. It reads lastResult by reference,
    // so the test can turn a stale answer into a success without building another controller.
    writeLastFix = [&](const Suggestion&, const AXElement&, const std::optional<SuggestionRange>&) {
        activeAtLastWrite = desk.workspace.active;
        return lastResult;
    };
    makeController();
    ASSERT_TRUE(showAndFocus());
    SuggestionsViewModel* model = controller->model();
    model->begin(reviewProfile(QStringLiteral("Default")), QStringLiteral("Teh cat sat."), false, {}, SuggestionMode::check,
                 false);
    model->showAnswer({reviewFix(0, "Teh", "The"), reviewFix(8, "sat", "sits")}, 0, std::nullopt);
    desk.workspace.active.reset();

    model->accepting()->accept(0);
    EXPECT_EQ(writes, 1);
    // With a second card still open the fix takes the ordinary road: writeFix is called,
    // writeLastFix is not, and the text's window stays inactive.
    EXPECT_FALSE(activeAtLastWrite);

    // A last fix that no longer fits stays on its card, and the popup has the keyboard again.
    model->accepting()->accept(0);
    // Still 1, as the last card went through writeLastFix instead.
    EXPECT_EQ(writes, 1);
    EXPECT_EQ(activeAtLastWrite, desk.windows.at(501).second);
    ASSERT_NE(controller->panel(), nullptr);
    EXPECT_TRUE(model->isStale(0));
    EXPECT_TRUE(QTest::qWaitForWindowActive(controller->panel()));

    // Written: the list is empty and the popup gone.
    lastResult = WriteResult::success();
    // Forgets the window noted by the stale attempt, so the check below can pass only if the last
    // fix is written again.
    activeAtLastWrite.reset();
    model = controller->model();
    model->showAnswer({reviewFix(0, "Teh", "The")}, 0, std::nullopt);
    desk.workspace.active.reset();
    model->accepting()->accept(0);
    EXPECT_EQ(activeAtLastWrite, desk.windows.at(501).second);
    EXPECT_EQ(controller->panel(), nullptr);
}

}  // namespace
