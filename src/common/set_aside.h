#pragma once
// Setting a damaged file aside for a person to look at, without losing copies set aside before.

#include <QString>

namespace set_aside {

// How many set-aside copies of one file are kept.
inline constexpr int keptCopies = 5;

// Moves the file at `path` to `path` + ".unreadable", or, when earlier copies hold that name, to
// the first free one of ".unreadable.2" … ".unreadable.5". With every name taken the last copy is
// replaced, so the earliest copies stay, and the latest. False when the file could not be moved.
bool move(const QString& path);

}  // namespace set_aside
