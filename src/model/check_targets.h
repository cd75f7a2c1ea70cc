#pragma once
// What a check sends to the model and where each piece lies: the content blocks, the items of a
// structured text (protected spans hidden behind numbered placeholders ⟦n⟧), the targets in the
// checked text, and the masks that put the hidden spans back. Also the check's size limits.
// Offsets and lengths are UTF-16 units of the checked text.

#include "common/json.h"
#include "model/content_blocks.h"
#include "model/suggestion.h"

#include <QString>
#include <QStringView>

#include <optional>
#include <vector>

// A text with its protected spans replaced by placeholders.
struct Masked {
    QString text;
    std::vector<QString> spans;  // the hidden originals, in order of appearance
    bool usesPlaceholders = false;  // false when the text itself already held "⟦" or "⟧"

    friend bool operator==(const Masked&, const Masked&) = default;
};

struct CheckTargets {
    // One piece sent to the model.
    struct Item {
        qint64 id = 0;
        QString kind;  // raw value of the block kind
        std::optional<QString> column;  // a cell's column header: context only
        QString text;  // masked

        friend bool operator==(const Item&, const Item&) = default;
    };

    // Where a checked piece lies.
    struct Target {
        qint64 item = 0;  // the item's id; without items the sentence index, or 0 for the whole text
        SuggestionRange range;
        QString text;  // unmasked
        ContentBlocks::Block::Kind kind = ContentBlocks::Block::Kind::prose;

        friend bool operator==(const Target&, const Target&) = default;
    };

    std::vector<ContentBlocks::Block> blocks;  // empty when built `plain`
    std::optional<std::vector<Item>> items;  // present only for a text with structured blocks
    std::vector<Target> targets;  // in text order
    std::vector<Masked> masks;  // one per item

    // `whole`: keep prose (or the whole text) as one piece instead of sentences (scope
    // wholeSelection). `plain`: skip the content-block split (rewrites).
    CheckTargets(QStringView text, bool whole, bool plain);

    static Masked mask(QStringView text);
    // The replacement with the spans restored, or none when it broke the masking.
    static std::optional<QString> unmask(QStringView replacement, const std::vector<QString>& spans, bool usesPlaceholders);
    // The text to use for a model's replacement of item `item`, or none when it must be dropped.
    static std::optional<QString> unmaskReplacement(QStringView replacement, qint64 item,
                                                    const std::optional<std::vector<Item>>& items,
                                                    const std::vector<Target>& targets, const std::vector<Masked>& masks);
    std::optional<QString> unmaskReplacement(QStringView replacement, qint64 item) const
    {
        return unmaskReplacement(replacement, item, items, targets, masks);
    }

    // Size limits (check_size_limits.cpp).
    // The text whose size is judged: the masked item texts joined, for a structured text.
    static QString plainText(QStringView text, bool whole, bool plain);
    static bool isOverTokenBudget(QStringView text, bool whole, bool plain);
    // None when the check fits; else the UTF-16 length of the longest prefix of whole characters
    // that fits, always below the text's own length.
    static std::optional<qint64> sizeLimit(QStringView text, bool whole, qint64 variationCount, bool plain,
                                           const std::optional<QString>& language);

    friend bool operator==(const CheckTargets&, const CheckTargets&) = default;
};

// The estimated reply in tokens of a check of `text` split into `targets` (check_size_limits.cpp).
double estimatedReplyTokens(const QString& text, const CheckTargets& targets, SuggestionMode mode, qint64 variationCount,
                            double charsPerToken);

// JSON of an item: "id", "kind", "column" (only when present), "text".
void to_json(Json& json, const CheckTargets::Item& item);
void from_json(const Json& json, CheckTargets::Item& item);
