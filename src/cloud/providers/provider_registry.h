#pragma once
// Which AI services the app can talk to and how each authenticates: the built-in provider and
// model catalogs, the credential methods a provider accepts now, the environment-variable rules,
// and ResolvedProvider, the form in which a provider is handed to the rest of the system. Reads
// no file and no network, never sees a key, and caches no environment value.

#include "cloud/net/provider_registry_error.h"
#include "model/custom_provider.h"
#include "model/provider_catalog.h"

#include <QHash>
#include <QMap>
#include <QString>
#include <QUrl>

#include <functional>
#include <map>
#include <optional>
#include <vector>

// A provider as cloud operations hands it on: built-in (no base address, no headers) or defined
// by the user.
struct ResolvedProvider {
    CloudProviderDescriptor descriptor;
    std::vector<AuthenticationMethod> methods;
    std::optional<QUrl> baseURL;
    QMap<QString, QString> headers;
    CustomAuthStyle auth = CustomAuthStyle::bearer;
    CustomWireFormat format = CustomWireFormat::openai;
    bool isPrivate = false;  // a private-network service: its destinations must be non-public

    friend bool operator==(const ResolvedProvider&, const ResolvedProvider&) = default;
};

class ProviderRegistry {
public:
    using Environment = std::function<std::optional<QString>(const QString& name)>;

    // Provider id -> its credential methods, in order.
    std::map<QString, std::vector<AuthenticationMethod>> integrations;
    Environment environment;
    // Whether user-defined services are offered; the live registry has it off.
    bool ownKeysEnabled = false;

    ProviderRegistry(bool ownKeysEnabled, Environment environment);
    // Off, reading the process environment.
    static ProviderRegistry live();

    static inline const QString hostedProviderID = QStringLiteral("parlavent");

    // The methods a provider can be connected with now: its built-in methods, or for a
    // user-defined service a key and its own variable (when that variable may serve it).
    std::vector<AuthenticationMethod> authenticationMethods(const CloudProviderDescriptor& descriptor,
                                                            const std::vector<CustomProviderDefinition>& definitions) const;
    // Environment methods keep only the variables that hold a non-blank value now; a method with
    // none left is dropped.
    std::vector<AuthenticationMethod> usableMethods(const std::vector<AuthenticationMethod>& methods) const;
    // The built-in models of a provider, or else those of the user's definition with its id.
    static std::vector<CloudModelDescriptor> models(const QString& providerID,
                                                    const std::vector<CustomProviderDefinition>& definitions);
    // A variable owned by a built-in provider may serve only that provider; any other may serve all.
    static bool mayUseEnvironmentVariable(const QString& name, const QString& providerID);
};

// The hosted service, OpenAI and Anthropic, in this order.
const std::vector<CloudProviderDescriptor>& builtInProviderCatalog();
// One default model per built-in provider, in the same order.
const std::vector<CloudModelDescriptor>& builtInModelCatalog();
// The name people know a model by: the built-in model's own name, otherwise the id as given
// (a user-defined model is named by the user).
QString modelDisplayName(const QString& modelID);
// "OPENAI_API_KEY" -> "openai", "ANTHROPIC_API_KEY" -> "anthropic".
const QHash<QString, QString>& environmentVariableOwners();
// The variable's value in this process's environment, read anew on every call.
std::optional<QString> processEnvironmentValue(const QString& name);
