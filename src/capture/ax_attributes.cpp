/*
 * Asks other apps' elements for attributes and turns the loosely typed answers into typed values,
 * where a failed call or an unexpected type gives none, or an empty list for children. The range
 * functions refuse a range that is negative or whose end overflows before they ask the element.
 * The last three functions keep offsets aligned between text as it was read and text as the editor
 * holds it: buildLiveOffsetMap makes a table, and the two mapRange functions carry ranges through
 * it in either direction. No state is kept, so each read is a fresh query.
 */
#include "capture/ax_attributes.h"

#include <cmath>
#include <limits>

namespace {

// An attributed string counts as text too, with its attributes dropped. An empty string is a
// result of its own, distinct from none.
std::optional<QString> textOf(const AXResult<AXValue>& result)
{
    if (!result.ok())
        return std::nullopt;
    if (const auto* string = result->get<QString>())
        return *string;
    if (const auto* attributed = result->get<AXAttributedString>())
        return attributed->string;
    return std::nullopt;
}

// location + length, or none when it overflows.
std::optional<qint64> endOf(qint64 location, qint64 length)
{
    qint64 end = 0;
    if (__builtin_add_overflow(location, length, &end))
        return std::nullopt;
    return end;
}

// A range that other apps can be asked about: non-negative, and its end representable.
bool isAskableRange(qint64 location, qint64 length)
{
    return location >= 0 && length >= 0 && endOf(location, length).has_value();
}

// Pins an overflowing end to the limit in the direction of the length, so callers can still clamp
// or compare it.
qint64 saturatingEnd(qint64 location, qint64 length)
{
    if (const auto end = endOf(location, length))
        return *end;
    return length > 0 ? std::numeric_limits<qint64>::max() : std::numeric_limits<qint64>::min();
}

}  // namespace

std::optional<QString> axStringAttribute(Accessibility& ax, const AXElement& element, const QString& attribute)
{
    return textOf(ax.copyAttribute(element, attribute));
}

std::optional<QString> axRole(Accessibility& ax, const AXElement& element)
{
    return axStringAttribute(ax, element, AXAttribute::role);
}

std::optional<QString> axSubrole(Accessibility& ax, const AXElement& element)
{
    return axStringAttribute(ax, element, AXAttribute::subrole);
}

// Booleans read as 1 or 0, and a real only when it is whole: 3.0 gives 3, 3.5 gives none.
std::optional<qint64> axIntAttribute(Accessibility& ax, const AXElement& element, const QString& attribute)
{
    const auto result = ax.copyAttribute(element, attribute);
    if (!result.ok())
        return std::nullopt;
    if (const auto* integer = result->get<qint64>())
        return *integer;
    if (const auto* boolean = result->get<bool>())
        return *boolean ? 1 : 0;
    if (const auto* real = result->get<double>()) {
        // Exactly representable whole numbers only (2^63 itself is out of range).
        if (std::isfinite(*real) && std::trunc(*real) == *real && *real >= -0x1p63 && *real < 0x1p63)
            return static_cast<qint64>(*real);
    }
    return std::nullopt;
}

// Numbers pass only when they are exactly 0 or 1; a 2 gives none rather than true.
std::optional<bool> axBoolAttribute(Accessibility& ax, const AXElement& element, const QString& attribute)
{
    const auto result = ax.copyAttribute(element, attribute);
    if (!result.ok())
        return std::nullopt;
    if (const auto* boolean = result->get<bool>())
        return *boolean;
    if (const auto* integer = result->get<qint64>()) {
        if (*integer == 0 || *integer == 1)
            return *integer == 1;
    }
    if (const auto* real = result->get<double>()) {
        if (*real == 0.0 || *real == 1.0)
            return *real == 1.0;
    }
    return std::nullopt;
}

std::optional<AXElement> axElementAttribute(Accessibility& ax, const AXElement& element, const QString& attribute)
{
    const auto result = ax.copyAttribute(element, attribute);
    if (!result.ok())
        return std::nullopt;
    const auto* found = result->get<AXElement>();
    if (found == nullptr || found->isNull())
        return std::nullopt;
    return *found;
}

