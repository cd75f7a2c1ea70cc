#pragma once
// Where an own-key provider's credential comes from, and handing it out: a key the user pasted,
// kept as one secret-store item per provider (account name = provider id, labelled
// "Parlavent: <provider name> key" for keyring managers), or an environment
// variable of this process. Records the provider's active source in the provider configuration
// and keeps the two consistent: when the configuration cannot be written after the secret store
// was changed, the item is put back as it was. Never logs or writes a key anywhere else.

#include "cloud/providers/cloud_api_key_store.h"
#include "cloud/providers/key_check.h"
#include "cloud/providers/provider_configuration_store.h"
#include "cloud/providers/provider_registry.h"

#include <QCoro/QCoroTask>

#include <functional>
#include <optional>
#include <vector>

class ProviderCredentialManager {
public:
    using Environment = std::function<std::optional<QString>(const QString& name)>;
    // Asks the provider about a key before it is stored.
    using Verification = std::function<QCoro::Task<KeyCheck::Outcome>(QString key)>;
    using Source = ProviderConfigurationStore::ActiveCredentialSource;

    ProviderCredentialManager(CloudAPIKeyStore store, ProviderConfigurationStore& configuration, Environment environment)
        : m_store(std::move(store)), m_configuration(&configuration), m_environment(std::move(environment))
    {
    }

    // Verifies the key (a refusal throws CloudCheckError::invalidKey and stores nothing), stores
    // it exactly as given and makes it the provider's source. Throws
    // ProviderRegistryError::unsupportedMethod for a blank key or a provider without a key method.
    QCoro::Task<KeyCheck::Outcome> saveKey(ResolvedProvider provider, QString key, std::vector<AuthenticationMethod> methods,
                                           Verification verify);
    // Makes one of the provider's offered variables (exact name, non-blank value) its source and
    // deletes its stored key (a failed deletion is ignored).
    QCoro::Task<ConnectionSummary> useEnvironment(ResolvedProvider provider, QString variableName,
                                                  std::vector<AuthenticationMethod> methods);
    // Deletes the stored key and the provider's source.
    QCoro::Task<> removeCredential(CloudProviderDescriptor provider);
    // How the provider is connected when its source yields a credential now; none otherwise.
    QCoro::Task<std::optional<ConnectionSummary>> hasCredential(CloudProviderDescriptor provider, std::optional<Source> source);
    // The credential of the provider's source: the stored key unchanged, or the variable's value
    // trimmed. Throws ProviderRegistryError::unsupportedMethod when the source yields none.
    QCoro::Task<QString> secret(ResolvedProvider provider, std::optional<Source> source);

private:
    // The provider's stored item; an item that does not decode is deleted and counts as none.
    // A failed read stops the operation: going on would lose an item it could not remember.
    QCoro::Task<std::optional<StoredCredential>> previousCredential(QString providerID);
    QCoro::Task<> restoreCredential(std::optional<StoredCredential> previous, CloudProviderDescriptor provider);
    // Records the source; when that fails, puts the remembered item back and rethrows.
    QCoro::Task<> setSourceRestoringOnFailure(std::optional<Source> source, std::optional<StoredCredential> previous,
                                              CloudProviderDescriptor provider);
    std::optional<QString> usableVariable(const QString& name, const QString& providerID) const;

    CloudAPIKeyStore m_store;
    ProviderConfigurationStore* m_configuration;
    Environment m_environment;
};
