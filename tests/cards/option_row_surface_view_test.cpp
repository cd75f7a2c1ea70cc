// The surface of selectable card rows: full width, clickable over its padding, and only its two
// colours change with the focus.

#include "support/ui/view_harness.h"
#include "ui/palette.h"

#include <QQuickItem>

#include <gtest/gtest.h>

TEST(OptionRowSurface, SpansTheCardAndOnlyItsColoursFollowTheFocus)
{
    ViewHarness view;
    ASSERT_TRUE(view.load(u"import QtQuick\nimport Parlavent\nItem { width: 400; height: 80\n"
                          "property int taps: 0\n"
                          "OptionRowSurface { objectName: \"surface\"; width: parent.width\n"
                          "onTapped: parent.taps += 1\n"
                          "Text { text: \"Hi\" } } }"_qs))
        << view.errors().toStdString();
    QQuickItem* surface = view.find(u"surface"_qs);
    ASSERT_TRUE(surface);
    EXPECT_EQ(surface->width(), 400);
    const QSizeF restingSize(surface->width(), surface->height());
    EXPECT_GT(surface->height(), 22);  // the content and 11 points above and below

    QQuickItem* background = view.find(u"optionRowBackground"_qs);
    ASSERT_TRUE(background);
    view.setColorScheme(ColorScheme::light);
    EXPECT_EQ(background->property("color").value<QColor>(), QColor(0xF6, 0xF7, 0xF9));
    EXPECT_EQ(background->property("borderColor").value<QColor>(), QColor(0xE1, 0xE4, 0xEA));
    surface->setProperty("selected", true);
    EXPECT_EQ(background->property("color").value<QColor>(), QColor(0xEE, 0xF1, 0xF7));
    EXPECT_EQ(background->property("borderColor").value<QColor>(), QColor(0x18, 0x21, 0x3F));
    view.setColorScheme(ColorScheme::dark);
    EXPECT_EQ(background->property("color").value<QColor>(), QColor(0x24, 0x2A, 0x3B));
    EXPECT_EQ(background->property("borderColor").value<QColor>(), QColor(0x3E, 0xE6, 0xFF));
    EXPECT_EQ(QSizeF(surface->width(), surface->height()), restingSize);

    // A click in the padding, far from the short content, reaches the row.
    view.click(surface, QPointF(surface->width() - 4, 4));
    EXPECT_EQ(view.root()->property("taps").toInt(), 1);
}
