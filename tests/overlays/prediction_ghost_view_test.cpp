// The ghost text's panel, offscreen: one line in the field's font and the ghost colour, placed
// right of the caret, fading in.
#include "overlays/prediction_ghost.h"

#include <QQuickItem>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

TEST(PredictionGhost, ShowsTheTextInTheFontAndColourAtTheFrameAndHides)
{
    PredictionGhost ghost;
    ASSERT_NE(ghost.label(), nullptr);
    QFont font;
    font.setPointSize(15);
    const QColor colour = PredictionController::ghostColour(QColor(Qt::black), false);
    ghost.show(u"jumps over"_qs, font, colour, QRectF(300, 200, 80, 24));
    EXPECT_TRUE(ghost.isVisible());
    EXPECT_EQ(ghost.label()->property("text").toString(), u"jumps over"_qs);
    EXPECT_EQ(ghost.label()->property("font").value<QFont>().pointSize(), 15);
    EXPECT_EQ(ghost.label()->property("color").value<QColor>(), colour);
    const auto* window = ghost.label()->window();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->geometry(), QRect(300, 200, 80, 24));
    EXPECT_DOUBLE_EQ(ghost.label()->y(), (24 - ghost.label()->height()) / 2) << "centred on the caret's line";
    EXPECT_LT(window->opacity(), 1.0) << "fading in";
    EXPECT_TRUE(QTest::qWaitFor([&] { return window->opacity() == 1.0; }, 1000));

    // Drawn again at a new caret without fading again; then gone.
    ghost.show(u"over"_qs, font, colour, QRectF(340, 200, 40, 24));
    EXPECT_EQ(window->opacity(), 1.0);
    EXPECT_EQ(window->geometry(), QRect(340, 200, 40, 24));
    ghost.hide();
    EXPECT_FALSE(ghost.isVisible());
}
