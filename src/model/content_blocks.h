#pragma once
// The split of a checked text into typed blocks (prose, headings, list items, table cells, code,
// attachments, number-only cells), and of prose into sentences. Pure functions of the text;
// ranges are UTF-16 units of the whole text.

#include "common/json.h"
#include "model/suggestion.h"

#include <QString>
#include <QStringView>

#include <optional>
#include <vector>

namespace ContentBlocks {

struct Block {
    enum class Kind { prose, heading, listItem, cell, code, attachment, fixed };

    Kind kind = Kind::prose;
    SuggestionRange range;  // trimmed of white space and line breaks
    QString text;  // the text at range
    // For a table cell: its column's header text, when the header and the cell both hold a letter.
    std::optional<QString> column;

    friend bool operator==(const Block&, const Block&) = default;
};

// The blocks of a text, sorted by location (blocks at one location keep the order they were made).
std::vector<Block> blocks(QStringView text);

// True when some block is neither prose nor a heading: such a text is checked item by item.
bool hasStructuredBlocks(const std::vector<Block>& blocks);

}  // namespace ContentBlocks

// Raw values are the case names; json::fromRawValue gives none for any other string.
template <>
inline constexpr auto json::rawValues<ContentBlocks::Block::Kind> = json::RawValues<ContentBlocks::Block::Kind, 7>{{{
    {ContentBlocks::Block::Kind::prose, "prose"},
    {ContentBlocks::Block::Kind::heading, "heading"},
    {ContentBlocks::Block::Kind::listItem, "listItem"},
    {ContentBlocks::Block::Kind::cell, "cell"},
    {ContentBlocks::Block::Kind::code, "code"},
    {ContentBlocks::Block::Kind::attachment, "attachment"},
    {ContentBlocks::Block::Kind::fixed, "fixed"},
}}};

inline size_t qHash(ContentBlocks::Block::Kind kind, size_t seed = 0) noexcept
{
    return qHash(json::rawValue(kind), seed);
}

namespace SentenceSegmenter {

struct Segment {
    SuggestionRange range;
    QString text;

    friend bool operator==(const Segment&, const Segment&) = default;
};

// The sentences of a text, each trimmed of white space; white-space-only pieces are dropped.
std::vector<Segment> sentences(QStringView text);

}  // namespace SentenceSegmenter
