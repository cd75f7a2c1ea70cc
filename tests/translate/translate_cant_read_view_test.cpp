/*
 * Checks the Translate window's content for a selection that cannot be read: its texts, its single
 * button, and the two ways to close it. The view is given only an actions object, so each test
 * loads it, sends a key or a click and compares the recorded calls.
 */
#include "support/translate/recorded_window_actions.h"
#include "support/ui/view_harness.h"

#include <gtest/gtest.h>

namespace {

struct CantReadDesk {
    bool load()
    {
        return view.load(QStringLiteral("TranslateCantReadView"), {{"actions", QVariant::fromValue<QObject*>(&actions)}});
    }
    // Declared before the view so that it outlives it.
    RecordedWindowActions actions;
    ViewHarness view;
};

}  // namespace

TEST(TranslateCantReadView, PointsToWriteWithItsOneAction)
{
    CantReadDesk desk;
    ASSERT_TRUE(desk.load()) << desk.view.errors().toStdString();
    EXPECT_EQ(desk.view.text("cantReadTitle"), u"Translate");
    EXPECT_EQ(desk.view.text("failureTitle"), u"Can’t read the selection here");
    EXPECT_EQ(desk.view.text("failureDetail"), u"Copy it, then paste it in Write.");
    EXPECT_EQ(desk.view.findAll(QStringLiteral("Open Write")).size(), 1);
    EXPECT_EQ(desk.view.root()->implicitWidth(), 600);
    desk.view.click(QStringLiteral("Open Write"));
    EXPECT_EQ(desk.actions.calls, QStringList{QStringLiteral("openWrite")});
}

TEST(TranslateCantReadView, EscapeAndTheCloseButtonClose)
{
    CantReadDesk desk;
    ASSERT_TRUE(desk.load()) << desk.view.errors().toStdString();
    desk.view.pressKey(Qt::Key_Escape);
    desk.view.click(QStringLiteral("cantReadClose"));
    // Each way adds its own entry, so "close" must appear twice.
    EXPECT_EQ(desk.actions.calls, (QStringList{QStringLiteral("close"), QStringLiteral("close")}));
}
