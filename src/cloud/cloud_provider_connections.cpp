// The provider catalog and the connection operations of the cloud operations: they change the
// configuration and the own-key secret store only through their owners, and send no user text.

#include "cloud/cloud_operations.h"
#include "cloud/providers/custom_provider_validation.h"

#include <QCoreApplication>
#include <QSet>

#include <algorithm>

using ConnectionSource = ProviderConfigurationStore::ActiveCredentialSource;

namespace {

// Gives a pointer into the caller's vector, or null when no definition has the id. It is valid
// only while that vector lives and is not changed.
const CustomProviderDefinition* storedCustomDefinition(const std::vector<CustomProviderDefinition>& definitions, const QString& id)
{
    const auto found = std::find_if(definitions.begin(), definitions.end(),
                                    [&](const CustomProviderDefinition& definition) { return definition.id == id; });
    return found == definitions.end() ? nullptr : &*found;
}

ProviderRegistryError unknownCloudProviderError()
{
    return ProviderRegistryError(ProviderRegistryError::Kind::unknownProvider);
}

}  // namespace

// Builds one view per provider from a single reading of the configuration and one session check,
// so all views agree with each other. A keyring failure lowers a provider to not connected and
// does not end the snapshot.
QCoro::Task<CloudProviderCatalogSnapshot> CloudOperations::catalogSnapshot() const
{
    const Persisted configuration = configurationOrDefault();
    const auto chosen = selection(configuration);
    const bool signedIn = co_await hasAccountSession();
    CloudProviderCatalogSnapshot snapshot;
    for (const ResolvedProvider& provider : allProviders(configuration)) {
        const QString& id = provider.descriptor.id;
        ProviderConnectionView view;
        view.provider = provider.descriptor;
        view.models = ProviderRegistry::models(id, configuration.customProviders);
        view.methods = provider.methods;
        // The order of the branches matters: the hosted service is judged by the account session,
        // and a keyless provider is settled without the secret store, which is asked only for the
        // rest.
        if (id == ProviderRegistry::hostedProviderID) {
            if (signedIn)
                view.connection = ConnectionSummary{true, CloudCredentialSource::hosted, QCoreApplication::translate("CloudProviderConnections", "Your account")};
        } else if (runsWithoutKey(id, configuration)) {
            view.connection = ConnectionSummary{true, CloudCredentialSource::keyless, QCoreApplication::translate("CloudProviderConnections", "No key")};
        } else {
            try {
                view.connection = co_await credentialManager().hasCredential(provider.descriptor, activeSource(id, configuration));
            } catch (...) {
                view.connection.reset();  // a secret store that cannot tell: not connected
            }
        }
        // The selection has already fallen back to the hosted service if the stored provider is
        // gone, so a stale selection marks no other provider.
        view.selected = chosen.providerID == id;
        if (view.selected)
            view.selectedModelID = chosen.modelID;
        if (const auto* definition = storedCustomDefinition(configuration.customProviders, id))
            view.customDefinition = *definition;
        snapshot.providers.push_back(std::move(view));
    }
    // A session without a stored summary still gets an empty one, so a present account means
    // signed in.
    if (signedIn)
        snapshot.account = configuration.account.value_or(AccountSummary{});
    co_return snapshot;
}

// Needs an account session first, then a known provider; only then does the key go to the
// credential manager, which receives the check as a callback and returns its outcome to the
// caller.
QCoro::Task<KeyCheck::Outcome> CloudOperations::connectWithKey(QString providerID, QString key) const
{
    const Persisted configuration = configurationOrDefault();
    co_await requireAccountSession(configuration);
    const auto provider = resolvedProvider(providerID, configuration);
    if (!provider)
        throw unknownCloudProviderError();
    const std::optional<KeyCheck::Destination> destination = KeyCheck::destination(*provider);
    const KeyCheckRun check = keyCheck();
    // Captures copies, so the check does not rely on locals of this call. A provider with no
    // destination for a key check yields unverified without any request.
    ProviderCredentialManager::Verification verify = [destination, check](QString candidate) -> QCoro::Task<KeyCheck::Outcome> {
        if (!destination)
            co_return KeyCheck::Outcome::unverified;
        co_return co_await check(*destination, std::move(candidate));
    };
    co_return co_await credentialManager().saveKey(*provider, std::move(key), provider->methods, std::move(verify));
}

// Same preconditions as connectWithKey, in the same order, but the credential is a variable name
// and no key check is passed along.
QCoro::Task<> CloudOperations::connectWithEnvironment(QString providerID, QString variableName) const
{
    const Persisted configuration = configurationOrDefault();
    co_await requireAccountSession(configuration);
    const auto provider = resolvedProvider(providerID, configuration);
    if (!provider)
        throw unknownCloudProviderError();
    co_await credentialManager().useEnvironment(*provider, std::move(variableName), provider->methods);
}

