// The demo button on the real desktop: the pointer, moved by xdotool, opens the popover window
// under the button; a screenshot shows it drawn; moving away removes the window.
#include "support/platform/desktop_apps.h"
#include "support/ui/view_harness.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QProcess>
#include <QQuickWindow>
#include <QScreen>
#include <QStandardPaths>
#include <QTest>

#include <gtest/gtest.h>

namespace {

bool runXdotool(const QStringList& arguments)
{
    QProcess process;
    process.start(QStringLiteral("xdotool"), arguments);
    return process.waitForFinished(5000) && process.exitCode() == 0;
}

const char* settingsRow = R"(
    import QtQuick
    import Parlavent
    Rectangle {
        width: 640; height: 120
        color: Colors.windowBackground
        SettingsRowText {
            x: 20; y: 20
            width: 400
            title: "Auto-check"
            detail: "Checked as you type."
            DemoButton {
                objectName: "button"
                feature: "Auto-check"
                script: () => FeatureDemos.autoCheck("")
            }
        }
    })";

}  // namespace

TEST(DemoButtonDesktop, HoverShowsThePopoverAndLeavingRemovesIt)
{
    if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
        GTEST_SKIP() << "xdotool is not installed";
    ViewHarness view;
    ASSERT_TRUE(view.load(settingsRow)) << view.errors().toStdString();
    QQuickWindow* window = view.window();
    window->setPosition(100, 100);
    ASSERT_TRUE(waitForCondition([&] { return window->isExposed(); }));
    QQuickItem* button = view.find("button");
    ASSERT_TRUE(button);
    auto* popover = button->findChild<QQuickWindow*>(QStringLiteral("demoPopover"));
    ASSERT_TRUE(popover);
    EXPECT_FALSE(popover->isVisible());

    // The window manager may still move the window as it takes it in: a pointer that landed beside
    // the button is moved onto it again, where the button is now.
    QPoint over;
    const bool opened = waitForCondition([&] {
        over = button->mapToGlobal(QPointF(button->width() / 2, button->height() / 2)).toPoint();
        return runXdotool({"mousemove", QString::number(over.x()), QString::number(over.y())})
            && waitForCondition([&] { return popover->isVisible() && popover->isExposed(); }, 1000);
    });
    ASSERT_TRUE(opened);
    EXPECT_TRUE(button->property("isOpen").toBool());
    // Under the button, the arrow's tip 4 points below the symbol.
    EXPECT_NEAR(popover->y(), button->mapToGlobal(QPointF(0, button->height() + 4)).y(), 1.5);

    // The popover is drawn on screen: its panel is not one flat colour.
    QTest::qWait(300);
    const QImage shot =
        popover->screen()->grabWindow(0, popover->x(), popover->y(), popover->width(), popover->height()).toImage();
    ASSERT_FALSE(shot.isNull());
    const QString out = QDir::temp().filePath(QStringLiteral("demo_button_popover.png"));
    shot.save(out);
    QSet<QRgb> colours;
    for (int y = 0; y < shot.height(); y += 4)
        for (int x = 0; x < shot.width(); x += 4)
            colours.insert(shot.pixel(x, y));
    EXPECT_GT(colours.size(), 8) << "screenshot: " << out.toStdString();

    ASSERT_TRUE(runXdotool({"mousemove", QString::number(over.x() + 300), QString::number(over.y() - 60)}));
    ASSERT_TRUE(waitForCondition([&] { return !popover->isVisible(); }));
    EXPECT_FALSE(button->property("isOpen").toBool());
}
