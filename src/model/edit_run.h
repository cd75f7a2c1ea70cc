#pragma once
// The word-level diff between the text that a fix replaces and its replacement.

#include <QString>

// One run of the diff: text shown unchanged, and whether it is in both texts, only in the
// replaced text, or only in the replacement.
struct EditRun {
    enum class Kind { kept, takenOut, putIn };

    QString text;
    Kind kind = Kind::kept;

    friend bool operator==(const EditRun&, const EditRun&) = default;
};
