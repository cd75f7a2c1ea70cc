#include "model/provider_catalog.h"

#include "common/icu_text.h"
#include "common/json_record.h"
#include "model/own_key_provider.h"

using icu_text::canonicallyEqual;

// ---- CloudProvider -----------------------------------------------------------------------------

std::optional<CloudProvider> CloudProvider::make(const QString& rawValue)
{
    if (!CloudProviderDescriptor::isValidID(rawValue))
        return std::nullopt;
    return CloudProvider(rawValue);
}

std::optional<QString> ownKeyProviderName(const CloudProviderCatalogSnapshot& catalog)
{
    const QString hosted = CloudProvider::parlavent().rawValue();
    for (const ProviderConnectionView& entry : catalog.providers)
        if (entry.selected && entry.provider.id != hosted)
            return entry.provider.name;
    return std::nullopt;
}

CloudProvider CloudProvider::parlavent()
{
    return CloudProvider(QStringLiteral("parlavent"));
}
CloudProvider CloudProvider::openai()
{
    return CloudProvider(QStringLiteral("openai"));
}
CloudProvider CloudProvider::anthropic()
{
    return CloudProvider(QStringLiteral("anthropic"));
}

std::vector<CloudProvider> CloudProvider::allBuiltIn()
{
    return {parlavent(), openai(), anthropic()};
}

CloudProvider nlohmann::adl_serializer<CloudProvider>::from_json(const ordered_json& json)
{
    const auto provider = CloudProvider::make(::json::decode<QString>(json));
    if (!provider)
        throw JsonDecodeError(JsonDecodeError::Kind::dataCorrupted, "Invalid provider ID");
    return *provider;
}

bool CloudProviderDescriptor::isValidID(const QString& id)
{
    static const icu_text::Regex pattern(u"^[a-z0-9_-]+$");
    const qsizetype bytes = id.toUtf8().size();
    return bytes >= 1 && bytes <= 64 && pattern.matchesWhole(id);
}

// ---- Equality ------------------------------------------------------------------------------------

bool operator==(const CloudProviderDescriptor& a, const CloudProviderDescriptor& b)
{
    return canonicallyEqual(a.id, b.id) && canonicallyEqual(a.adapterID, b.adapterID) && canonicallyEqual(a.name, b.name)
        && a.apiKeyURL == b.apiKeyURL;
}

bool operator==(const CloudModelDescriptor& a, const CloudModelDescriptor& b)
{
    return canonicallyEqual(a.id, b.id) && canonicallyEqual(a.providerID, b.providerID) && canonicallyEqual(a.name, b.name)
        && a.enabled == b.enabled;
}

bool operator==(const AuthenticationMethod& a, const AuthenticationMethod& b)
{
    if (a.method.index() != b.method.index())
        return false;
    if (const auto* apiKey = std::get_if<AuthenticationMethod::ApiKey>(&a.method))
        return icu_text::canonicallyEqualOptional(apiKey->label, std::get<AuthenticationMethod::ApiKey>(b.method).label);
    const auto& first = std::get<AuthenticationMethod::Environment>(a.method).variableNames;
    const auto& second = std::get<AuthenticationMethod::Environment>(b.method).variableNames;
    return std::equal(first.begin(), first.end(), second.begin(), second.end(),
                      [](const QString& x, const QString& y) { return canonicallyEqual(x, y); });
}

bool operator==(const ConnectionSummary& a, const ConnectionSummary& b)
{
    return a.connected == b.connected && a.source == b.source && canonicallyEqual(a.label, b.label);
}

bool operator==(const ProviderConnectionView& a, const ProviderConnectionView& b)
{
    return a.provider == b.provider && a.models == b.models && a.methods == b.methods && a.connection == b.connection
        && icu_text::canonicallyEqualOptional(a.selectedModelID, b.selectedModelID) && a.selected == b.selected
        && a.customDefinition == b.customDefinition;
}

// ---- JSON ----------------------------------------------------------------------------------------

