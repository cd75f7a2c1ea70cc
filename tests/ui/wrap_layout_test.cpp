#include "ui/wrap_layout.h"

#include <gtest/gtest.h>

#include <limits>

TEST(WrapLayout, LinesUpFramesLikeText)
{
    const QList<QSizeF> sizes{{40, 10}, {40, 12}, {40, 10}, {200, 8}, {10, 10}};
    // A line breaks before a child that would pass the width; the first child of a line is
    // never moved, so the wide one stands alone and overflows.
    EXPECT_EQ(WrapLayout::frames(sizes, 100, 14, 10),
              (QList<QRectF>{{0, 0, 40, 10}, {54, 0, 40, 12}, {0, 22, 40, 10}, {0, 42, 200, 8}, {0, 60, 10, 10}}));
    EXPECT_EQ(WrapLayout::frames(sizes, std::numeric_limits<qreal>::infinity(), 14, 10),
              (QList<QRectF>{{0, 0, 40, 10}, {54, 0, 40, 12}, {108, 0, 40, 10}, {162, 0, 200, 8}, {376, 0, 10, 10}}));
    // Exactly filling the width stays on the line.
    EXPECT_EQ(WrapLayout::frames({{43, 5}, {43, 5}}, 100, 14, 10), (QList<QRectF>{{0, 0, 43, 5}, {57, 0, 43, 5}}));
    EXPECT_TRUE(WrapLayout::frames({}, 100, 14, 10).isEmpty());
}
