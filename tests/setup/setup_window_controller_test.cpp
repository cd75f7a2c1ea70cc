/*
 * Drives a QuickSetupWindowController against fakes and checks which setup step it opens, how it
 * raises, enters and closes its window, and what it passes on to the app. ControllerFixture is at
 * once the model's services and the controller's environment, so a test sets a field, calls the
 * controller, then reads counters and the fake window on the same object. State carries over
 * between calls within a fixture, so a test that needs a fresh controller makes another one.
 */
#include "setup/quick_setup_window_controller.h"
#include "setup_fixture.h"
#include "support/common/run_task.h"

#include <QTest>

#include <gtest/gtest.h>

namespace {

// The setup model's services and what the controller reaches, both as the test sets them; the
// permission is the desktop switch's.
struct ControllerFixture : SetupFixture, FakeSetupEnvironment {
    // The controller is a member, so it is built after both bases and before the constructor body;
    // the environment it gets is this same object.
    QuickSetupWindowController controller{{.environment = *this, .onboarding = onboarding, .clock = &clock}};

    // Reads the switch at each call, so a test can set it after the controller exists.
    bool isTrusted() override { return desktopSwitch.enabled; }

    // Bases are built in the order listed: SetupFixture is ready when services() feeds
    // FakeSetupEnvironment. hear() has to wait for the body, where the controller exists.
    ControllerFixture() : FakeSetupEnvironment(services()) { hear(controller); }

    // The launch decision runs once the model's refresh has read the account.
    void launch()
    {
        controller.showIfNeeded();
        // Runs the event loop for 50 ms of real time; without it the checks would come before the
        // decision.
        QTest::qWait(50);
    }
};

}  // namespace

TEST(SetupWindowController, TheLaunchDecidesOnceFromTrustHelloAndSignIn)
{
    struct Case {
        const char* name;
        bool trusted, signedIn, helloShown;
        // Empty means that the launch opens no window.
        std::optional<SetupStep> opens;
    };
    // The second and third cases show that hello goes before a missing permission or sign-in; the
    // first shows that hello alone opens nothing once both are there.
    const std::vector<Case> cases{
        {"trusted and signed in, hello never shown", true, true, false, std::nullopt},
        {"hello never shown", false, false, false, SetupStep::hello},
        {"trusted, signed out, hello never shown", true, false, false, SetupStep::hello},
        {"signed in, not trusted", false, true, true, SetupStep::accessibility},
        {"signed out", true, false, true, SetupStep::signIn},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new fixture for each case, because a controller decides only once.
        ControllerFixture f;
        f.desktopSwitch.enabled = c.trusted;
        f.onboarding.hello = c.helloShown;
        if (c.signedIn)
            f.storeSession();
        f.launch();
        EXPECT_EQ(f.windowsMade, c.opens ? 1 : 0);
        if (c.opens) {
            EXPECT_EQ(f.controller.model().step(), *c.opens);
            EXPECT_TRUE(f.window->visible);
        }
        // The flag becomes true only when hello was opened: in the first case nothing opens and it
        // stays false.
        EXPECT_EQ(f.onboarding.helloShown(), c.helloShown || c.opens == SetupStep::hello);
        f.onboarding.hello = false;
        f.launch();  // at most once per launch, whatever the first decided
        EXPECT_EQ(f.windowsMade, c.opens ? 1 : 0);
    }
}

TEST(SetupWindowController, ShowRaisesTheOpenWindowAtTheStep)
{
    ControllerFixture f;
    f.controller.show(SetupStep::signIn);
    ASSERT_TRUE(f.window);
    EXPECT_EQ(f.guides, 0);  // the Accessibility page offers the guide; opening shows none
    f.controller.show(SetupStep::hello);
    EXPECT_EQ(f.windowsMade, 1);
    // The first show counts as a raise too, so two shows give 2 with a single window.
    EXPECT_EQ(f.window->raises, 2);
    EXPECT_EQ(f.controller.model().step(), SetupStep::hello);
    EXPECT_TRUE(f.onboarding.helloShown());
}

TEST(SetupWindowController, TheCheckDemoTakesShortcutPressesOnlyWhileKey)
{
    ControllerFixture f;
    EXPECT_FALSE(f.controller.consumeShortcutPress());  // no window
    f.controller.show(SetupStep::demos);
    f.controller.model().setDemo(SetupDemo::check);
    EXPECT_TRUE(f.controller.consumeShortcutPress());
    EXPECT_EQ(f.controller.model().shortcutPresses(), 1);
    f.window->key = false;  // another window is key
    EXPECT_FALSE(f.controller.consumeShortcutPress());
    f.window->key = true;
    f.controller.model().setDemo(SetupDemo::rewrite);
    EXPECT_FALSE(f.controller.consumeShortcutPress());
    // Of the four presses only the one with the check demo in a key window was taken; refused ones
    // leave the count alone.
    EXPECT_EQ(f.controller.model().shortcutPresses(), 1);
}

TEST(SetupWindowController, SignInReturnsToTheWindowOnlyAtTheSignInStep)
{
    ControllerFixture f;
    EXPECT_FALSE(f.controller.returnAfterSignIn());
    f.controller.show(SetupStep::demos);
    EXPECT_FALSE(f.controller.returnAfterSignIn());
    // Moves the step without show(), so the window isn't raised here.
    f.controller.model().setStep(SetupStep::signIn);
    EXPECT_TRUE(f.controller.returnAfterSignIn());
    // One raise from show() and one from the accepted return; the two refused returns add none.
    EXPECT_EQ(f.window->raises, 2);
}

