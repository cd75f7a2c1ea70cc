#include "platform/linux/text_offsets.h"

qint64 codePointCount(QStringView text)
{
    qint64 count = 0;
    for (const QChar unit : text) {
        if (!unit.isLowSurrogate())
            ++count;
    }
    return count;
}

qint64 TextOffsets::toCharacters(qint64 units) const
{
    if (countsUnits)
        return units;
    return codePointCount(QStringView(text).first(std::clamp<qint64>(units, 0, text.size())));
}

qint64 TextOffsets::toUnits(qint64 characters) const
{
    if (countsUnits)
        return std::clamp<qint64>(characters, 0, text.size());
    qint64 units = 0;
    for (qint64 seen = 0; seen < characters && units < text.size(); ++seen)
        units += text[units].isHighSurrogate() && units + 1 < text.size() && text[units + 1].isLowSurrogate() ? 2 : 1;
    return units;
}

qint64 TextOffsets::lengthOf(QStringView part) const
{
    return countsUnits ? part.size() : codePointCount(part);
}

bool TextOffsets::holds(AXRange range) const
{
    qint64 end = 0;
    if (range.location < 0 || range.length < 0 || __builtin_add_overflow(range.location, range.length, &end) || end > text.size())
        return false;
    const auto splits = [this](qint64 at) {
        return at > 0 && at < text.size() && text[at].isLowSurrogate() && text[at - 1].isHighSurrogate();
    };
    return !splits(range.location) && !splits(end);
}

std::optional<std::pair<int, int>> TextOffsets::toCharacterRange(AXRange range) const
{
    if (!holds(range))
        return std::nullopt;
    return std::pair(int(toCharacters(range.location)), int(toCharacters(range.location + range.length)));
}

namespace {
constexpr char16_t geckoFiller = 0xFEFF;

// The text without the filler after each character outside the BMP; none unless every such
// character has one.
std::optional<QString> withoutGeckoFillers(const QString& read)
{
    QString cleaned;
    cleaned.reserve(read.size());
    bool padded = false;
    for (qsizetype at = 0; at < read.size(); ++at) {
        cleaned.append(read[at]);
        if (!read[at].isLowSurrogate() || at == 0 || !read[at - 1].isHighSurrogate())
            continue;
        if (at + 1 >= read.size() || read[at + 1] != QChar(geckoFiller))
            return std::nullopt;
        padded = true;
        ++at;
    }
    return padded ? std::optional(cleaned) : std::nullopt;
}
}  // namespace

TextOffsets TextOffsets::recognise(const QString& read, std::optional<qint64> characterCount, TextToolkit toolkit)
{
    if (toolkit == TextToolkit::gecko) {
        if (auto cleaned = withoutGeckoFillers(read); cleaned && characterCount == cleaned->size())
            return {std::move(*cleaned), true, toolkit};
    }
    const qint64 codePoints = codePointCount(read);
    if (codePoints != read.size())
        return {read, characterCount == read.size(), toolkit};
    // Nothing in the text tells: the toolkit's known counting (Gecko's and Qt's are UTF-16 units).
    return {read, toolkit == TextToolkit::qt || toolkit == TextToolkit::gecko, toolkit};
}

namespace {
// Whether Chromium can count an offset in characters a second time: read as a UTF-16 offset, it
// must lie in the text and outside a pair.
bool chromiumRecounts(QStringView text, qint64 characters)
{
    if (characters < 0 || characters > text.size())
        return false;
    return characters == 0 || characters == text.size() || !text[characters].isLowSurrogate()
        || !text[characters - 1].isHighSurrogate();
}
}  // namespace

std::optional<AXRange> TextOffsets::fromSelection(qint64 start, qint64 end, qint64 caret) const
{
    if (start > end)
        std::swap(start, end);
    const qint64 characters = lengthOf(text);
    if (start < 0 || end > characters)
        return std::nullopt;
    const auto inUnits = [this](qint64 first, qint64 last) { return AXRange{toUnits(first), toUnits(last) - toUnits(first)}; };
    if (toolkit != TextToolkit::chromium)
        return inUnits(start, end);
    // The ends counted back: the offsets in characters whose second count the app reported.
    const qint64 from = toUnits(start);
    const qint64 to = toUnits(end);
    const bool countedBack = to <= characters;
    // The caret lies on one end, the start of a selection made backwards. The counting measured
    // goes first; a Chromium that counts once is read where only its counting meets the caret.
    if (countedBack && (to == caret || from == caret))
        return inUnits(from, to);
    if (end == caret || start == caret)
        return inUnits(start, end);
    return std::nullopt;
}

bool TextOffsets::reportsSelection(AXRange range) const
{
    if (toolkit != TextToolkit::chromium)
        return true;
    const auto ends = toCharacterRange(range);
    return ends && chromiumRecounts(text, ends->first) && chromiumRecounts(text, ends->second);
}

TextChange changeBetween(QStringView before, QStringView after)
{
    const qint64 shorter = std::min(before.size(), after.size());
    qint64 prefix = 0;
    while (prefix < shorter && before[prefix] == after[prefix])
        ++prefix;
    // Never end inside a pair: a change of the low half is a change of the character.
    if (prefix > 0 && prefix < before.size() && before[prefix].isLowSurrogate())
        --prefix;
    qint64 suffix = 0;
    while (suffix < shorter - prefix && before[before.size() - 1 - suffix] == after[after.size() - 1 - suffix])
        ++suffix;
    if (suffix > 0 && suffix < before.size() && before[before.size() - suffix].isLowSurrogate())
        --suffix;
    return {prefix, before.size() - prefix - suffix, after.size() - prefix - suffix};
}
