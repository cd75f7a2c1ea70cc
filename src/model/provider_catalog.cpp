#include "model/provider_catalog.h"

#include "common/icu_text.h"

using icu_text::canonicallyEqual;

// ---- CloudProvider -----------------------------------------------------------------------------

std::optional<CloudProvider> CloudProvider::make(const QString& rawValue)
{
    if (!CloudProviderDescriptor::isValidID(rawValue))
        return std::nullopt;
    return CloudProvider(rawValue);
}

CloudProvider CloudProvider::parlavent() { return CloudProvider(QStringLiteral("parlavent")); }
CloudProvider CloudProvider::openai() { return CloudProvider(QStringLiteral("openai")); }
CloudProvider CloudProvider::anthropic() { return CloudProvider(QStringLiteral("anthropic")); }

std::vector<CloudProvider> CloudProvider::allBuiltIn() { return {parlavent(), openai(), anthropic()}; }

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
    return canonicallyEqual(a.id, b.id) && canonicallyEqual(a.providerID, b.providerID)
        && canonicallyEqual(a.name, b.name) && a.enabled == b.enabled;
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

void to_json(Json& json, const CloudProviderDescriptor& descriptor)
{
    json = Json::object();
    json["id"] = descriptor.id;
    json["adapterID"] = descriptor.adapterID;
    json["name"] = descriptor.name;
    json::putOptional(json, "apiKeyURL", descriptor.apiKeyURL);
}

void from_json(const Json& json, CloudProviderDescriptor& descriptor)
{
    descriptor.id = json::required<QString>(json, "id");
    descriptor.adapterID = json::required<QString>(json, "adapterID");
    descriptor.name = json::required<QString>(json, "name");
    descriptor.apiKeyURL = json::optional<QUrl>(json, "apiKeyURL");
}

void to_json(Json& json, const CloudModelDescriptor& model)
{
    json = Json::object();
    json["id"] = model.id;
    json["providerID"] = model.providerID;
    json["name"] = model.name;
    json["enabled"] = model.enabled;
}

void from_json(const Json& json, CloudModelDescriptor& model)
{
    model.id = json::required<QString>(json, "id");
    model.providerID = json::required<QString>(json, "providerID");
    model.name = json::required<QString>(json, "name");
    model.enabled = json::required<bool>(json, "enabled");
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

void to_json(Json& json, const ConnectionSummary& summary)
{
    json = Json::object();
    json["connected"] = summary.connected;
    json["source"] = summary.source;
    json["label"] = summary.label;
}

void from_json(const Json& json, ConnectionSummary& summary)
{
    summary.connected = json::required<bool>(json, "connected");
    summary.source = json::required<CloudCredentialSource>(json, "source");
    summary.label = json::required<QString>(json, "label");
}

void to_json(Json& json, const ProviderConnectionView& view)
{
    json = Json::object();
    json["provider"] = view.provider;
    json["models"] = view.models;
    json["methods"] = view.methods;
    json::putOptional(json, "connection", view.connection);
    json::putOptional(json, "selectedModelID", view.selectedModelID);
    json["selected"] = view.selected;
    json::putOptional(json, "customDefinition", view.customDefinition);
}

void from_json(const Json& json, ProviderConnectionView& view)
{
    view.provider = json::required<CloudProviderDescriptor>(json, "provider");
    view.models = json::required<std::vector<CloudModelDescriptor>>(json, "models");
    view.methods = json::required<std::vector<AuthenticationMethod>>(json, "methods");
    view.connection = json::optional<ConnectionSummary>(json, "connection");
    view.selectedModelID = json::optional<QString>(json, "selectedModelID");
    view.selected = json::required<bool>(json, "selected");
    view.customDefinition = json::optional<CustomProviderDefinition>(json, "customDefinition");
}

void to_json(Json& json, const CloudProviderCatalogSnapshot& snapshot)
{
    json = Json::object();
    json["providers"] = snapshot.providers;
    json::putOptional(json, "account", snapshot.account);
}

void from_json(const Json& json, CloudProviderCatalogSnapshot& snapshot)
{
    snapshot.providers = json::required<std::vector<ProviderConnectionView>>(json, "providers");
    snapshot.account = json::optional<AccountSummary>(json, "account");
}