// Items that are not elements, or are null, are left out and the rest keep their order. A failed
// read looks the same as having no children.
QList<AXElement> axChildrenAttribute(Accessibility& ax, const AXElement& element, const QString& attribute)
{
    QList<AXElement> children;
    const auto result = ax.copyAttribute(element, attribute);
    if (!result.ok())
        return children;
    if (const auto* list = result->get<AXValue::List>()) {
        for (const auto& item : *list) {
            if (const auto* child = item.get<AXElement>(); child != nullptr && !child->isNull())
                children.append(*child);
        }
    }
    return children;
}

std::optional<QString> axValueText(Accessibility& ax, const AXElement& element)
{
    if (auto text = axStringAttribute(ax, element, AXAttribute::value))
        return text;
    // An element without a readable value but with a character count of 0 is an empty text. A
    // count that cannot be read does not equal 0, so the result stays none.
    if (axIntAttribute(ax, element, AXAttribute::numberOfCharacters) == 0)
        return QString();
    return std::nullopt;
}

bool axMarkedTextInProgress(Accessibility& ax, const AXElement& element)
{
    const auto marked = ax.copyAttribute(element, AXAttribute::textInputMarkedRange);
    if (const auto range = axRangeValue(marked.toOptional()); range && range->length > 0)
        return true;
    // Here the answer's content is not looked at: a successful read alone counts as marked text.
    return ax.copyAttribute(element, AXAttribute::textInputMarkedTextMarkerRange).ok();
}

std::optional<QRectF> axFrame(Accessibility& ax, const AXElement& element)
{
    const auto position = ax.copyAttribute(element, AXAttribute::position);
    if (!position.ok())
        return std::nullopt;
    const auto size = ax.copyAttribute(element, AXAttribute::size);
    if (!size.ok())
        return std::nullopt;
    const auto* point = position->get<QPointF>();
    const auto* extent = size->get<QSizeF>();
    if (point == nullptr || extent == nullptr)
        return std::nullopt;
    const QRectF frame(*point, *extent);
    if (frame.width() <= 0 || frame.height() <= 0)
        return std::nullopt;
    return frame;
}

std::optional<QRectF> axBoundsOfRange(Accessibility& ax, const AXElement& element, qint64 location, qint64 length)
{
    if (!isAskableRange(location, length))
        return std::nullopt;
    const auto bounds =
        ax.copyParameterizedAttribute(element, AXParameterizedAttribute::boundsForRange, AXRange{location, length});
    const auto rect = axRectValue(bounds.toOptional());
    // A rectangle at exactly (0, 0) is taken as no answer; one at (0, 20) passes.
    if (!rect || (rect->x() == 0 && rect->y() == 0))
        return std::nullopt;
    return rect;
}

// Whether the range fits the text is left to the element to answer, which axStringForRange uses to
// find the text's end.
std::optional<QString> axTextOfRange(Accessibility& ax, const AXElement& element, qint64 location, qint64 length)
{
    if (!isAskableRange(location, length))
        return std::nullopt;
    return textOf(ax.copyParameterizedAttribute(element, AXParameterizedAttribute::stringForRange, AXRange{location, length}));
}

// A range returned from here has a non-negative start and length, and an end that can be added up
// without overflow.
std::optional<AXRange> axRangeValue(const std::optional<AXValue>& value)
{
    if (!value)
        return std::nullopt;
    const auto* range = value->get<AXRange>();
    if (range == nullptr || !isAskableRange(range->location, range->length))
        return std::nullopt;
    return *range;
}

std::optional<QRectF> axRectValue(const std::optional<AXValue>& value)
{
    if (!value)
        return std::nullopt;
    const auto* rect = value->get<QRectF>();
    // Written as a negated comparison so that a NaN size is refused as well.
    if (rect == nullptr || !(rect->width() > 0) || !(rect->height() > 0))
        return std::nullopt;
    return *rect;
}

