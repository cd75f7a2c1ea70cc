/*
 * Converts text ranges and suggestions to JSON and back. Each type has one constexpr field table
 * that both directions share, so a key cannot be written under one name and read under another.
 */
#include "model/suggestion.h"

#include "common/json_record.h"

constexpr auto rangeJson = json::record<SuggestionRange>(json::field("location", &SuggestionRange::location),
                                                         json::field("length", &SuggestionRange::length));

void to_json(Json& json, const SuggestionRange& range)
{
    rangeJson.encode(json, range);
}
void from_json(const Json& json, SuggestionRange& range)
{
    rangeJson.decode(json, range);
}

// A member added to the struct stays out of the JSON until it is listed here. The quoted keys are
// the format: changing one makes JSON written earlier unreadable.
constexpr auto suggestionJson = json::record<Suggestion>(
    json::field("range", &Suggestion::range), json::field("original", &Suggestion::original),
    json::field("replacement", &Suggestion::replacement), json::field("confidence", &Suggestion::confidence),
    json::field("sourceModel", &Suggestion::sourceModel), json::optionalField("category", &Suggestion::category),
    json::optionalField("item", &Suggestion::item), json::optionalField("label", &Suggestion::label),
    json::optionalField("misspelt", &Suggestion::misspelt));

void to_json(Json& json, const Suggestion& suggestion)
{
    suggestionJson.encode(json, suggestion);
}
void from_json(const Json& json, Suggestion& suggestion)
{
    suggestionJson.decode(json, suggestion);
}
