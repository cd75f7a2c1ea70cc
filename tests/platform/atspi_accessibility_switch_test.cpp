/*
 * Drives the opening of the accessibility settings with a made-up launcher, so no real settings
 * program starts, and checks the result and the log.
 */
#include "platform/linux/atspi_accessibility_switch.h"

#include "support/common/log_capture.h"

#include <gtest/gtest.h>

TEST(AtSpiAccessibilitySwitch, OpeningTheSettingsTriesEachDesktopInTurn)
{
    QStringList tried;
    LogCapture log;
    EXPECT_TRUE(openAccessibilitySettings([&](const QString& program, const QStringList&) {
        tried.append(program);
        return program == u"xfce4-accessibility-settings";
    }));
    // The launcher refuses the first program and accepts the second; the exact list also shows
    // that nothing is tried after a success.
    EXPECT_EQ(tried, (QStringList{QStringLiteral("gnome-control-center"), QStringLiteral("xfce4-accessibility-settings")}));
    EXPECT_TRUE(log.contains(QtInfoMsg, QStringLiteral("Opening System Settings' Accessibility pane")));

    EXPECT_FALSE(openAccessibilitySettings([](const QString&, const QStringList&) { return false; }));
    EXPECT_TRUE(log.contains(QtCriticalMsg, QStringLiteral("Failed to open System Settings' Accessibility pane")));
}
