#include "overlays/inline_layout.h"

#include <gtest/gtest.h>

namespace {

using Edge = BadgeSpot::Edge;
namespace layout = inline_layout;

const QRectF screen(0, 0, 1000, 800);
const QRectF editor(100, 100, 200, 100);
const QSizeF badge(24, 24);

}  // namespace

TEST(InlineLayout, TheOffsetSearchStepsFourPointsEitherSideWithinTheBounds)
{
    EXPECT_EQ(layout::candidates(10, 0, 20), (std::vector<double>{10, 14, 6, 18, 2, 20, 0, 20, 0, 20, 0}));
    // An empty range still gives one pair, both at its low end.
    EXPECT_EQ(layout::candidates(7, 5, 5), (std::vector<double>{7, 5, 5}));
    EXPECT_EQ(layout::candidates(7, 5, 3), (std::vector<double>{7, 5, 5}));
}

TEST(InlineLayout, DepthsReachSixtyFourPointsOutsideAndStayNearInside)
{
    EXPECT_EQ(layout::depths(Edge::top, false, badge), (std::vector<double>{8, 12, 16, 20, 24, 28, 32, 36, 40}));
    EXPECT_EQ(layout::depths(Edge::top, true, badge), (std::vector<double>{8}));
    // Outside the leading edge the grip strip takes 12 of them.
    EXPECT_EQ(layout::depths(Edge::leading, false, badge), (std::vector<double>{8, 12, 16, 20, 24, 28}));
    EXPECT_EQ(layout::depths(Edge::bottom, false, QSizeF(24, 56)), (std::vector<double>{8}));
}

TEST(InlineLayout, EdgesByDistanceBreakTiesTopFirst)
{
    // Centre (310, 90): 10 right of the trailing edge and 10 above the top.
    const QRectF corner(298, 78, 24, 24);
    EXPECT_EQ(layout::edgesByDistance(corner, editor), (std::array{Edge::top, Edge::trailing, Edge::bottom, Edge::leading}));
    EXPECT_EQ(layout::nearestEdge(corner, editor).edge, Edge::top);
    EXPECT_FALSE(layout::nearestEdge(corner, editor).inside);
    const auto inner = layout::nearestEdge(QRectF(250, 170, 24, 24), editor);
    EXPECT_EQ(inner.edge, Edge::bottom);
    EXPECT_TRUE(inner.inside);
    EXPECT_DOUBLE_EQ(layout::alongFraction(Edge::trailing, QRectF(0, 113, 24, 24), editor), 0.25);
    EXPECT_DOUBLE_EQ(layout::alongFraction(Edge::top, QRectF(-500, 0, 24, 24), editor), 0.0);
}

TEST(InlineLayout, PlacingOnAnEdgeKeepsClearOfTheScreenEdgeAndTheClips)
{
    // Centred on the top edge, 8 points above it.
    EXPECT_EQ(layout::placeOnEdge(Edge::top, false, 0.5, badge, editor, screen, {}), QRectF(188, 68, 24, 24));
    EXPECT_EQ(layout::placeOnEdge(Edge::top, true, 0.5, badge, editor, screen, {}), QRectF(188, 108, 24, 24));
    EXPECT_EQ(layout::placeOnEdge(Edge::trailing, false, 0, badge, editor, screen, {}), QRectF(308, 100, 24, 24));
    EXPECT_EQ(layout::placeOnEdge(Edge::leading, true, 1, badge, editor, screen, {}), QRectF(108, 176, 24, 24));
    // A toolbar along the top edge pushes the badge up to the first depth clear of it…
    const std::vector<QRectF> toolbar{{0, 90, 1000, 5}};
    EXPECT_EQ(layout::placeOnEdge(Edge::top, false, 0.5, badge, editor, screen, toolbar), QRectF(188, 64, 24, 24));
    // …and a button as tall as every depth moves it along the edge, past the button with its grip strip.
    const std::vector<QRectF> button{{170, 60, 20, 40}};
    EXPECT_EQ(layout::placeOnEdge(Edge::top, false, 0.5, badge, editor, screen, button), QRectF(204, 68, 24, 24));
    // A field at the very top of the screen has no room above it.
    EXPECT_EQ(layout::placeOnEdge(Edge::top, false, 0.5, badge, QRectF(100, 10, 200, 100), screen, {}), std::nullopt);
}

