/*
 * Checks tile logic that needs no view: the conversion between tiles and raw strings, which tiles
 * leave the panel open, and moveTrayFocus. That function gets the direction, the focused tile and
 * the rows as arguments and returns the new focus, so the tests build rows by hand and compare the
 * result. Arrow moves stop at the edges, while next and previous wrap round.
 */
#include "app/tray_tile.h"

#include <gtest/gtest.h>

TEST(TrayTile, RawValuesRoundTripAndOnlyExactNamesMakeATile)
{
    // The fixed count makes an added or removed tile show up here, and keeps the loop from passing
    // on an empty list.
    ASSERT_EQ(tray::allTiles().size(), 21u);
    for (const TrayTile tile : tray::allTiles())
        EXPECT_EQ(tray::tileFromRawValue(tray::rawValue(tile)), tile);
    // The ellipsis is part of the raw string; without it the lookup gives nullopt.
    EXPECT_EQ(tray::tileFromRawValue(QStringLiteral("Settings\u2026")), TrayTile::settings);
    EXPECT_EQ(tray::tileFromRawValue(QStringLiteral("Settings")), std::nullopt);
    EXPECT_EQ(tray::tileFromRawValue(QStringLiteral("settings")), std::nullopt);
}

TEST(TrayTile, OnlyTheTogglesAndDismissKeepThePanelOpen)
{
    int keeping = 0;
    for (const TrayTile tile : tray::allTiles())
        keeping += tray::keepsPanelOpen(tile) ? 1 : 0;
    // With exactly three counted, the three named checks below rule out every other tile.
    EXPECT_EQ(keeping, 3);
    EXPECT_TRUE(tray::keepsPanelOpen(TrayTile::marks));
    EXPECT_TRUE(tray::keepsPanelOpen(TrayTile::pause));
    EXPECT_TRUE(tray::keepsPanelOpen(TrayTile::updatedDismiss));
}

namespace {
// Rows of given lengths made of distinct tiles, in declaration order.
TrayRows rowsOf(std::initializer_list<std::size_t> lengths)
{
    TrayRows rows;
    // Runs on across the rows, so rowsOf({2, 3}) takes tiles 0 and 1, then 2 to 4; at() throws if
    // the lengths ask for more tiles than there are.
    std::size_t next = 0;
    for (const auto length : lengths) {
        std::vector<TrayTile> row;
        for (std::size_t i = 0; i < length; ++i)
            row.push_back(tray::allTiles().at(next++));
        rows.push_back(row);
    }
    return rows;
}
}  // namespace

TEST(MoveTrayFocus, VerticalMovesKeepTheShareOfTheRowWidth)
{
    struct Case {
        std::size_t column, length;
        FocusDirection direction;
        std::size_t targetLength, expected;
    };
    // The expected columns fit column / (length - 1) × (targetLength - 1), rounded half up: 2 of 4
    // to 2 gives 2/3 × 1 = 0.67, so 1, and 1 of 2 to 4 gives 1 × 3 = 3. A row of one has no such
    // share and leads to column 0.
    const std::vector<Case> cases = {
        {2, 4, FocusDirection::down, 2, 1}, {1, 3, FocusDirection::down, 2, 1}, {0, 3, FocusDirection::up, 4, 0},
        {1, 2, FocusDirection::down, 4, 3}, {0, 1, FocusDirection::down, 4, 0},
    };
    for (const auto& c : cases) {
        const bool down = c.direction == FocusDirection::down;
        // The row moved from comes second for an upward move: {0, 3, up, 4, 0} builds rowsOf({4,
        // 3}).
        const TrayRows rows = down ? rowsOf({c.length, c.targetLength}) : rowsOf({c.targetLength, c.length});
        const auto& from = rows[down ? 0 : 1];
        const auto& target = rows[down ? 1 : 0];
        EXPECT_EQ(moveTrayFocus(c.direction, from[c.column], rows), target[c.expected])
            << c.column << " of " << c.length << " to " << c.targetLength;
    }
}

TEST(MoveTrayFocus, EdgesKeepTheFocus)
{
    const TrayRows rows = rowsOf({2, 3});
    EXPECT_EQ(moveTrayFocus(FocusDirection::left, rows[0][0], rows), rows[0][0]);
    EXPECT_EQ(moveTrayFocus(FocusDirection::right, rows[1][2], rows), rows[1][2]);
    EXPECT_EQ(moveTrayFocus(FocusDirection::up, rows[0][1], rows), rows[0][1]);
    EXPECT_EQ(moveTrayFocus(FocusDirection::down, rows[1][1], rows), rows[1][1]);
    EXPECT_EQ(moveTrayFocus(FocusDirection::right, rows[1][0], rows), rows[1][1]);
}

TEST(MoveTrayFocus, NoFocusOrALostTileStartsAtAnEnd)
{
    // Pause is in neither row, so it plays the focused tile that is no longer shown and must act
    // like no focus at all.
    const TrayRows rows = {{TrayTile::setup}, {TrayTile::help, TrayTile::quit}};
    for (const auto focused : {std::optional<TrayTile>{}, std::optional(TrayTile::pause)}) {
        EXPECT_EQ(moveTrayFocus(FocusDirection::down, focused, rows), TrayTile::setup);
        EXPECT_EQ(moveTrayFocus(FocusDirection::right, focused, rows), TrayTile::setup);
        EXPECT_EQ(moveTrayFocus(FocusDirection::up, focused, rows), TrayTile::quit);
        EXPECT_EQ(moveTrayFocus(FocusDirection::left, focused, rows), TrayTile::quit);
    }
    EXPECT_EQ(moveTrayFocus(FocusDirection::down, std::nullopt, {}), std::nullopt);
}

// Tab and Shift+Tab walk every tile in reading order and wrap round, so the keyboard alone
// reaches each one without knowing the layout.
TEST(MoveTrayFocus, TabWalksEveryTileInReadingOrderAndWraps)
{
    // The empty middle row must not stop the walk: next from setup lands on help.
    const TrayRows rows = {{TrayTile::setup}, {}, {TrayTile::help, TrayTile::quit}};
    EXPECT_EQ(moveTrayFocus(FocusDirection::next, std::nullopt, rows), TrayTile::setup);
    EXPECT_EQ(moveTrayFocus(FocusDirection::previous, std::nullopt, rows), TrayTile::quit);
    EXPECT_EQ(moveTrayFocus(FocusDirection::next, TrayTile::setup, rows), TrayTile::help);
    EXPECT_EQ(moveTrayFocus(FocusDirection::next, TrayTile::quit, rows), TrayTile::setup);
    EXPECT_EQ(moveTrayFocus(FocusDirection::previous, TrayTile::setup, rows), TrayTile::quit);
    EXPECT_EQ(moveTrayFocus(FocusDirection::next, std::nullopt, {}), std::nullopt);
}

TEST(MoveTrayFocus, EmptyRowsAreSkipped)
{
    const TrayRows rows = {{TrayTile::marks, TrayTile::pause}, {}, {TrayTile::check}};
    EXPECT_EQ(moveTrayFocus(FocusDirection::down, TrayTile::marks, rows), TrayTile::check);
    EXPECT_EQ(moveTrayFocus(FocusDirection::up, TrayTile::check, rows), TrayTile::marks);
}
