/*
 * Reads and writes writing profiles as JSON, in a full form through to_json and in a synced form
 * through syncObject, and checks or invents profile names. Keys outside knownKeys travel through
 * `extra`: from_json collects them, and both writers start from that object and then set the
 * profile's own fields over it. uniqueProfileName tries candidates against profileNameCheck until
 * one is accepted.
 */
#include "model/writing_profile.h"

#include "common/icu_text.h"

#include <QCoreApplication>

#include <algorithm>
#include <array>

namespace {

// Keep this list in step with the keys from_json reads. A key that is read into a field but not
// listed here would also land in `extra`, and so be held twice and compared twice by operator==.
constexpr std::array<std::string_view, 6> knownKeys{
    "id", "name", "variationCount", "customInstructions", "context", "replacementScope"};

bool isKnownKey(std::string_view key)
{
    return std::find(knownKeys.begin(), knownKeys.end(), key) != knownKeys.end();
}

// Into 1...10, also for integers beyond the signed 64-bit range.
qint64 clampedCount(const Json& number)
{
    // Read as signed, 9223372036854775808 would turn negative and clamp to 1; read as unsigned it
    // clamps to 10. Negative numbers take the signed path and become 1.
    if (number.is_number_unsigned())
        return std::clamp<std::uint64_t>(number.get<std::uint64_t>(), 1, 10);
    return std::clamp<qint64>(number.get<qint64>(), 1, 10);
}

}  // namespace

void from_json(const Json& json, WritingProfile& profile)
{
    if (!json.is_object())
        throw JsonDecodeError::typeMismatch({}, "Dictionary");
    // The identifier is settled before any field is assigned, so a throw leaves `profile`
    // unchanged.
    const auto id = parseUuid(json::required<QString>(json, "id"));
    if (!id)
        throw JsonDecodeError::dataCorrupted("id: Attempted to decode UUID from invalid UUID string.");
    profile.id = *id;
    profile.name = json::lenient<QString>(json, "name", {});
    const auto context = json.find("context");
    profile.contextSlug =
        context != json.end() && context->is_string() ? std::optional(json::fromStd(context->get<std::string>())) : std::nullopt;
    profile.scopeSlug = json::lenient<QString>(json, "replacementScope", QStringLiteral("whole-selection"));
    const auto count = json.find("variationCount");
    // Integers are clamped, so 25 becomes 10, while 4.5, "4" or null gives the default of 3.
    profile.variationCount =
        count != json.end() && count->is_number_integer() ? clampedCount(*count) : WritingProfile::defaultVariationCount;
    profile.customInstructions = json::lenient<QString>(json, "customInstructions", {});
    // Starts from a new object so that keys from an earlier decode into the same profile do not
    // survive.
    profile.extra = JSONValue::object();
    for (const auto& [key, value] : json.items())
        if (!isKnownKey(key))
            profile.extra.insert(key, JSONValue::fromJson(value));
}

void to_json(Json& json, const WritingProfile& profile)
{
    // The unknown keys go in first, so the profile's own fields win if a name occurs in both.
    json = profile.extra.isObject() ? profile.extra.json() : Json::object();
    json["id"] = uuidText(profile.id);
    json["name"] = profile.name;
    // An absent context is written as null, not left out; from_json reads null back as absent.
    json["context"] = profile.contextSlug ? Json(profile.contextSlug->toStdString()) : Json(nullptr);
    json["replacementScope"] = profile.scopeSlug;
    json["variationCount"] = profile.variationCount;
    json["customInstructions"] = profile.customInstructions;
}

SuggestionSteeringContext WritingProfile::steeringContext() const
{
    // An unknown slug steers as the default domain but stays in contextSlug, so it is written back
    // as it was read.
    const auto context = contextSlug ? json::fromRawValue<DomainProfile>(*contextSlug) : std::nullopt;
    return SuggestionSteeringContext(context.value_or(defaultDomainProfile), customInstructions, ReplacementScope::sentence,
                                     variationCount);
}

JSONValue WritingProfile::syncObject(const std::optional<QString>& identifierText, bool writeDefaultScope) const
{
    // Works on a copy of `extra`. Unlike to_json, this form clips the name and the instructions
    // and usually omits the default scope.
    JSONValue object = extra.isObject() ? extra : JSONValue::object();
    object.insert("id", identifierText ? *identifierText : uuidText(id));
    object.insert("name", clipUTF16(name, nameLimit));
    object.insert("context", contextSlug ? JSONValue(*contextSlug) : JSONValue());
    if (scopeSlug != QLatin1String("whole-selection") || writeDefaultScope)
        object.insert("replacementScope", scopeSlug);
    else
        object.remove("replacementScope");
    object.insert("variationCount", variationCount);
    object.insert("customInstructions", clipInstructions(customInstructions));
    return object;
}

ProfileNameCheck profileNameCheck(const QString& name, const std::optional<QUuid>& except, const QList<WritingProfile>& profiles)
{
    const QString trimmed = icu_text::trimmed(name).toString();
    if (trimmed.isEmpty())
        return ProfileNameCheck::empty;
    for (const auto& profile : profiles) {
        // Lets a profile keep its own name, or change only its letter case, when its identifier is
        // passed as `except`.
        if (except && *except == profile.id)
            continue;
        if (QString::compare(trimmed, profile.name, Qt::CaseInsensitive) == 0)
            return ProfileNameCheck::taken;
    }
    return ProfileNameCheck::fine;
}

QString uniqueProfileName(const QString& name, const QList<WritingProfile>& profiles)
{
    const QString base = icu_text::trimmed(name).isEmpty() ? QCoreApplication::translate("ProfileStore", "Profile") : name;
    const auto boundaries = icu_text::graphemeBoundaries(base);
    // The boundaries include both the start and the end of the text, so there is one more of them
    // than there are characters.
    const qsizetype baseCharacters = qsizetype(boundaries.size()) - 1;
    // Ends because each round has a different number and the list is finite. With "Invoice" and
    // "Invoice 2" taken, the third round returns "Invoice 3".
    for (qint64 k = 1;; ++k) {
        const QString suffix = k == 1 ? QString() : QStringLiteral(" %1").arg(k);
        // Room for the number comes out of the base: a taken 40-character name keeps 38 characters
        // before " 2". Cutting at a grapheme boundary keeps an emoji or an accented letter whole.
        const qsizetype keep = std::min(baseCharacters, WritingProfile::nameLimit - icu_text::graphemeCount(suffix));
        const QString candidate = base.left(boundaries[std::size_t(keep)]) + suffix;
        if (profileNameCheck(candidate, std::nullopt, profiles) == ProfileNameCheck::fine)
            return candidate;
    }
}
