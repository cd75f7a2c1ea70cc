#pragma once
// A service the user added that speaks the OpenAI or the Anthropic request format: where it is,
// its models, extra headers, how the key is passed and where it may come from.

#include "common/json.h"

#include <QMap>
#include <QString>
#include <QUrl>

#include <optional>
#include <utility>
#include <vector>

enum class CustomAuthStyle { bearer, apiKey, xAPIKey };
enum class CustomWireFormat { openai, anthropic };

template <>
inline constexpr auto json::rawValues<CustomAuthStyle> = json::RawValues<CustomAuthStyle, 3>{
    {{{CustomAuthStyle::bearer, "bearer"}, {CustomAuthStyle::apiKey, "api-key"}, {CustomAuthStyle::xAPIKey, "x-api-key"}}}};
template <>
inline constexpr auto json::rawValues<CustomWireFormat> =
    json::RawValues<CustomWireFormat, 2>{{{{CustomWireFormat::openai, "openai"}, {CustomWireFormat::anthropic, "anthropic"}}}};

// The header that carries `key` in `style`; none for an empty key.
std::optional<std::pair<QString, QString>> customKeyHeader(CustomAuthStyle style, const QString& key);

struct CustomModel {
    QString id;
    QString name;
    friend bool operator==(const CustomModel&, const CustomModel&) = default;
};

struct CustomProviderDefinition {
    QString id;
    QString name;
    QUrl baseURL;
    std::vector<CustomModel> models;  // in the user's order
    QMap<QString, QString> headers;  // sent with every request
    std::optional<QString> environmentVariable;
    std::optional<CustomAuthStyle> authStyle;
    std::optional<CustomWireFormat> wireFormat;
    std::optional<bool> privateNetwork;  // written only as true

    CustomWireFormat effectiveWireFormat() const { return wireFormat.value_or(CustomWireFormat::openai); }
    // x-api-key for the Anthropic format, bearer otherwise, unless a style was chosen.
    CustomAuthStyle effectiveAuthStyle() const;
    bool isPrivate() const { return privateNetwork.value_or(false); }

    // Texts as canonical equivalents; an absent privateNetwork differs from false.
    friend bool operator==(const CustomProviderDefinition& a, const CustomProviderDefinition& b);
};

void to_json(Json& json, const CustomModel& model);
void from_json(const Json& json, CustomModel& model);
void to_json(Json& json, const CustomProviderDefinition& definition);
void from_json(const Json& json, CustomProviderDefinition& definition);
