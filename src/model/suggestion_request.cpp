/*
 * Converts a check request, its steering and its response to JSON and back, and holds the limits
 * that steering values obey. A steering context read from JSON is built through the same
 * constructor as one made in code, so its instructions are clipped and its count clamped either
 * way. The request decoder passes the nested steering to that decoder and absorbs its failures,
 * while the response uses one field table for both directions.
 */
#include "model/suggestion_request.h"

#include "common/icu_text.h"
#include "common/json_record.h"
#include "model/check_size_limits.h"

#include <algorithm>

namespace {

constexpr qsizetype maximumInstructionsLength = 200;

qint64 clampedVariationCount(qint64 count)
{
    // A count of 0 or less becomes 1, and 25 becomes 10.
    return std::clamp<qint64>(count, 1, 10);
}

}  // namespace

QString clipUTF16(QStringView text, qsizetype limit)
{
    if (text.size() <= limit)
        return text.toString();
    // A limit that falls inside a character moves back to where that character starts. With limit
    // 200 and a two-unit emoji at offsets 199 and 200, the result has 199 units.
    return text.left(icu_text::graphemeBoundaryAtOrBefore(text, limit)).toString();
}

QString clipInstructions(QStringView text)
{
    return clipUTF16(text, maximumInstructionsLength);
}

bool SuggestionRequest::wantsToneReading(bool hasToneObserver) const
{
    constexpr qsizetype minimumToneTextLength = 150;
    // The length test ignores white space at the ends, but the budget test gets the whole text.
    // The observer and mode tests come first, so neither text test runs when no reading could be
    // used.
    return hasToneObserver && steering.mode() == SuggestionMode::check && icu_text::trimmed(text).size() >= minimumToneTextLength
        && fitsReplyTokenBudget(text, steering.replacementScope() == ReplacementScope::wholeSelection, steering.variationCount());
}

SuggestionSteeringContext::SuggestionSteeringContext(DomainProfile domainProfile, QStringView customInstructions,
                                                     ReplacementScope replacementScope, qint64 variationCount,
                                                     SuggestionMode mode, bool isMarkdown, std::optional<QString> language)
    : m_domainProfile(domainProfile), m_customInstructions(clipInstructions(customInstructions)),
      m_replacementScope(replacementScope), m_variationCount(clampedVariationCount(variationCount)), m_mode(mode),
      m_isMarkdown(isMarkdown), m_language(std::move(language))
{
}

void to_json(Json& json, const SuggestionSteeringContext& context)
{
    json = Json::object();
    json["domainProfile"] = context.domainProfile();
    json["customInstructions"] = context.customInstructions();
    json["replacementScope"] = context.replacementScope();
    json["variationCount"] = context.variationCount();
    json["mode"] = context.mode();
    json["isMarkdown"] = context.isMarkdown();
}

void from_json(const Json& json, SuggestionSteeringContext& context)
{
    // Without an object there are no keys to fall back on one by one, so this case throws; the
    // request decoder below catches it.
    if (!json.is_object())
        throw JsonDecodeError::typeMismatch({}, "Dictionary");
    // Each key falls back on its own: contexts cross versions, and a bad key must not cost the rest.
    const auto profile = json::fromRawValue<DomainProfile>(json::lenient<QString>(json, "domainProfile", {}));
    const auto mode = json::fromRawValue<SuggestionMode>(json::lenient<QString>(json, "mode", {}));
    // An unknown mode with a count of 50 decodes to check mode and 10 variations. No language is
    // passed, so a decoded context has none.
    context = SuggestionSteeringContext(
        profile.value_or(defaultDomainProfile), json::lenient<QString>(json, "customInstructions", {}),
        json::lenient<QString>(json, "replacementScope", {}) == u"sentence" ? ReplacementScope::sentence
                                                                            : ReplacementScope::wholeSelection,
        json::lenient<qint64>(json, "variationCount", 3), mode.value_or(SuggestionMode::check),
        json::lenient<bool>(json, "isMarkdown", false));
}

void to_json(Json& json, const SuggestionRequest& request)
{
    json = Json::object();
    json["text"] = request.text;
    json["steering"] = request.steering;
}

void from_json(const Json& json, SuggestionRequest& request)
{
    QString text = json::required<QString>(json, "text");
    SuggestionSteeringContext steering;
    if (const auto found = json.find("steering"); found != json.end()) {
        // Steering that cannot be read is replaced by the default, not reported.
        try {
            steering = found->get<SuggestionSteeringContext>();
        } catch (const std::exception&) {
            steering = SuggestionSteeringContext();
        }
    }
    // Assigned in one step at the end, so a failure on the text leaves the caller's request as it
    // was.
    request = SuggestionRequest{std::move(text), std::move(steering)};
}

constexpr auto responseJson = json::record<SuggestionResponse>(json::field("suggestions", &SuggestionResponse::suggestions),
                                                               json::optionalField("requestID", &SuggestionResponse::requestID),
                                                               json::field("leftOutCount", &SuggestionResponse::leftOutCount),
                                                               json::optionalField("answer", &SuggestionResponse::answer));

void to_json(Json& json, const SuggestionResponse& response)
{
    responseJson.encode(json, response);
}
void from_json(const Json& json, SuggestionResponse& response)
{
    responseJson.decode(json, response);
}
