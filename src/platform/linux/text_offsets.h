#pragma once
// Offsets of one text in UTF-16 units (ours) and in the app's own counting, both ways. AT-SPI
// counts characters (code points), but toolkits differ: Qt's bridge counts UTF-16 units, and
// Gecko counts UTF-16 units and pads each character outside the BMP with U+FEFF in the text it
// hands out, so that its characters line up with its offsets.

#include "platform/accessibility.h"

#include <QString>

#include <optional>
#include <utility>

// The toolkits whose counting the text alone does not always tell. Chromium counts code points
// everywhere, but reports a selection's ends counted twice (see fromSelection).
enum class TextToolkit { other, qt, gecko, chromium };

struct TextOffsets {
    // The app's counting, told from its whole text as read over the bus and the character count it
    // reports (none when it gave none). Gecko's fillers are taken out of the text only when they
    // are Gecko's: after every character outside the BMP, and its count is the cleaned text's
    // UTF-16 length; a U+FEFF of the user's own stays.
    static TextOffsets recognise(const QString& read, std::optional<qint64> characterCount, TextToolkit toolkit);

    QString text;
    // The app counts UTF-16 units itself (Qt's bridge): offsets pass unchanged.
    bool countsUnits = false;
    TextToolkit toolkit = TextToolkit::other;

    qint64 toCharacters(qint64 units) const;
    // Clamped to the text.
    qint64 toUnits(qint64 characters) const;
    // The length of the text in the app's own units.
    qint64 lengthOf(QStringView part) const;
    // Inside the text, and no end cuts a surrogate pair.
    bool holds(AXRange range) const;
    // The start and end of the range in the app's offsets; none when the text does not hold it.
    std::optional<std::pair<int, int>> toCharacterRange(AXRange range) const;

    // The selection the app reports (its offsets, either order) with its caret, in UTF-16 units;
    // none when the offsets lie outside the text or do not agree with the caret. Chromium reads
    // each end in characters as a UTF-16 offset and counts the characters before it again: the
    // ends are counted back, and the caret (in plain characters) tells which counting it used.
    std::optional<AXRange> fromSelection(qint64 start, qint64 end, qint64 caret) const;
    // Whether the app can report the range as its selection: Chromium answers [0, 0) for a
    // selection whose end in characters, read as a UTF-16 offset, falls inside a pair.
    bool reportsSelection(AXRange range) const;
};

qint64 codePointCount(QStringView text);

// What changed from one text to another, in UTF-16 units: the span [location, location + removed)
// of `before` became the span [location, location + inserted) of `after`. Both ends keep
// surrogate pairs whole; none changed is an empty change at the end.
struct TextChange {
    qint64 location = 0;
    qint64 removed = 0;
    qint64 inserted = 0;
    friend bool operator==(const TextChange&, const TextChange&) = default;
};
TextChange changeBetween(QStringView before, QStringView after);
