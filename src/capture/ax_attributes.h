#pragma once
// One small vocabulary of typed reads over the accessibility port. Each helper makes one or two
// reads and checks the type of what came back; any failure (an error, a timeout, a missing
// attribute, a value of another type) gives an absent result. They never throw and never log.
//
// The second half handles elements whose value and whose range-based attributes count different
// texts (Chromium fields: the editor text may hold U+FFFC and line feeds that the value lacks, and
// the other way round). TextSpace keeps the text as read with a table onto the editor text.

#include "platform/accessibility.h"

#include <QList>
#include <QRectF>
#include <QString>

#include <optional>

std::optional<QString> axStringAttribute(Accessibility& ax, const AXElement& element, const QString& attribute);
std::optional<QString> axRole(Accessibility& ax, const AXElement& element);
std::optional<QString> axSubrole(Accessibility& ax, const AXElement& element);
std::optional<qint64> axIntAttribute(Accessibility& ax, const AXElement& element, const QString& attribute);
std::optional<bool> axBoolAttribute(Accessibility& ax, const AXElement& element, const QString& attribute);
std::optional<AXElement> axElementAttribute(Accessibility& ax, const AXElement& element, const QString& attribute);
// Never absent: a failed read or a value that is no list gives an empty list.
QList<AXElement> axChildrenAttribute(Accessibility& ax, const AXElement& element, const QString& attribute);
// "AXValue" as text; an element without one whose "AXNumberOfCharacters" is exactly 0 gives "".
std::optional<QString> axValueText(Accessibility& ax, const AXElement& element);
// True while an input method composes text in the element.
bool axMarkedTextInProgress(Accessibility& ax, const AXElement& element);
// The frame from "AXPosition" and "AXSize"; absent when either is missing or the rectangle is empty.
std::optional<QRectF> axFrame(Accessibility& ax, const AXElement& element);
// "AXBoundsForRange"; a rectangle at exactly (0, 0) counts as absent.
std::optional<QRectF> axBoundsOfRange(Accessibility& ax, const AXElement& element, qint64 location, qint64 length);
std::optional<QString> axTextOfRange(Accessibility& ax, const AXElement& element, qint64 location, qint64 length);

// A range value with a non-negative location and length (whose end does not overflow).
std::optional<AXRange> axRangeValue(const std::optional<AXValue>& value);
// A rectangle value with positive width and height.
std::optional<QRectF> axRectValue(const std::optional<AXValue>& value);

// The element's text from offset 0 as "AXStringForRange" answers it, found by halving the lengths
// 0 … 2·n + 16 (n the length of the text read from its value).
std::optional<QString> axStringForRange(Accessibility& ax, const AXElement& element, qint64 expectedLength);

// A text as read from an element, with the table of its UTF-16 offsets onto the editor text
// (none when ranges are used as they are).
struct TextSpace {
    QString text;
    std::optional<QList<qint64>> editorIndex;
    friend bool operator==(const TextSpace&, const TextSpace&) = default;
};

// One entry per UTF-16 unit of the read text plus one; none when the texts differ in anything but
// U+FFFC and line feeds.
std::optional<QList<qint64>> buildLiveOffsetMap(QStringView readText, QStringView editorText);
// A range of the read text in editor offsets (unchanged without a table).
AXRange mapRangeToLive(AXRange range, const std::optional<QList<qint64>>& table);
// A range of the editor text in offsets of the read text (unchanged without a table).
AXRange mapRangeFromLive(AXRange range, QStringView readText, const std::optional<QList<qint64>>& table);
