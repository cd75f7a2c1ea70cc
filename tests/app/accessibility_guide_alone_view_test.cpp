#include "app/accessibility_guide_alone.h"
#include "ui/layers.h"
#include "support/common/call_log.h"
#include "support/common/manual_clock.h"
#include "support/platform/simulated_accessibility_switch.h"
#include "support/setup/setup_fakes.h"

#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <gtest/gtest.h>

namespace {
using namespace std::chrono_literals;

// The guide on its own over a desktop whose accessibility switch is off.
struct GuideAloneDesk {
    GuideAloneDesk() { accessibilitySwitch.opensSettings = false; }  // no settings pane to open, as on the test desktop

    ManualClock clock;
    Layers layers;
    SimulatedAccessibilitySwitch accessibilitySwitch;
    AccessibilityOnboardingViewModel access{accessibilitySwitch};
    CallLog log;
    FakeSetup setup{log};
    AccessibilityGuideAlone alone{clock, layers, access, setup};

    // Runs the guide's ticks over the given time.
    void run(std::chrono::milliseconds time)
    {
        for (auto passed = 0ms; passed < time; passed += 100ms) {
            clock.advance(100ms);
            alone.guide().tick();
        }
    }
    QQuickWindow* window() const
    {
        for (QWindow* window : QGuiApplication::topLevelWindows())
            if (auto* quick = qobject_cast<QQuickWindow*>(window); quick && quick->isVisible())
                return quick;
        return nullptr;
    }
    QString badge() const
    {
        QQuickWindow* shown = window();
        QQuickItem* item = shown ? shown->contentItem()->findChild<QQuickItem*>("accessibilityBadge") : nullptr;
        return item ? item->property("text").toString() : QString();
    }
};
}  // namespace

TEST(AccessibilityGuideAlone, ShowsTheCardWithTheStatusRowAndTurnsTheSwitchOn)
{
    GuideAloneDesk desk;
    desk.alone.show();
    desk.alone.guide().tick();
    ASSERT_EQ(desk.layers.stack().size(), 1u);
    EXPECT_EQ(desk.layers.stack().front()->kind(), Layers::Kind::accessibilityGuide);
    desk.run(1s);
    EXPECT_EQ(desk.alone.guide().step(), AccessibilityGuide::Step::turnOn);
    QTRY_VERIFY(desk.window() != nullptr);
    EXPECT_EQ(desk.window()->width(), 400);
    QTRY_COMPARE(desk.badge(), QStringLiteral("Not granted"));
    EXPECT_EQ(desk.alone.guide().buttons().value(0), QStringLiteral("Turn On for Me"));

    desk.alone.guide().press(0);
    EXPECT_TRUE(desk.accessibilitySwitch.enabled);
    EXPECT_TRUE(desk.access.isGranted());
    QTRY_COMPARE(desk.badge(), QStringLiteral("Granted"));
    desk.run(1500ms);  // the granted card, then the guide closes
    EXPECT_FALSE(desk.alone.guide().isRunning());
    EXPECT_TRUE(desk.layers.stack().empty());
}

TEST(AccessibilityGuideAlone, SitsAtSetupsCornerAndClosesWhenSetupStopsWaiting)
{
    GuideAloneDesk desk;
    desk.setup.frame = QRectF(100, 80, 700, 500);
    desk.alone.show();
    desk.run(1s);
    ASSERT_NE(desk.alone.guide().panel(), nullptr);
    // At Setup's bottom right, inside its frame.
    const QRectF placed = desk.alone.guide().panel()->frame();
    EXPECT_GT(placed.right(), 700);
    EXPECT_LT(placed.right(), 800);
    EXPECT_GT(placed.top(), 80);
    EXPECT_LT(placed.bottom(), 580);

    desk.setup.waitsForAccessibility = false;  // the user left the Accessibility page
    desk.run(500ms);
    EXPECT_FALSE(desk.alone.guide().isRunning());
    EXPECT_TRUE(desk.layers.stack().empty());
}

TEST(AccessibilityGuideAlone, StaysAwayOnceTheSettingsPaneFailedToOpen)
{
    GuideAloneDesk desk;
    desk.accessibilitySwitch.desktopAllowsRequest = false;
    desk.alone.show();
    desk.run(1s);
    desk.alone.guide().press(0);  // the desktop refuses, and no settings pane opens
    EXPECT_TRUE(desk.access.deepLinkFailed());
    desk.alone.guide().close();

    // Setup's page now shows the failure and the desktop's own way; the guide does not cover it.
    desk.alone.show();
    EXPECT_FALSE(desk.alone.guide().isRunning());
    EXPECT_TRUE(desk.access.deepLinkFailed());
}