// Selects only a provider that is connected now. An unknown provider and an unconnected one both
// give invalidSelection, so the caller cannot tell them apart by kind.
QCoro::Task<> CloudOperations::select(QString providerID, QString modelID) const
{
    const Persisted configuration = configurationOrDefault();
    const auto provider = resolvedProvider(providerID, configuration);
    if (!provider)
        throw ProviderConfigurationError(ProviderConfigurationError::Kind::invalidSelection);
    const bool signedIn = co_await hasAccountSession();
    bool connected = false;
    if (providerID == ProviderRegistry::hostedProviderID)
        connected = signedIn;
    else if (runsWithoutKey(providerID, configuration))
        connected = true;
    else {
        // Unlike in catalogSnapshot, an error from the secret store is not caught: it reaches the
        // caller and the selection stays as it was.
        const auto connection = co_await credentialManager().hasCredential(provider->descriptor, activeSource(providerID, configuration));
        connected = connection.has_value();
    }
    if (!connected)
        throw ProviderConfigurationError(ProviderConfigurationError::Kind::invalidSelection);
    // The store also receives the provider's model list, built-in or custom, along with the chosen
    // model.
    providerConfigurationStore().select(provider->descriptor, modelID,
                                        ProviderRegistry::models(providerID, configuration.customProviders));
}

// The credential goes first. If its removal throws, the selection is left alone, so the provider
// does not end up deselected with its key still stored.
QCoro::Task<> CloudOperations::disconnect(QString providerID) const
{
    const Persisted configuration = configurationOrDefault();
    const auto provider = resolvedProvider(providerID, configuration);
    if (!provider)
        throw unknownCloudProviderError();
    co_await credentialManager().removeCredential(provider->descriptor);
    providerConfigurationStore().clearSelection(providerID);
}

QCoro::Task<> CloudOperations::saveCustomProvider(CustomProviderDefinition definition, SaveMode mode) const
{
    if (!providerRegistry().ownKeysEnabled)
        throw unknownCloudProviderError();
    const Persisted configuration = configurationOrDefault();
    const bool adding = mode == SaveMode::addOnly;
    // An add with a taken id fails here, before the host is looked up; an edit passes on.
    if (adding && storedCustomDefinition(configuration.customProviders, definition.id))
        throw ProviderRegistryError(ProviderRegistryError::Kind::providerExists);
    // One resolution of the host serves the vetting, the private-network test and the rules.
    const ProviderDestinationValidator validator =
        co_await ProviderDestinationValidator::lookUp(definition.baseURL, destinationValidator());
    // The flag follows what the lookup found and overwrites whatever the caller set. It matters
    // later: only a private definition can run without a key, and makeAdapter allows private
    // addresses by it.
    if (validator.isPrivateDestination(definition.baseURL))
        definition.privateNetwork = true;
    else
        definition.privateNetwork.reset();

    // Ids the definition may not take. Its own id is left out, or every edit would clash with
    // itself: with "a" and "b" stored, saving "a" reserves the built-in ids and "b".
    QSet<QString> reserved;
    for (const CloudProviderDescriptor& descriptor : builtInProviderCatalog())
        reserved.insert(descriptor.id);
    for (const CustomProviderDefinition& other : configuration.customProviders) {
        if (other.id != definition.id)
            reserved.insert(other.id);
    }
    validateCustomProviderDefinition(definition, reserved, validator.resolve, validator.proxied);

    const CustomProviderDefinition* previous = storedCustomDefinition(configuration.customProviders, definition.id);
    // Stays empty after a change of origin, even if the definition names an environment variable,
    // so no credential source is carried over to the new host.
    std::optional<ConnectionSource> source;
    if (previous && !ProviderDestinationValidator::isSameOrigin(previous->baseURL, definition.baseURL)) {
        // A new origin must not receive the key saved for the old one.
        const auto provider = resolvedProvider(definition.id, configuration);
        // Resolved from the configuration read before the change, so the removal addresses the
        // provider as it was stored. It runs before the save, so the new origin is never stored
        // beside the old key.
        if (!provider)
            throw unknownCloudProviderError();
        co_await credentialManager().removeCredential(provider->descriptor);
        providerConfigurationStore().clearSelection(definition.id);
    } else {
        // For a new provider or an unchanged origin, a recorded key wins over the definition's
        // variable. With a key recorded and a variable named, the source stays the key; with
        // neither, none is recorded.
        const auto recorded = activeSource(definition.id, configuration);
        if (recorded && recorded->kind == ConnectionSource::Kind::key)
            source = ConnectionSource::key();
        else if (definition.environmentVariable)
            source = ConnectionSource::environment(*definition.environmentVariable);
    }
    // The store checks again: another window may have added this id while the host resolved.
    providerConfigurationStore().saveCustomProvider(definition, source, validator, mode);
}

// Accepts only stored custom providers; a built-in id is reported as unknown.
QCoro::Task<> CloudOperations::removeCustomProvider(QString providerID) const
{
    const Persisted configuration = configurationOrDefault();
    const auto provider = resolvedProvider(providerID, configuration);
    if (!storedCustomDefinition(configuration.customProviders, providerID) || !provider)
        throw unknownCloudProviderError();
    // The definition goes last: if removing the credential throws, the provider is still listed
    // and the removal can be tried again.
    co_await credentialManager().removeCredential(provider->descriptor);
    providerConfigurationStore().clearSelection(providerID);
    providerConfigurationStore().removeCustomProvider(providerID);
}
