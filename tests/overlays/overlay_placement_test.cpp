/*
 * Checks where the badge and the pill are placed around a text field, how far they may be dragged,
 * and how their chosen spots are stored per app. The placement functions are given the
 * surroundings, a size and an optional stored spot, and return a rectangle. A stored spot that
 * does not fit gives way to the default place. OverlaySpots is tested separately over in-memory
 * defaults.
 */
#include "overlays/overlay_placement.h"

#include "overlays/overlay_spots.h"
#include "platform/settings_keys.h"
#include "support/platform/in_memory_defaults.h"

#include <gtest/gtest.h>

namespace {

using Edge = BadgeSpot::Edge;
namespace placement = overlay_placement;

const QRectF wholeScreen(0, 0, 1000, 800);
const QSizeF badgeSize(24, 24);

}  // namespace

TEST(OverlayPlacement, PanelFrameAndVisualRectAreInverses)
{
    const QRectF visual(100, 50, 24, 24);
    struct Case {
        GripSpace space;
        QRectF frame;
    };
    // The first flag adds 12 points on the left, the second 6 on every side. With both, x = 100 -
    // 12 - 6 = 82 and the width is 24 + 12 + 12 = 48.
    for (const Case& c : {Case{{false, false}, visual}, Case{{true, false}, {88, 50, 36, 24}},
                          Case{{true, true}, {82, 44, 48, 36}}, Case{{false, true}, {94, 44, 36, 36}}}) {
        EXPECT_EQ(placement::panelFrame(visual, c.space), c.frame);
        EXPECT_EQ(placement::visualRect(c.frame, c.space), visual);
    }
}

TEST(OverlayPlacement, AStoredBadgeSpotIsTriedOnBothSidesOfItsEdgeBeforeTheDefault)
{
    const BadgeAround around{u"mousepad"_qs, {100, 100, 200, 100}, wholeScreen, {}};
    const BadgeSpot above{Edge::top, false, 0.5};
    // Halfway along the field is x = 200, less half the badge gives 188; above it, 100 - 24 - 8 =
    // 68.
    EXPECT_EQ(placement::badgeRect(around, badgeSize, above), QRectF(188, 68, 24, 24));
    // The field moved to the wholeScreen's top: no room above, so just inside the top edge.
    BadgeAround atTop = around;
    atTop.editor.moveTop(0);
    EXPECT_EQ(placement::badgeRect(atTop, badgeSize, above), QRectF(188, 8, 24, 24));
    // A button fills the inside as well: the default, right of the field.
    atTop.clips = {{100, 0, 190, 40}};
    EXPECT_EQ(placement::badgeRect(atTop, badgeSize, above), QRectF(308, 6, 24, 24));
    EXPECT_EQ(placement::badgeRect(around, badgeSize, std::nullopt), QRectF(308, 106, 24, 24));
}

TEST(OverlayPlacement, DragBoundsReachSixtyFourPointsAroundTheFieldWithinTheScreen)
{
    EXPECT_EQ(placement::badgeDragBounds({{}, {100, 100, 200, 100}, wholeScreen, {}}), QRectF(36, 36, 328, 228));
    // The left and top would be 20 - 64 = -44 and are cut at the screen's edge, while the right
    // and bottom still reach 220 + 64 = 284 and 120 + 64 = 184.
    EXPECT_EQ(placement::badgeDragBounds({{}, {20, 20, 200, 100}, wholeScreen, {}}), QRectF(0, 0, 284, 184));
    // A field off every wholeScreen: its own frame.
    EXPECT_EQ(placement::badgeDragBounds({{}, {2000, 20, 200, 100}, wholeScreen, {}}), QRectF(2000, 20, 200, 100));
}

TEST(OverlaySpots, SpotsAreKeptPerAppAndUnreadableEntriesReadAsAbsent)
{
    InMemoryDefaults defaults;
    OverlaySpots spots(defaults);
    EXPECT_FALSE(spots.hasSpots(u"mousepad"_qs));
    spots.setBadgeSpot(u"mousepad"_qs, {Edge::bottom, true, 0.25});
    spots.setPillSpot(u"gedit"_qs, {true, 12});
    EXPECT_EQ(spots.badgeSpot(u"mousepad"_qs), (BadgeSpot{Edge::bottom, true, 0.25}));
    EXPECT_TRUE(spots.hasSpots(u"gedit"_qs));
    spots.resetSpots(u"mousepad"_qs);
    EXPECT_FALSE(spots.hasSpots(u"mousepad"_qs));
    EXPECT_TRUE(spots.hasSpots(u"gedit"_qs));

    // Written past the OverlaySpots object, which must still see it. The unknown edge costs only
    // entry "a"; "b" is still read.
    defaults.write(SettingKeys::inlineBadgeSpots,
                   R"({"a":{"edge":"sideways","inside":true,"along":0},"b":{"edge":"top","inside":true,"along":1}})");
    EXPECT_EQ(spots.badgeSpots(), (std::map<QString, BadgeSpot>{{u"b"_qs, {Edge::top, true, 1}}}));
    defaults.write(SettingKeys::inlineBadgeSpots, "not json");
    EXPECT_TRUE(spots.badgeSpots().empty());
}

TEST(OverlayPlacement, AStoredPillSpotKeepsItsSideAndOffsetWhileItFits)
{
    const QSizeF pill(120, 28);
    PillAround around{u"mousepad"_qs, {100, 300, 200, 16}, {100, 316, 150, 16}, wholeScreen, {}};
    // The offset counts from the left edge, 100 + 50 = 150, and the pill sits 4 points below the
    // lower line: 332 + 4 = 336. The default is 4 above the upper line: 300 - 28 - 4 = 268.
    EXPECT_EQ(placement::pillRect(around, pill, PillSpot{true, 50}), QRectF(150, 336, 120, 28));
    EXPECT_EQ(placement::pillRect(around, pill, std::nullopt), QRectF(100, 268, 120, 28));
    // Below the selection a toolbar fills the row: the default place, above it.
    around.clips = {{0, 334, 1000, 40}};
    EXPECT_EQ(placement::pillRect(around, pill, PillSpot{true, 50}), QRectF(100, 268, 120, 28));
    // The top is 64 above the default pill, 268 - 64 = 204, and the bottom 64 below the lower
    // line, 332 + 64 = 396.
    EXPECT_EQ(placement::pillDragBounds(around, pill), QRectF(36, 204, 328, 192));
}
