#pragma once
// Offsets of one text in UTF-16 units (ours) and in characters (code points, AT-SPI's), both ways.

#include "platform/accessibility.h"

#include <QString>

#include <optional>
#include <utility>

struct TextOffsets {
    QString text;
    // The app counts UTF-16 units itself (Qt's bridge): offsets pass unchanged.
    bool countsUnits = false;

    qint64 toCharacters(qint64 units) const;
    // Clamped to the text.
    qint64 toUnits(qint64 characters) const;
    // The length of the text in the app's own units.
    qint64 lengthOf(QStringView part) const;
    // Inside the text, and no end cuts a surrogate pair.
    bool holds(AXRange range) const;
    // The start and end of the range in the app's offsets; none when the text does not hold it.
    std::optional<std::pair<int, int>> toCharacterRange(AXRange range) const;
};

qint64 codePointCount(QStringView text);
