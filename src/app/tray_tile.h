#pragma once
// The tray's commands. Each control of the tray sends one tile; its raw value is the command's
// English name and the control's accessibility identifier.

#include <QString>

#include <optional>
#include <vector>

enum class TrayTile {
    outdated,
    setup,
    shortcut,
    settings,
    signIn,
    marks,
    pause,
    check,
    translate,
    pronounce,
    newDraft,
    otherExtension,
    otherWeb,
    otherAll,
    update,
    updated,
    updatedDismiss,
    help,
    feedback,
    checkForUpdates,
    quit,
};

namespace tray {
const std::vector<TrayTile>& allTiles();
QString rawValue(TrayTile tile);
// Exactly the raw values give their tile (case-sensitive); any other text gives none.
std::optional<TrayTile> tileFromRawValue(const QString& raw);
// The toggles and the updated row's dismiss leave the tray open; every other tile closes it.
bool keepsPanelOpen(TrayTile tile);
}  // namespace tray

using TrayRows = std::vector<std::vector<TrayTile>>;

// next and previous: Tab and Shift+Tab, in reading order over every row, wrapping round.
enum class FocusDirection { up, down, left, right, next, previous };

// Where the tray's keyboard focus goes for an arrow key. Rows are ragged, so a vertical move
// keeps the horizontal position as a share of the row's width.
std::optional<TrayTile> moveTrayFocus(FocusDirection direction, std::optional<TrayTile> focused, const TrayRows& rows);