TEST(SetupWindowController, WaitsForAccessibilityOnItsStepsUntilGranted)
{
    ControllerFixture f;
    f.controller.show(SetupStep::help);
    EXPECT_TRUE(f.controller.isWaitingForAccessibility());
    f.grant(true);
    EXPECT_FALSE(f.controller.isWaitingForAccessibility());
    // Takes the permission away again, so that the next false comes from the step and not from the
    // grant.
    f.grant(false);
    f.controller.model().setStep(SetupStep::signIn);
    EXPECT_FALSE(f.controller.isWaitingForAccessibility());
}

TEST(SetupWindowController, ClosingResetsTheDemosAndStopsSpeechEveryTime)
{
    ControllerFixture f;
    for (int opening = 1; opening <= 2; ++opening) {
        SCOPED_TRACE(opening);
        f.controller.show(SetupStep::demos);
        // The model belongs to the controller and outlives the window, so the reference is still
        // good after closing.
        SetupModel& model = f.controller.model();
        model.setDemo(SetupDemo::translate);
        model.markDemoDone(SetupDemo::translate);
        if (opening == 1)
            f.controller.close();  // the close control
        else
            f.controller.finish(std::nullopt);  // the done page without a mascot frame
        EXPECT_EQ(f.controller.window(), nullptr);
        EXPECT_EQ(model.demo(), SetupDemo::underlines);
        // The demo it resets to counts as seen, so the set holds that one and isn't empty.
        EXPECT_EQ(model.demosSeen(), QSet<SetupDemo>{SetupDemo::underlines});
        EXPECT_TRUE(model.demosDone().isEmpty());
        EXPECT_EQ(f.speechStops, opening);
    }
    EXPECT_EQ(f.windowsMade, 2);  // each opening makes a fresh window
    EXPECT_TRUE(f.flights.empty());
}

TEST(SetupWindowController, FinishingFliesTheMascotToTheTrayIcon)
{
    ControllerFixture f;
    f.controller.show(SetupStep::done);
    f.controller.finish(QRectF(294, 61, 132, 132));
    EXPECT_TRUE(f.flights.empty());  // no tray icon and no screen known: the window only closes
    EXPECT_EQ(f.controller.window(), nullptr);

    f.availableArea = QRectF(0, 30, 1600, 970);  // the tray gives no place: the screen's top-right corner
    f.controller.show(SetupStep::done);
    f.controller.finish(QRectF(294, 61, 132, 132));
    ASSERT_EQ(f.flights.size(), 1u);
    // A 16-point square flush with the corner: x is 1600 - 16 = 1584, y is the area's top, 30.
    EXPECT_EQ(f.flights[0].second, QRectF(1584, 30, 16, 16));
    f.flights.clear();

    // The screen area is still set, so this also shows that the tray icon's place wins over it.
    f.statusItem = QRectF(1000, 0, 24, 24);
    f.controller.show(SetupStep::done);
    f.controller.finish(QRectF(294, 61, 132, 132));
    ASSERT_EQ(f.flights.size(), 1u);
    // The mascot's frame is given in window coordinates and flies from screen coordinates: (294,
    // 61) moved by (100, 50), size unchanged.
    EXPECT_EQ(f.flights[0].first, QRectF(394, 111, 132, 132));
    // Centred in the 24-point icon: (24 - 16) / 2 = 4 is added to both x and y.
    EXPECT_EQ(f.flights[0].second, QRectF(1004, 4, 16, 16));
}

TEST(SetupWindowController, ANewWindowAtHelloEntersAndOthersShowAtOnce)
{
    ControllerFixture f;
    f.composited = true;
    f.controller.show(SetupStep::hello);
    ASSERT_TRUE(f.window);
    EXPECT_TRUE(f.window->concealed);
    EXPECT_EQ(f.soundStarts, 1);
    // The fake clock moves only when advanced, so the start time can be compared exactly.
    EXPECT_EQ(f.controller.model().hello()->startedAt(), f.clock.uptime());
    // The entry follows the fake clock; processEvents() then lets the due work run, which reveals
    // the window.
    f.clock.advance(std::chrono::milliseconds(1650));
    QCoreApplication::processEvents();
    EXPECT_FALSE(f.window->concealed);
    EXPECT_TRUE(f.window->key);
    EXPECT_EQ(f.overlayEvents, QStringList{"plate hidden"});

    f.controller.show(SetupStep::hello);  // an open window is only raised
    EXPECT_EQ(f.soundStarts, 1);

    // Needs its own fixture: in the first one the window is already open and would only be raised.
    ControllerFixture other;
    other.composited = true;
    other.controller.show(SetupStep::signIn);
    EXPECT_FALSE(other.window->concealed);
    EXPECT_EQ(other.soundStarts, 0);
    EXPECT_TRUE(other.overlayEvents.isEmpty());
}

TEST(SetupWindowController, ClosingDuringTheEntryRemovesTheOverlay)
{
    ControllerFixture f;
    f.composited = true;
    f.controller.show(SetupStep::hello);
    // Well before the 1650 ms after which the test above finds the window revealed.
    f.clock.advance(std::chrono::milliseconds(300));
    // Closes the window itself, not through the controller, which must still let go of it and end
    // the overlay.
    f.window->close();
    EXPECT_EQ(f.overlayEvents, (QStringList{"plate hidden", "closed"}));
    EXPECT_EQ(f.controller.window(), nullptr);
}

TEST(SetupWindowController, PassesItsModelsRequestsOnToTheApp)
{
    ControllerFixture f;
    // No window is shown here: the model and its pages work from the controller's construction on.
    SetupModel& model = f.controller.model();
    model.accessPage()->showGuideAgain();
    model.accessPage()->openDocs();
    model.donePage()->openWriteSample();
    EXPECT_EQ(f.guides, 1);
    EXPECT_EQ(f.docsOpened, 1);
    EXPECT_EQ(f.write.shows, 1);
}
