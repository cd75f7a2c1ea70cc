#pragma once
// The AI services that can run checks and how each is connected at this moment, as every
// surface shows them. Plain values with a JSON form; nothing here talks to the network or storage.

#include "common/json.h"
#include "model/account_values.h"
#include "model/custom_provider.h"

#include <QString>
#include <QUrl>

#include <optional>
#include <variant>
#include <vector>

// A provider identifier: 1 to 64 bytes of lower-case ASCII letters, digits, "_" and "-".
class CloudProvider {
public:
    static std::optional<CloudProvider> make(const QString& rawValue);
    static CloudProvider parlavent();
    static CloudProvider openai();
    static CloudProvider anthropic();
    // The built-in providers, in this order.
    static std::vector<CloudProvider> allBuiltIn();

    const QString& rawValue() const { return m_rawValue; }
    friend bool operator==(const CloudProvider&, const CloudProvider&) = default;

private:
    explicit CloudProvider(QString rawValue) : m_rawValue(std::move(rawValue)) {}
    QString m_rawValue;
};

// A bare JSON string; an invalid identifier fails with "Invalid provider ID".
namespace nlohmann {
template <> struct adl_serializer<CloudProvider> {
    static void to_json(ordered_json& json, const CloudProvider& provider) { json = provider.rawValue(); }
    static CloudProvider from_json(const ordered_json& json);
};
}  // namespace nlohmann

inline size_t qHash(const CloudProvider& provider, size_t seed = 0)
{
    return qHash(provider.rawValue(), seed);
}

struct CloudProviderDescriptor {
    QString id;
    QString adapterID;  // "parlavent", "openai", "anthropic", or "openai-compatible" for custom services
    QString name;
    std::optional<QUrl> apiKeyURL;

    static bool isValidID(const QString& id);
    friend bool operator==(const CloudProviderDescriptor& a, const CloudProviderDescriptor& b);
};

struct CloudModelDescriptor {
    QString id;
    QString providerID;
    QString name;
    bool enabled = true;
    friend bool operator==(const CloudModelDescriptor& a, const CloudModelDescriptor& b);
};

// One way a provider can be connected.
struct AuthenticationMethod {
    struct ApiKey {
        std::optional<QString> label;
    };
    struct Environment {
        std::vector<QString> variableNames;
    };
    std::variant<ApiKey, Environment> method;

    friend bool operator==(const AuthenticationMethod& a, const AuthenticationMethod& b);
};

enum class CloudCredentialSource { key, environment, hosted, keyless };

template <>
inline constexpr auto json::rawValues<CloudCredentialSource> =
    json::RawValues<CloudCredentialSource, 4>{{{{CloudCredentialSource::key, "key"},
                                                {CloudCredentialSource::environment, "environment"},
                                                {CloudCredentialSource::hosted, "hosted"},
                                                {CloudCredentialSource::keyless, "keyless"}}}};

struct ConnectionSummary {
    bool connected = true;
    CloudCredentialSource source = CloudCredentialSource::key;
    QString label;  // "Your account", "No key", "API key", or an environment variable's name
    friend bool operator==(const ConnectionSummary& a, const ConnectionSummary& b);
};

struct ProviderConnectionView {
    CloudProviderDescriptor provider;
    std::vector<CloudModelDescriptor> models;
    std::vector<AuthenticationMethod> methods;  // apiKey first, then environment
    std::optional<ConnectionSummary> connection;
    std::optional<QString> selectedModelID;
    bool selected = false;
    std::optional<CustomProviderDefinition> customDefinition;

    friend bool operator==(const ProviderConnectionView& a, const ProviderConnectionView& b);
};

struct CloudProviderCatalogSnapshot {
    std::vector<ProviderConnectionView> providers;
    std::optional<AccountSummary> account;
    friend bool operator==(const CloudProviderCatalogSnapshot&, const CloudProviderCatalogSnapshot&) = default;
};

void to_json(Json& json, const CloudProviderDescriptor& descriptor);
void from_json(const Json& json, CloudProviderDescriptor& descriptor);
void to_json(Json& json, const CloudModelDescriptor& model);
void from_json(const Json& json, CloudModelDescriptor& model);
void to_json(Json& json, const AuthenticationMethod& method);
void from_json(const Json& json, AuthenticationMethod& method);
void to_json(Json& json, const ConnectionSummary& summary);
void from_json(const Json& json, ConnectionSummary& summary);
void to_json(Json& json, const ProviderConnectionView& view);
void from_json(const Json& json, ProviderConnectionView& view);
void to_json(Json& json, const CloudProviderCatalogSnapshot& snapshot);
void from_json(const Json& json, CloudProviderCatalogSnapshot& snapshot);