constexpr auto providerDescriptorJson = json::record<CloudProviderDescriptor>(
    json::field("id", &CloudProviderDescriptor::id), json::field("adapterID", &CloudProviderDescriptor::adapterID),
    json::field("name", &CloudProviderDescriptor::name), json::optionalField("apiKeyURL", &CloudProviderDescriptor::apiKeyURL));

void to_json(Json& json, const CloudProviderDescriptor& descriptor)
{
    providerDescriptorJson.encode(json, descriptor);
}
void from_json(const Json& json, CloudProviderDescriptor& descriptor)
{
    providerDescriptorJson.decode(json, descriptor);
}

constexpr auto modelDescriptorJson = json::record<CloudModelDescriptor>(
    json::field("id", &CloudModelDescriptor::id), json::field("providerID", &CloudModelDescriptor::providerID),
    json::field("name", &CloudModelDescriptor::name), json::field("enabled", &CloudModelDescriptor::enabled));

void to_json(Json& json, const CloudModelDescriptor& model)
{
    modelDescriptorJson.encode(json, model);
}
void from_json(const Json& json, CloudModelDescriptor& model)
{
    modelDescriptorJson.decode(json, model);
}

void to_json(Json& json, const AuthenticationMethod& method)
{
    json = Json::object();
    if (const auto* apiKey = std::get_if<AuthenticationMethod::ApiKey>(&method.method)) {
        Json inner = Json::object();
        json::putOptional(inner, "label", apiKey->label);
        json["apiKey"] = std::move(inner);
    } else {
        Json inner = Json::object();
        inner["variableNames"] = std::get<AuthenticationMethod::Environment>(method.method).variableNames;
        json["environment"] = std::move(inner);
    }
}

void from_json(const Json& json, AuthenticationMethod& method)
{
    const std::string found = json::oneKeyCase(json, {"apiKey", "environment"});
    const Json& inner = json.at(found);
    if (!inner.is_object())
        throw JsonDecodeError::typeMismatch(found, "Dictionary");
    if (found == "apiKey")
        method.method = AuthenticationMethod::ApiKey{json::optional<QString>(inner, "label")};
    else
        method.method = AuthenticationMethod::Environment{json::required<std::vector<QString>>(inner, "variableNames")};
}

constexpr auto connectionSummaryJson = json::record<ConnectionSummary>(json::field("connected", &ConnectionSummary::connected),
                                                                       json::field("source", &ConnectionSummary::source),
                                                                       json::field("label", &ConnectionSummary::label));

void to_json(Json& json, const ConnectionSummary& summary)
{
    connectionSummaryJson.encode(json, summary);
}
void from_json(const Json& json, ConnectionSummary& summary)
{
    connectionSummaryJson.decode(json, summary);
}

constexpr auto connectionViewJson = json::record<ProviderConnectionView>(
    json::field("provider", &ProviderConnectionView::provider), json::field("models", &ProviderConnectionView::models),
    json::field("methods", &ProviderConnectionView::methods),
    json::optionalField("connection", &ProviderConnectionView::connection),
    json::optionalField("selectedModelID", &ProviderConnectionView::selectedModelID),
    json::field("selected", &ProviderConnectionView::selected),
    json::optionalField("customDefinition", &ProviderConnectionView::customDefinition));

void to_json(Json& json, const ProviderConnectionView& view)
{
    connectionViewJson.encode(json, view);
}
void from_json(const Json& json, ProviderConnectionView& view)
{
    connectionViewJson.decode(json, view);
}

constexpr auto catalogSnapshotJson =
    json::record<CloudProviderCatalogSnapshot>(json::field("providers", &CloudProviderCatalogSnapshot::providers),
                                               json::optionalField("account", &CloudProviderCatalogSnapshot::account));

void to_json(Json& json, const CloudProviderCatalogSnapshot& snapshot)
{
    catalogSnapshotJson.encode(json, snapshot);
}
void from_json(const Json& json, CloudProviderCatalogSnapshot& snapshot)
{
    catalogSnapshotJson.decode(json, snapshot);
}
