// The mouse monitor over the X server: clicks made with XTest anywhere on the desktop are heard
// with their place, modifiers and click count; another button's press is heard on its own.

#include "platform/linux/x11_mouse_monitor.h"
#include "support/platform/desktop_apps.h"
#include "support/platform/desktop_pointer.h"

#include <gtest/gtest.h>

TEST(X11MouseMonitor, HearsLeftClicksAnywhereAndCountsThem)
{
    X11MouseMonitor monitor;
    ASSERT_TRUE(monitor.start());
    std::vector<MouseButtonEvent> heard;
    std::vector<QPointF> others;
    QObject::connect(&monitor, &MouseMonitor::leftButton, [&](const MouseButtonEvent& event) { heard.push_back(event); });
    QObject::connect(&monitor, &MouseMonitor::otherButtonDown, [&](QPointF at) { others.push_back(at); });

    clickAt({300, 200}, 3);  // a right click is not a left one
    clickAt({300, 200});
    ASSERT_TRUE(waitForCondition([&] { return heard.size() >= 2; }, appReactionLimit));
    EXPECT_EQ(others, std::vector<QPointF>{QPointF(300, 200)});
    EXPECT_EQ(heard[0], (MouseButtonEvent{true, {300, 200}, 1, {}}));
    EXPECT_EQ(heard[1], (MouseButtonEvent{false, {300, 200}, 1, {}}));
    clickAt({302, 201});
    ASSERT_TRUE(waitForCondition([&] { return heard.size() >= 4; }, appReactionLimit));
    EXPECT_EQ(heard[2].clickCount, 2);
    EXPECT_EQ(heard[3].clickCount, 2);
    EXPECT_EQ(heard.size(), 4u);
}
