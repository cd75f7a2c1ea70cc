/*
 * Converts a user-added provider to and from JSON, compares two definitions and builds the header
 * that carries the key. The wire format drives the default key style, which a caller can pass to
 * customKeyHeader to get the header itself. The two JSON directions of a definition are written
 * out by hand, so a new field has to be added to to_json, from_json and operator== together.
 */
#include "model/custom_provider.h"

#include "common/icu_text.h"
#include "common/json_record.h"

// With key "abc", bearer gives Authorization with the value "Bearer abc"; the other two styles
// pass the key on unchanged under their own header name.
std::optional<std::pair<QString, QString>> customKeyHeader(CustomAuthStyle style, const QString& key)
{
    if (key.isEmpty())
        return std::nullopt;
    switch (style) {
    case CustomAuthStyle::bearer: return std::pair(QStringLiteral("Authorization"), QStringLiteral("Bearer ") + key);
    case CustomAuthStyle::apiKey: return std::pair(QStringLiteral("api-key"), key);
    case CustomAuthStyle::xAPIKey: return std::pair(QStringLiteral("x-api-key"), key);
    }
    // Reached only when style holds a value outside the enumerators. With no default label above,
    // a compiler can warn when a new style has no case.
    return std::nullopt;
}

CustomAuthStyle CustomProviderDefinition::effectiveAuthStyle() const
{
    // A chosen style wins whatever the wire format is.
    if (authStyle)
        return *authStyle;
    // An absent wireFormat counts as openai here, so a definition with neither field set uses
    // bearer.
    return effectiveWireFormat() == CustomWireFormat::anthropic ? CustomAuthStyle::xAPIKey : CustomAuthStyle::bearer;
}

// Canonical equivalence covers id, name and environmentVariable, so an accented letter equals its
// base letter plus combining mark there; the other fields use their own ==.
bool operator==(const CustomProviderDefinition& a, const CustomProviderDefinition& b)
{
    using icu_text::canonicallyEqual;
    return canonicallyEqual(a.id, b.id) && canonicallyEqual(a.name, b.name) && a.baseURL == b.baseURL && a.models == b.models
        && a.headers == b.headers && icu_text::canonicallyEqualOptional(a.environmentVariable, b.environmentVariable)
        && a.authStyle == b.authStyle && a.wireFormat == b.wireFormat && a.privateNetwork == b.privateNetwork;
}

constexpr auto customModelJson =
    json::record<CustomModel>(json::field("id", &CustomModel::id), json::field("name", &CustomModel::name));

void to_json(Json& json, const CustomModel& model)
{
    customModelJson.encode(json, model);
}
void from_json(const Json& json, CustomModel& model)
{
    customModelJson.decode(json, model);
}

void to_json(Json& json, const CustomProviderDefinition& definition)
{
    json = Json::object();
    json["id"] = definition.id;
    json["name"] = definition.name;
    json["baseURL"] = definition.baseURL;
    json["models"] = definition.models;
    Json headers = Json::object();
    for (auto it = definition.headers.cbegin(); it != definition.headers.cend(); ++it)
        headers[it.key().toStdString()] = it.value();
    json["headers"] = std::move(headers);
    json::putOptional(json, "environmentVariable", definition.environmentVariable);
    json::putOptional(json, "authStyle", definition.authStyle);
    json::putOptional(json, "wireFormat", definition.wireFormat);
    json::putOptional(json, "privateNetwork", definition.privateNetwork);
}

void from_json(const Json& json, CustomProviderDefinition& definition)
{
    definition.id = json::required<QString>(json, "id");
    definition.name = json::required<QString>(json, "name");
    definition.baseURL = json::required<QUrl>(json, "baseURL");
    definition.models = json::required<std::vector<CustomModel>>(json, "models");
    // The key must be present even when there are no headers; to_json writes an empty object in
    // that case, so its output reads back.
    if (!json.contains("headers"))
        throw JsonDecodeError::keyNotFound("headers");
    const auto& headers = json.at("headers");
    // items() also walks an array, using the indexes as keys, so without this check a list would
    // be read as headers named "0", "1" and so on.
    if (!headers.is_object())
        throw JsonDecodeError::typeMismatch("headers", "Dictionary");
    // insert only adds or replaces, so headers already in the definition would otherwise survive
    // the decode.
    definition.headers.clear();
    for (const auto& [name, value] : headers.items())
        definition.headers.insert(json::fromStd(name), json::decode<QString>(value, "headers"));
    definition.environmentVariable = json::optional<QString>(json, "environmentVariable");
    definition.authStyle = json::optional<CustomAuthStyle>(json, "authStyle");
    definition.wireFormat = json::optional<CustomWireFormat>(json, "wireFormat");
    definition.privateNetwork = json::optional<bool>(json, "privateNetwork");
}
