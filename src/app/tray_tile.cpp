/*
 * Holds the table of the tray's tiles and decides where the keyboard focus goes next. The table
 * gives each tile its text, and the lookups in both directions read from it. moveTrayFocus() keeps
 * no state: it takes the focused tile and the rows now shown and returns the new tile. Tab steps
 * through all rows as one ring, while the arrows stop at the edges.
 */
#include "app/tray_tile.h"

#include <array>
#include <cmath>

namespace {
// One row of the table: a tile and its untranslated text.
struct TileName {
    TrayTile tile;
    const char* raw;
};

// Raw values as UTF-8, also the controls' accessible names when none other is given (translated
// under "TrayTile").
constexpr std::array<TileName, 21> tileNames = {{
    {TrayTile::outdated, QT_TRANSLATE_NOOP("TrayTile", "Update Parlavent…")},
    {TrayTile::setup, QT_TRANSLATE_NOOP("TrayTile", "Finish setup")},
    {TrayTile::shortcut, QT_TRANSLATE_NOOP("TrayTile", "Shortcut problem")},
    {TrayTile::settings, QT_TRANSLATE_NOOP("TrayTile", "Settings…")},
    {TrayTile::signIn, QT_TRANSLATE_NOOP("TrayTile", "Sign In…")},
    {TrayTile::marks, QT_TRANSLATE_NOOP("TrayTile", "Marks as you type")},
    {TrayTile::pause, QT_TRANSLATE_NOOP("TrayTile", "Pause for 1 Hour")},
    {TrayTile::check, QT_TRANSLATE_NOOP("TrayTile", "Check Selection")},
    {TrayTile::translate, QT_TRANSLATE_NOOP("TrayTile", "Translate Selection")},
    {TrayTile::pronounce, QT_TRANSLATE_NOOP("TrayTile", "Pronounce Selection")},
    {TrayTile::newDraft, QT_TRANSLATE_NOOP("TrayTile", "New Draft")},
    {TrayTile::otherExtension, QT_TRANSLATE_NOOP("TrayTile", "Parlavent for Chrome and Edge")},
    {TrayTile::otherWeb, QT_TRANSLATE_NOOP("TrayTile", "Parlavent on the web")},
    {TrayTile::otherAll, QT_TRANSLATE_NOOP("TrayTile", "Every Parlavent app")},
    {TrayTile::update, QT_TRANSLATE_NOOP("TrayTile", "Update available")},
    {TrayTile::updated, QT_TRANSLATE_NOOP("TrayTile", "Updated")},
    {TrayTile::updatedDismiss, QT_TRANSLATE_NOOP("TrayTile", "Dismiss Updated")},
    {TrayTile::help, QT_TRANSLATE_NOOP("TrayTile", "Parlavent Help")},
    {TrayTile::feedback, QT_TRANSLATE_NOOP("TrayTile", "Send Feedback…")},
    {TrayTile::checkForUpdates, QT_TRANSLATE_NOOP("TrayTile", "Check for Updates…")},
    {TrayTile::quit, QT_TRANSLATE_NOOP("TrayTile", "Quit Parlavent")},
}};
}  // namespace

namespace tray {

const std::vector<TrayTile>& allTiles()
{
    // Built once, on the first call, in the table's order.
    static const std::vector<TrayTile> all = [] {
        std::vector<TrayTile> tiles;
        for (const auto& name : tileNames)
            tiles.push_back(name.tile);
        return tiles;
    }();
    return all;
}

QString rawValue(TrayTile tile)
{
    // The tile's number is its place in the table, so the rows must stand in the order of the
    // enum. A number past the end makes at() throw.
    return QString::fromUtf8(tileNames.at(std::size_t(tile)).raw);
}

std::optional<TrayTile> tileFromRawValue(const QString& raw)
{
    // The match is exact and against the untranslated text, so a translated label finds nothing.
    for (const auto& name : tileNames)
        if (raw == QString::fromUtf8(name.raw))
            return name.tile;
    return std::nullopt;
}

bool keepsPanelOpen(TrayTile tile)
{
    // These are the tiles that do not close the panel when used.
    return tile == TrayTile::marks || tile == TrayTile::pause || tile == TrayTile::updatedDismiss;
}

}  // namespace tray

std::optional<TrayTile> moveTrayFocus(FocusDirection direction, std::optional<TrayTile> focused, const TrayRows& allRows)
{
    // Empty rows are dropped first. Up and down then step over them, and front() and back()
    // further down find a tile in every row.
    TrayRows rows;
    for (const auto& row : allRows)
        if (!row.empty())
            rows.push_back(row);

    if (direction == FocusDirection::next || direction == FocusDirection::previous) {
        std::vector<TrayTile> order;
        for (const auto& row : rows)
            order.insert(order.end(), row.begin(), row.end());
        if (order.empty())
            return std::nullopt;
        const auto found = focused ? std::find(order.begin(), order.end(), *focused) : order.end();
        // Without a focus, or when the focused tile is no longer shown, Tab enters at the first
        // tile and Shift+Tab at the last.
        if (found == order.end())
            return direction == FocusDirection::next ? order.front() : order.back();
        const auto at = std::size_t(found - order.begin());
        // The ring wraps at both ends. Going back from the first of 5 tiles gives (0 + 5 - 1) % 5
        // = 4, the last; adding the size keeps the unsigned number from dropping below zero.
        return order[direction == FocusDirection::next ? (at + 1) % order.size() : (at + order.size() - 1) % order.size()];
    }
    if (focused) {
        for (std::size_t r = 0; r < rows.size(); ++r) {
            const auto& row = rows[r];
            const auto found = std::find(row.begin(), row.end(), *focused);
            if (found == row.end())
                continue;
            const auto c = std::size_t(found - row.begin());
            const auto n = row.size();
            switch (direction) {
            // Left and right stay within the row and stop at its ends.
            case FocusDirection::left: return row[c == 0 ? 0 : c - 1];
            case FocusDirection::right: return row[std::min(c + 1, n - 1)];
            case FocusDirection::next:
            case FocusDirection::previous: break;  // taken above
            case FocusDirection::up:
            case FocusDirection::down: {
                const bool up = direction == FocusDirection::up;
                // No row lies beyond the first or last, so the focus stays where it is.
                if ((up && r == 0) || (!up && r + 1 == rows.size()))
                    return focused;
                const auto& target = rows[up ? r - 1 : r + 1];
                // The place in the row is kept as a share of its width. The second of 3 tiles has
                // share 1 / 2 = 0.5; in a row of 4 that is 3 * 0.5 = 1.5, rounded to column 2, the
                // third tile. A tile alone in its row has share 0, which also avoids dividing by
                // zero, and leads to the first column.
                const double share = n < 2 ? 0.0 : double(c) / double(n - 1);
                const auto column = std::size_t(std::round(double(target.size() - 1) * share));  // halves away from zero
                return target[std::min(column, target.size() - 1)];
            }
            }
        }
    }
    // Reached by the arrows when nothing is focused or the focused tile is gone. Down and right
    // then enter at the first tile, up and left at the last.
    if (rows.empty())
        return std::nullopt;
    if (direction == FocusDirection::down || direction == FocusDirection::right)
        return rows.front().front();
    return rows.back().back();
}
