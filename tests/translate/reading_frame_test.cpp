#include "translate/reading_frame.h"

#include <gtest/gtest.h>

namespace {

TEST(ReadingFrame, SizesAreClampedToTheScreen)
{
    const QRectF laptop(0, 25, 1440, 875);
    const QRectF tiny(0, 0, 400, 250);
    const QRectF large(0, 0, 2560, 1415);
    const struct {
        std::optional<ReadingSize> stored;
        QRectF bounds;
        QSizeF expected;
    } cases[] = {
        {ReadingSize{1200, 900}, laptop, {960, 875.0 * 2 / 3}},
        {ReadingSize{250, 150}, laptop, {300, 200}},
        {ReadingSize{1200, 900}, tiny, {300, 200}},
        {std::nullopt, tiny, {300, 200}},
        {std::nullopt, large, {440, 520}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(reading_frame::initialSize(c.stored, c.bounds), c.expected) << c.bounds.width();
    EXPECT_NEAR(reading_frame::initialSize(ReadingSize{1200, 900}, laptop).height(), 583.33, 0.005);
    EXPECT_EQ(reading_frame::resetSize(laptop), QSizeF(440, 520));
    EXPECT_EQ(reading_frame::resetSize(QRectF(0, 0, 600, 330)), QSizeF(400, 220));
    EXPECT_EQ(reading_frame::resetSize(tiny), QSizeF(300, 200));
}

TEST(ReadingFrame, ResizeChangesOnlyTheDraggedAxes)
{
    const QRectF bounds(0, 0, 1440, 875);
    const QRectF start(100, 100, 440, 400);
    // Dragging right and down grows the panel; a flag left off keeps the current value.
    EXPECT_EQ(reading_frame::resizedSize({440, 520}, start, {60, 80}, true, false, bounds), QSizeF(500, 520));
    EXPECT_EQ(reading_frame::resizedSize({440, 520}, start, {60, 80}, false, true, bounds), QSizeF(440, 480));
    EXPECT_EQ(reading_frame::resizedSize({440, 520}, start, {-400, -400}, true, true, bounds), QSizeF(300, 200));
    EXPECT_EQ(reading_frame::resizedSize({440, 520}, start, {2000, 2000}, true, true, bounds), QSizeF(960, 875.0 * 2 / 3));
}

TEST(ReadingFrame, SpotsPlaceAndSaveWithinTheVisibleFrame)
{
    const QRectF visible(100, 30, 1000, 800);
    const QSizeF size(400, 300);
    // x 1 and y 1: against the right and bottom edges, fully inside.
    EXPECT_EQ(reading_frame::placedOrigin({7, 1, 1}, size, visible), QPointF(700, 530));
    EXPECT_EQ(reading_frame::placedOrigin({7, 0, 0}, size, visible), QPointF(100, 30));
    EXPECT_EQ(reading_frame::placedOrigin({7, 0.25, 0.5}, size, visible), QPointF(350, 430));
    // A panel taller than the screen keeps its top edge on it.
    EXPECT_EQ(reading_frame::placedOrigin({7, 0.5, 0.5}, QSizeF(400, 900), visible).y(), 30);

    EXPECT_EQ(reading_frame::savedSpot(7, QRectF(QPointF(350, 430), size), visible), (ReadingSpot{7, 0.25, 0.5}));
    // Dragged partly off the screen: fractions clamped to 0 and 1.
    EXPECT_EQ(reading_frame::savedSpot(7, QRectF(QPointF(-300, 2000), size), visible), (ReadingSpot{7, 0, 1}));
    // A degenerate screen uses plain differences, still clamped.
    EXPECT_EQ(reading_frame::savedSpot(7, QRectF(QPointF(100.5, 30.25), size), QRectF(100, 30, 1, 1)), (ReadingSpot{7, 0.5, 0.25}));
    // Placing a saved spot gives the frame back.
    const ReadingSpot spot = reading_frame::savedSpot(7, QRectF(QPointF(612, 77), size), visible);
    EXPECT_EQ(reading_frame::placedOrigin(spot, size, visible), QPointF(612, 77));
}

TEST(ReadingFrame, ValuesAndScreenNumbers)
{
    const Json size = ReadingSize{480, 600.5};
    EXPECT_EQ(size.dump(), R"({"width":480.0,"height":600.5})");
    const Json spot = ReadingSpot{4000000000u, 0.5, 1};
    EXPECT_EQ(spot.dump(), R"({"display":4000000000,"x":0.5,"y":1.0})");
    EXPECT_EQ(spot.get<ReadingSpot>(), (ReadingSpot{4000000000u, 0.5, 1}));
    EXPECT_ANY_THROW(Json::parse(R"({"width":480})").get<ReadingSize>());
    EXPECT_EQ(reading_frame::screenNumber(QStringLiteral("HDMI-1")), reading_frame::screenNumber(QStringLiteral("HDMI-1")));
    EXPECT_NE(reading_frame::screenNumber(QStringLiteral("HDMI-1")), reading_frame::screenNumber(QStringLiteral("HDMI-2")));
}

}  // namespace
