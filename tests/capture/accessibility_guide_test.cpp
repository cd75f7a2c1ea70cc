// The accessibility guide's step machine, driven tick by tick on a clock the test moves, with a
// panel that records what the guide does with it.
#include "capture/accessibility_guide.h"

#include "support/capture/recording_guide_host.h"
#include "support/common/manual_clock.h"
#include "support/platform/simulated_accessibility_switch.h"

#include <gtest/gtest.h>

using namespace std::chrono_literals;
using GuideStep = AccessibilityGuide::Step;

namespace {

struct GuideDesk {
    GuideDesk()
    {
        trust.emplace(accessibilitySwitch);
        host.frame = QRectF(100, 100, 800, 600);
        host.area = QRectF(0, 0, 1920, 1040);
        guide.emplace(clock, host);
    }

    // Ticks for `seconds`, one tick per 1/30 s, the first at once.
    void run(double seconds)
    {
        const int ticks = int(seconds * 30 + 0.5);
        for (int i = 0; i <= ticks; ++i) {
            if (i > 0)
                clock.advance(std::chrono::milliseconds(1000 / 30));
            if (guide->isRunning())
                guide->tick();
        }
    }
    void grant()
    {
        accessibilitySwitch.enabled = true;
        trust->refreshTrust();
    }

    ManualClock clock;
    SimulatedAccessibilitySwitch accessibilitySwitch;
    bool& opensSettings = accessibilitySwitch.opensSettings;
    std::optional<AccessibilityOnboardingViewModel> trust;
    QStringList log;
    RecordingGuideHost host{log};
    bool& setupWaits = host.waits;
    std::optional<QRectF>& setupFrame = host.frame;
    std::function<void()>& layerClose = host.layerClose;
    RecordedGuidePanel*& panel = host.panel;
    std::optional<AccessibilityGuide> guide;
};

}  // namespace

TEST(AccessibilityGuide, ShowsOnlyWhileAccessIsMissingAndTheSettingsOpened)
{
    GuideDesk granted;
    granted.grant();
    granted.guide->show(*granted.trust);
    GuideDesk failed;
    failed.trust->setDeepLinkFailed(true);
    failed.guide->show(*failed.trust);
    for (GuideDesk* desk : {&granted, &failed}) {
        EXPECT_FALSE(desk->guide->isRunning());
        EXPECT_EQ(desk->panel, nullptr);
        EXPECT_TRUE(desk->log.isEmpty());
    }

    GuideDesk desk;
    desk.guide->show(*desk.trust);
    EXPECT_TRUE(desk.guide->isRunning());
    EXPECT_EQ(desk.log, QStringList{"push"});
    ASSERT_NE(desk.panel, nullptr);
    // Shown again: the flow starts over; the layer and the panel stay.
    desk.run(1);
    desk.guide->show(*desk.trust);
    EXPECT_EQ(desk.guide->flow(), AccessibilityGuide::Flow{});
    EXPECT_EQ(desk.log.count("push"), 1);
}

TEST(AccessibilityGuide, OpeningShowsAfterItsDelayThenTheSteps)
{
    GuideDesk desk;
    desk.guide->show(*desk.trust);
    desk.run(0.2);
    EXPECT_FALSE(desk.panel->visible) << "the opening card waits 0.3 s";
    desk.run(0.2);
    EXPECT_EQ(desk.guide->step(), GuideStep::opening);
    EXPECT_TRUE(desk.panel->visible);
    // Beside the Setup window: 24 in from its right edge, 56 up from its bottom.
    EXPECT_EQ(desk.panel->at, QRectF(900 - 24 - 300, 700 - 56 - 90, 300, 90));
    desk.run(0.5);
    EXPECT_EQ(desk.guide->step(), GuideStep::turnOn);
    EXPECT_EQ(desk.log.count("fadeIn"), 1);

    // Without a Setup window the card keeps to the screen's corner.
    desk.setupFrame.reset();
    desk.run(0.1);
    EXPECT_EQ(desk.panel->at, QRectF(1920 - 24 - 300, 1040 - 56 - 90, 300, 90));
}

TEST(AccessibilityGuide, OffersHelpOnceAfterThirtySeconds)
{
    GuideDesk desk;
    desk.guide->show(*desk.trust);
    desk.run(1);
    desk.guide->press(1);  // "Not in Settings?"
    EXPECT_EQ(desk.guide->step(), GuideStep::notListed);
    desk.run(31);
    EXPECT_EQ(desk.guide->step(), GuideStep::alreadyOn);
    EXPECT_TRUE(desk.guide->flow().offeredAlreadyOn);
    desk.guide->press(0);  // "‹ Back"
    desk.run(31);
    EXPECT_EQ(desk.guide->step(), GuideStep::turnOn);

    // Chosen by the user first: never offered by the guide afterwards.
    GuideDesk chosen;
    chosen.guide->show(*chosen.trust);
    chosen.run(1);
    chosen.guide->press(2);  // "Already on?"
    chosen.guide->press(0);
    chosen.run(31);
    EXPECT_EQ(chosen.guide->step(), GuideStep::turnOn);
}

TEST(AccessibilityGuide, TurnsTheSwitchOnAndClosesAfterTheGrant)
{
    GuideDesk desk;
    desk.guide->show(*desk.trust);
    desk.run(1);
    ASSERT_EQ(desk.guide->buttons().value(0), "Turn On for Me");
    desk.guide->press(0);
    EXPECT_EQ(desk.accessibilitySwitch.requests, 1);
    desk.run(0.5);
    EXPECT_EQ(desk.guide->step(), GuideStep::granted);
    EXPECT_TRUE(desk.guide->buttons().isEmpty());
    EXPECT_TRUE(desk.guide->isRunning());
    desk.run(1);
    EXPECT_FALSE(desk.guide->isRunning());
    EXPECT_EQ(desk.log.mid(desk.log.size() - 3), (QStringList{"pop", "dismiss", "setupForward"}));
    EXPECT_EQ(desk.guide->panel(), nullptr);
}

TEST(AccessibilityGuide, ClosesWhenSetupStopsWaitingOrAnotherOverlayOpens)
{
    GuideDesk desk;
    desk.guide->show(*desk.trust);
    desk.run(1);
    desk.setupWaits = false;
    desk.run(0.1);
    EXPECT_FALSE(desk.guide->isRunning());
    EXPECT_TRUE(desk.log.contains("dismiss"));
    EXPECT_FALSE(desk.log.contains("setupForward"));

    GuideDesk other;
    other.guide->show(*other.trust);
    other.run(1);
    other.layerClose();  // the overlay registry closes the guide
    EXPECT_FALSE(other.guide->isRunning());
    EXPECT_EQ(other.guide->panel(), nullptr);
    // The next show builds a new panel.
    other.guide->show(*other.trust);
    EXPECT_NE(other.guide->panel(), nullptr);
}
