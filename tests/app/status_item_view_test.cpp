#include "app/menu_bar_fixture.h"
#include "app/status_item.h"

#include <QApplication>
#include <QMenu>

#include <gtest/gtest.h>

// The tray's stand-in view: a menu of the model's rows whose entries send their tiles.
TEST(StatusItem, TheTrayMenuShowsTheRowsAndSendsTiles)
{
    MenuBarFixture f;
    StatusItem item(f.controller);
    item.install();
    QMenu* menu = nullptr;
    for (QWidget* widget : QApplication::allWidgets())
        if (widget->objectName() == "tray")
            menu = qobject_cast<QMenu*>(widget);
    ASSERT_NE(menu, nullptr);
    menu->popup(QPoint(0, 0));
    EXPECT_TRUE(f.controller.isOpen());

    QStringList entries;
    QAction* quit = nullptr;
    for (QAction* action : menu->actions()) {
        if (action->isSeparator())
            continue;
        entries << action->text();
        if (action->objectName() == "Quit Parlavent")
            quit = action;
    }
    EXPECT_EQ(entries.first(), QStringLiteral("Settings\u2026"));
    EXPECT_EQ(entries.last(), "Quit Parlavent");
    ASSERT_NE(quit, nullptr);
    menu->hide();
    EXPECT_FALSE(f.controller.isOpen());
    quit->trigger();
    EXPECT_EQ(f.quits, 1);
}