// Finds the longest prefix the element will answer for by binary search, which relies on shorter
// lengths being answered whenever a longer one is. With expectedLength 10 and 12 units of text, it
// tries 18 (none), 8, 13 (none), 10, 11 and 12, and returns the 12 units.
std::optional<QString> axStringForRange(Accessibility& ax, const AXElement& element, qint64 expectedLength)
{
    // 2·n + 16 must not overflow; a negative bound asks nothing.
    if (expectedLength > (std::numeric_limits<qint64>::max() - 16) / 2)
        return std::nullopt;
    qint64 high = 2 * expectedLength + 16;
    qint64 low = 0;
    std::optional<QString> best;
    while (low <= high) {
        const qint64 middle = low + (high - low) / 2;
        if (auto text = axTextOfRange(ax, element, 0, middle)) {
            // Each success is longer than the one before, so the last one kept is the longest.
            best = std::move(text);
            low = middle + 1;
        } else {
            high = middle - 1;
        }
    }
    return best;
}

// Entry i is the editor offset of read unit i. The editor may hold extra object replacement
// characters and line feeds, and the read text extra line feeds; any other difference gives none.
// Read "ab" over editor "a\nb" gives {0, 2, 3}; read "a\nb" over editor "ab" gives {0, 1, 1, 2}.
std::optional<QList<qint64>> buildLiveOffsetMap(QStringView readText, QStringView editorText)
{
    constexpr QChar replacement(0xFFFC);
    constexpr QChar lineFeed(0x000A);
    QList<qint64> table;
    table.reserve(readText.size() + 1);
    qsizetype editor = 0;
    qsizetype done = 0;
    for (const QChar unit : readText) {
        qsizetype j = editor;
        // The match is tested before the skip, so a line feed present in both texts pairs up
        // instead of being passed over.
        while (j < editorText.size() && editorText[j] != unit && (editorText[j] == replacement || editorText[j] == lineFeed))
            ++j;
        table.append(j);
        if (j < editorText.size() && editorText[j] == unit)
            done = j + 1;
        else if (unit == lineFeed)
            done = j;  // a line feed that only the read text holds
        else
            return std::nullopt;
        editor = done;
    }
    // One entry beyond the last unit lets the exclusive end of a range be mapped. Extras that
    // trail the editor's text are not included.
    table.append(done);
    return table;
}

// Offsets outside the table are clamped to its ends. With {0, 2, 3}, the range (0, 1) becomes (0,
// 2), taking in the line feed that only the editor holds.
AXRange mapRangeToLive(AXRange range, const std::optional<QList<qint64>>& table)
{
    if (!table || table->isEmpty())
        return range;
    const qint64 last = table->size() - 1;
    const qint64 start = table->at(std::clamp<qint64>(range.location, 0, last));
    const qint64 end = table->at(std::clamp<qint64>(saturatingEnd(range.location, range.length), 0, last));
    return {start, std::max<qint64>(end - start, 0)};
}

AXRange mapRangeFromLive(AXRange range, QStringView readText, const std::optional<QList<qint64>>& table)
{
    if (!table)
        return range;
    constexpr QChar lineFeed(0x000A);
    // Leaves out the table's extra end entry, so the index is valid in both the text and the
    // table.
    const qsizetype count = std::min<qsizetype>(readText.size(), table->size());
    const qint64 liveEnd = saturatingEnd(range.location, range.length);
    qint64 start = readText.size();
    for (qsizetype i = 0; i < count; ++i) {
        // A line feed that only the read text holds shares its offset with the unit after it. With
        // "a\nb" and {0, 1, 1, 2}, a live caret at 1 therefore lands at 2, before the "b".
        if (readText[i] != lineFeed && table->at(i) >= range.location) {
            start = i;
            break;
        }
    }
    qint64 end = readText.size();
    for (qsizetype i = 0; i < count; ++i) {
        // A caret has to skip line feeds just as the start did, so that both ends settle on the
        // same unit. A real selection does not: live (0, 1) in that example ends at 1, without the
        // line feed.
        if (range.length == 0 && readText[i] == lineFeed)
            continue;
        if (table->at(i) >= liveEnd) {
            end = i;
            break;
        }
    }
    // The start passes over line feeds that the end may stop at, so the end can fall before it;
    // the length is then 0, not negative.
    return {start, std::max(end, start) - start};
}