TEST(InlineLayout, TheDefaultBadgeTriesRightInsideLeftThenAbove)
{
    struct Case {
        const char* what;
        QRectF editor;
        QRectF screen;
        std::vector<QRectF> clips;
        QRectF badge;
    };
    const Case cases[] = {
        {"right of a 20-point field, centred on it", {100, 100, 200, 20}, screen, {}, {308, 98, 24, 24}},
        {"a taller one: centred 18 below its top", editor, screen, {}, {308, 106, 24, 24}},
        {"at the screen's right edge: inside", {700, 100, 300, 100}, screen, {}, {968, 106, 24, 24}},
        {"inside taken: left", {700, 100, 300, 100}, screen, {{960, 100, 40, 40}}, {668, 106, 24, 24}},
        {"left off-screen too: above the top right corner",
         {12, 100, 988, 100},
         {0, 0, 1010, 800},
         {{960, 100, 40, 40}},
         {976, 68, 24, 24}},
        {"kept below the screen's top", {100, -40, 200, 100}, screen, {}, {308, 0, 24, 24}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(layout::defaultBadge(badge, c.editor, c.screen, c.clips), c.badge) << c.what;
}

TEST(InlineLayout, ABadgeLetGoSnapsToTheNearestEdgeThatFits)
{
    const auto top = layout::badgeSpot(QRectF(185, 70, 24, 24), {}, editor, screen);
    EXPECT_EQ(top.rect, QRectF(185, 68, 24, 24));
    EXPECT_EQ(top.spot, (BadgeSpot{Edge::top, false, (197.0 - 100) / 200}));
    // Let go inside near the trailing edge.
    const auto inside = layout::badgeSpot(QRectF(270, 120, 24, 24), {}, editor, screen);
    EXPECT_EQ(inside.rect, QRectF(268, 120, 24, 24));
    EXPECT_EQ(inside.spot, (BadgeSpot{Edge::trailing, true, 0.32}));
    // The field fills the screen: no edge fits, and no spot is kept.
    const QRectF full(0, 0, 1000, 800);
    const auto nowhere = layout::badgeSpot(QRectF(500, 400, 24, 24), {{0, 0, 1000, 800}}, full, screen);
    EXPECT_EQ(nowhere.spot, std::nullopt);
    EXPECT_EQ(nowhere.rect, QRectF(layout::besideEditor(badge, full, screen), badge));
}

TEST(InlineLayout, APillLetGoKeepsItsSideAndOffset)
{
    const QRectF first(100, 300, 200, 16);
    const QRectF last(100, 316, 150, 16);
    const QSizeF pill(120, 28);
    const auto below = layout::pillSpot(QRectF(QPointF(150, 340), pill), {}, first, last, screen);
    EXPECT_EQ(below.rect, QRectF(QPointF(150, 336), pill));
    EXPECT_EQ(below.spot, (PillSpot{true, 50}));
    EXPECT_EQ(layout::placePill(*below.spot, pill, first, last, screen, {}), below.rect);
    // Dragged far left: kept within the area around the selection, grip strip included.
    const auto above = layout::pillSpot(QRectF(QPointF(-300, 250), pill), {}, first, last, screen);
    EXPECT_EQ(above.rect, QRectF(QPointF(48, 268), pill));
    EXPECT_EQ(above.spot, (PillSpot{false, -52}));
    // A screen too small to hold it: the default place, without a spot.
    const QRectF tiny(0, 0, 100, 20);
    const auto cramped = layout::pillSpot(QRectF(QPointF(0, 0), pill), {}, first, last, tiny);
    EXPECT_EQ(cramped.spot, std::nullopt);
    EXPECT_EQ(cramped.rect, layout::pillDefault(pill, first, last, tiny));
}

TEST(InlineLayout, ThePillsDefaultIsAboveTheSelectionUnlessTheScreensTopIsInTheWay)
{
    const QSizeF pill(120, 28);
    EXPECT_EQ(layout::pillDefault(pill, {100, 300, 200, 16}, {100, 316, 150, 16}, screen), QRectF(100, 268, 120, 28));
    EXPECT_EQ(layout::pillDefault(pill, {100, 5, 200, 16}, {100, 21, 150, 16}, screen), QRectF(100, 41, 120, 28));
    EXPECT_EQ(layout::pillDefault(pill, {950, 300, 40, 16}, {950, 300, 40, 16}, screen), QRectF(880, 268, 120, 28));
}

TEST(InlineLayout, ClampKeepsRoomForTheGripStrip)
{
    EXPECT_EQ(layout::clamp({0, 0, 24, 24}, editor), QRectF(112, 100, 24, 24));
    EXPECT_EQ(layout::clamp({400, 400, 24, 24}, editor), QRectF(276, 176, 24, 24));
    EXPECT_EQ(layout::clamp({0, 0, 300, 300}, editor), QRectF(112, 100, 300, 300));
}

TEST(InlineLayout, SpotsEncodeWithTheirKeysAndRefuseUnknownEdges)
{
    const BadgeSpot spot{Edge::trailing, true, 0.25};
    EXPECT_EQ(Json(spot).dump(), R"({"edge":"trailing","inside":true,"along":0.25})");
    EXPECT_EQ(Json::parse(R"({"edge":"leading","inside":false,"along":1})").get<BadgeSpot>(),
              (BadgeSpot{Edge::leading, false, 1}));
    EXPECT_EQ(Json(PillSpot{true, -4.5}).dump(), R"({"below":true,"offset":-4.5})");
    for (const char* broken : {R"({"edge":"left","inside":false,"along":1})", R"({"edge":"top","along":1})", "[]"})
        EXPECT_THROW(Json::parse(broken).get<BadgeSpot>(), JsonDecodeError) << broken;
    EXPECT_THROW(Json::parse(R"({"below":true})").get<PillSpot>(), JsonDecodeError);
}
