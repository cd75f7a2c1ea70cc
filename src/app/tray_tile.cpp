#include "app/tray_tile.h"

#include <array>
#include <cmath>

namespace {
struct TileName {
    TrayTile tile;
    const char* raw;
};

// Raw values as UTF-8; the ellipsis is U+2026.
constexpr std::array<TileName, 21> tileNames = {{
    {TrayTile::outdated, "Update Parlavent\u2026"},
    {TrayTile::setup, "Finish setup"},
    {TrayTile::shortcut, "Shortcut problem"},
    {TrayTile::settings, "Settings\u2026"},
    {TrayTile::signIn, "Sign In\u2026"},
    {TrayTile::marks, "Marks as you type"},
    {TrayTile::pause, "Pause for 1 Hour"},
    {TrayTile::check, "Check Selection"},
    {TrayTile::translate, "Translate Selection"},
    {TrayTile::pronounce, "Pronounce Selection"},
    {TrayTile::newDraft, "New Draft"},
    {TrayTile::otherExtension, "Parlavent for Chrome and Edge"},
    {TrayTile::otherWeb, "Parlavent on the web"},
    {TrayTile::otherAll, "Every Parlavent app"},
    {TrayTile::update, "Update available"},
    {TrayTile::updated, "Updated"},
    {TrayTile::updatedDismiss, "Dismiss Updated"},
    {TrayTile::help, "Parlavent Help"},
    {TrayTile::feedback, "Send Feedback\u2026"},
    {TrayTile::checkForUpdates, "Check for Updates\u2026"},
    {TrayTile::quit, "Quit Parlavent"},
}};
}  // namespace

namespace tray {

const std::vector<TrayTile>& allTiles()
{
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
    return QString::fromUtf8(tileNames.at(std::size_t(tile)).raw);
}

std::optional<TrayTile> tileFromRawValue(const QString& raw)
{
    for (const auto& name : tileNames)
        if (raw == QString::fromUtf8(name.raw))
            return name.tile;
    return std::nullopt;
}

bool keepsPanelOpen(TrayTile tile)
{
    return tile == TrayTile::marks || tile == TrayTile::pause || tile == TrayTile::updatedDismiss;
}

}  // namespace tray

std::optional<TrayTile> moveTrayFocus(FocusDirection direction, std::optional<TrayTile> focused, const TrayRows& allRows)
{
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
        if (found == order.end())
            return direction == FocusDirection::next ? order.front() : order.back();
        const auto at = std::size_t(found - order.begin());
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
            case FocusDirection::left: return row[c == 0 ? 0 : c - 1];
            case FocusDirection::right: return row[std::min(c + 1, n - 1)];
            case FocusDirection::next:
            case FocusDirection::previous: break;  // taken above
            case FocusDirection::up:
            case FocusDirection::down: {
                const bool up = direction == FocusDirection::up;
                if ((up && r == 0) || (!up && r + 1 == rows.size()))
                    return focused;
                const auto& target = rows[up ? r - 1 : r + 1];
                const double share = n < 2 ? 0.0 : double(c) / double(n - 1);
                const auto column = std::size_t(std::round(double(target.size() - 1) * share));  // halves away from zero
                return target[std::min(column, target.size() - 1)];
            }
            }
        }
    }
    if (rows.empty())
        return std::nullopt;
    if (direction == FocusDirection::down || direction == FocusDirection::right)
        return rows.front().front();
    return rows.back().back();
}
