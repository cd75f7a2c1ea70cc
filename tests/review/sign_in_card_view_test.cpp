// The sign-in card in a narrow column (Write's review column, a card over another app): every
// line stays inside the card, wrapped rather than cut at its edge.
#include "support/ui/view_harness.h"

#include <QQuickItem>

#include <gtest/gtest.h>

TEST(SignInCardView, ItsLinesWrapInsideANarrowCard)
{
    ViewHarness view;
    ASSERT_TRUE(view.load("SignInCard", {{"width", 240}})) << view.errors().toStdString();
    view.settle();
    const QRectF card = view.geometry(view.root());
    ASSERT_EQ(card.width(), 240);
    for (const char* line : {"Auto-check catches mistakes live, in any app", "Rewrite or translate what you select",
                             "Works in the languages you write in", "signInDetail"}) {
        SCOPED_TRACE(line);
        QQuickItem* text = view.find(QString::fromUtf8(line));
        ASSERT_NE(text, nullptr);
        EXPECT_TRUE(text->isVisible());
        const QRectF drawn = view.geometry(text);
        EXPECT_GT(drawn.height(), 0);
        EXPECT_LE(drawn.left() + text->property("contentWidth").toReal(), card.right() - 16 + 0.5);
    }
    EXPECT_GE(view.root()->height(), view.root()->implicitHeight());
}
