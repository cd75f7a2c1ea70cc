#include "model/suggestion.h"

void to_json(Json& json, const SuggestionRange& range)
{
    json = Json::object();
    json["location"] = range.location;
    json["length"] = range.length;
}

void from_json(const Json& json, SuggestionRange& range)
{
    range.location = json::required<qint64>(json, "location");
    range.length = json::required<qint64>(json, "length");
}

void to_json(Json& json, const Suggestion& suggestion)
{
    json = Json::object();
    json["range"] = suggestion.range;
    json["original"] = suggestion.original;
    json["replacement"] = suggestion.replacement;
    json["confidence"] = suggestion.confidence;
    json["sourceModel"] = suggestion.sourceModel;
    json::putOptional(json, "category", suggestion.category);
    json::putOptional(json, "item", suggestion.item);
    json::putOptional(json, "label", suggestion.label);
    json::putOptional(json, "misspelt", suggestion.misspelt);
}

void from_json(const Json& json, Suggestion& suggestion)
{
    Suggestion decoded;
    decoded.range = json::required<SuggestionRange>(json, "range");
    decoded.original = json::required<QString>(json, "original");
    decoded.replacement = json::required<QString>(json, "replacement");
    decoded.confidence = json::required<double>(json, "confidence");
    decoded.sourceModel = json::required<QString>(json, "sourceModel");
    decoded.category = json::optional<SuggestionCategory>(json, "category");
    decoded.item = json::optional<qint64>(json, "item");
    decoded.label = json::optional<QString>(json, "label");
    decoded.misspelt = json::optional<std::vector<QString>>(json, "misspelt");
    suggestion = std::move(decoded);
}
