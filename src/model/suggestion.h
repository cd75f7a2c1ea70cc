#pragma once
// The values every check speaks in: one proposed fix, where it lies in the checked text, what kind
// of fix it is, whether the check corrects or rewrites, and how much of the text a fix replaces.
// Offsets and lengths are UTF-16 units of the checked text.

#include "common/json.h"

#include <QHashFunctions>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

// A span of the checked text; also the range of content blocks, sentences and check targets.
struct SuggestionRange {
    qint64 location = 0;
    qint64 length = 0;

    friend bool operator==(const SuggestionRange&, const SuggestionRange&) = default;
};

inline size_t qHash(const SuggestionRange& range, size_t seed = 0) noexcept
{
    return qHashMulti(seed, range.location, range.length);
}

template <> struct std::hash<SuggestionRange> {
    size_t operator()(const SuggestionRange& range) const noexcept { return qHash(range); }
};

enum class SuggestionCategory { grammar, tone };

enum class SuggestionMode { check, rewrite };

// Whether a fix replaces one sentence (or item) or the whole selection.
enum class ReplacementScope { sentence, wholeSelection };

template <>
inline constexpr auto json::rawValues<SuggestionCategory> =
    json::RawValues<SuggestionCategory, 2>{{{{SuggestionCategory::grammar, "grammar"}, {SuggestionCategory::tone, "tone"}}}};

template <>
inline constexpr auto json::rawValues<SuggestionMode> =
    json::RawValues<SuggestionMode, 2>{{{{SuggestionMode::check, "check"}, {SuggestionMode::rewrite, "rewrite"}}}};

template <>
inline constexpr auto json::rawValues<ReplacementScope> = json::RawValues<ReplacementScope, 2>{
    {{{ReplacementScope::sentence, "sentence"}, {ReplacementScope::wholeSelection, "whole-selection"}}}};

// One proposed fix.
struct Suggestion {
    SuggestionRange range;
    QString original;  // the checked text at `range`, as it was when checked
    QString replacement;
    double confidence = 0;  // 0.0 to 1.0
    QString sourceModel;
    std::optional<SuggestionCategory> category;
    std::optional<qint64> item;  // position of the proposing element in the model's reply array
    std::optional<QString> label;  // rewrites only: "Clearer", "Shorter", …
    std::optional<std::vector<QString>> misspelt;  // words of `original` fixed only for spelling

    // Field by field; a NaN confidence is never equal.
    friend bool operator==(const Suggestion&, const Suggestion&) = default;
};

// JSON: objects keyed by the field names. Decoding is strict; absent optionals are not written.
void to_json(Json& json, const SuggestionRange& range);
void from_json(const Json& json, SuggestionRange& range);
void to_json(Json& json, const Suggestion& suggestion);
void from_json(const Json& json, Suggestion& suggestion);
