// Where a request goes and with what credential: the providers that can be selected, the stored
// selection and configuration, the account token, an own key's secret and the adapter of a
// provider.

#include "cloud/cloud_error_log_text.h"
#include "cloud/cloud_operations.h"
#include "cloud/providers/anthropic_model_port_adapter.h"
#include "cloud/providers/openai_model_port_adapter.h"
#include "cloud/providers/own_key_transports.h"
#include "common/logging.h"

#include <algorithm>

PARLAVENT_LOGGER(lcCloudSources, "CloudOperations")

// ---- Providers and configuration --------------------------------------------------------------------

std::vector<ResolvedProvider> CloudOperations::allProviders(const Persisted& configuration) const
{
    const ProviderRegistry& registry = providerRegistry();
    std::vector<ResolvedProvider> providers;
    for (const CloudProviderDescriptor& descriptor : builtInProviderCatalog()) {
        ResolvedProvider provider;
        provider.descriptor = descriptor;
        provider.methods = registry.authenticationMethods(descriptor, configuration.customProviders);
        providers.push_back(std::move(provider));
    }
    // With own keys off the custom providers vanish from the list but stay in the configuration; a
    // stored selection of one then falls back to the hosted service.
    if (!registry.ownKeysEnabled)
        return providers;
    for (const CustomProviderDefinition& definition : configuration.customProviders) {
        // Tested against the list built so far, so a built-in provider wins over a custom one with
        // its id, and the first of two equal custom ids wins.
        const bool taken = std::any_of(providers.begin(), providers.end(),
                                       [&](const ResolvedProvider& provider) { return provider.descriptor.id == definition.id; });
        if (taken)
            continue;
        // The adapter id is the same for every custom provider, even one that speaks the Anthropic
        // format; makeAdapter tells them apart by the format field.
        CloudProviderDescriptor descriptor{.id = definition.id,
                                           .adapterID = QStringLiteral("openai-compatible"),
                                           .name = definition.name,
                                           .apiKeyURL = std::nullopt};
        providers.push_back({.descriptor = descriptor,
                             .methods = registry.authenticationMethods(descriptor, configuration.customProviders),
                             .baseURL = definition.baseURL,
                             .headers = definition.headers,
                             .auth = definition.effectiveAuthStyle(),
                             .format = definition.effectiveWireFormat(),
                             .isPrivate = definition.isPrivate()});
    }
    return providers;
}

std::optional<ResolvedProvider> CloudOperations::resolvedProvider(const QString& id, const Persisted& configuration) const
{
    for (ResolvedProvider& provider : allProviders(configuration)) {
        // Moving out is fine because the list is a temporary of this call, kept alive by the loop.
        if (provider.descriptor.id == id)
            return std::move(provider);
    }
    return std::nullopt;
}

// An id without a default here gives an empty string, so callers must be ready for no model.
QString CloudOperations::defaultModelID(const QString& providerID)
{
    if (providerID == u"openai")
        return QStringLiteral("gpt-4o-mini");
    if (providerID == u"anthropic")
        return QStringLiteral("claude-haiku-5-5");
    if (providerID == ProviderRegistry::hostedProviderID)
        return ProviderRegistry::hostedProviderID;
    return {};
}

// A stored selection counts only while its provider still resolves. If a selected custom provider
// has been removed, this answers with the hosted service and leaves the stored value untouched.
ProviderConfigurationStore::Selection CloudOperations::selection(const Persisted& configuration) const
{
    if (configuration.selection && resolvedProvider(configuration.selection->providerID, configuration))
        return *configuration.selection;
    return {ProviderRegistry::hostedProviderID, defaultModelID(ProviderRegistry::hostedProviderID)};
}

// None means the hosted service, which is how predict chooses its route. Otherwise gives the
// resolved provider with the selected model.
std::optional<std::pair<ResolvedProvider, QString>> CloudOperations::selectedProvider(const Persisted& configuration) const
{
    const ProviderConfigurationStore::Selection chosen = selection(configuration);
    if (chosen.providerID == ProviderRegistry::hostedProviderID)
        return std::nullopt;
    auto provider = resolvedProvider(chosen.providerID, configuration);
    if (!provider)
        return std::nullopt;
    return std::pair{std::move(*provider), chosen.modelID};
}

// The strict reading, for work that sends text: an unreadable configuration throws, since defaults
// could direct the text to a provider the user did not choose.
CloudOperations::Persisted CloudOperations::providerConfiguration() const
{
    auto configuration = providerConfigurationStore().current();
    if (!configuration) {
        qCCritical(lcCloudSources) << "Provider configuration unreadable: nothing sent";
        throw CloudCheckError(CloudCheckError::Case::providersUnreadable);
    }
    return std::move(*configuration);
}

// The lenient reading, for the catalog and the connection operations, which must still work when
// nothing can be read.
CloudOperations::Persisted CloudOperations::configurationOrDefault() const
{
    return providerConfigurationStore().current().value_or(Persisted::defaults());
}

// Reads the stored selection as it is, without the fallback of selection(): a provider that no
// longer resolves still counts as an own one. A configuration with no selection gives false.
std::optional<bool> CloudOperations::selectsOwnProvider() const
{
    const auto configuration = providerConfigurationStore().current();
    if (!configuration)
        return std::nullopt;
    return configuration->selection && configuration->selection->providerID != ProviderRegistry::hostedProviderID;
}

QCoro::Task<bool> CloudOperations::hasCredential() const
{
    // Any stored selection is enough, without a check that its provider is connected; the keyring
    // is asked only when there is none.
    if (configurationOrDefault().selection)
        co_return true;
    co_return co_await hasAccountSession();
}

// Never lets a keyring error out: callers get false and may treat it as signed out.
QCoro::Task<bool> CloudOperations::hasAccountSession() const
{
    std::exception_ptr failure;
    try {
        co_return co_await accountStore().contains(AccountSession::sessionItem);
    } catch (...) {
        failure = std::current_exception();
    }
    // A locked keyring is common on Linux: say why the session counts as absent.
    qCWarning(lcCloudSources).noquote() << "Account session unreadable, counted as signed out:" << cloudErrorLogText(failure);
    co_return false;
}

// True only for a private custom provider with no recorded credential source. Once a key or
// variable is recorded for it, this gives false and the credential manager is asked instead.
bool CloudOperations::runsWithoutKey(const QString& providerID, const Persisted& configuration)
{
    if (configuration.activeSources.contains(providerID))
        return false;
    for (const CustomProviderDefinition& definition : configuration.customProviders) {
        if (definition.id == providerID && definition.isPrivate())
            return true;
    }
    return false;
}

std::optional<ProviderConfigurationStore::ActiveCredentialSource>
CloudOperations::activeSource(const QString& providerID, const Persisted& configuration) const
{
    const auto found = configuration.activeSources.constFind(providerID);
    if (found == configuration.activeSources.cend())
        return std::nullopt;
    return *found;
}

// ---- Credentials ----------------------------------------------------------------------------------------

QCoro::Task<QString> CloudOperations::accountToken() const
{
    std::optional<QString> token;
    std::exception_ptr failure;
    try {
        token = co_await account().validAccessToken();
    } catch (const CloudCheckError&) {
        throw;
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        qCCritical(lcCloudSources).noquote() << "Account token unavailable:" << cloudErrorLogText(failure);
        throw CloudCheckError(CloudCheckError::Case::adapterFailure);
    }
    if (!token)
        throw CloudCheckError(CloudCheckError::Case::signedOut);
    co_return *token;
}

QCoro::Task<> CloudOperations::requireAccountSession(const Persisted& configuration) const
{
    // Named first: GCC 12 resumes into a destroyed frame when the task is awaited in the condition.
    const bool signedIn = co_await hasAccountSession();
    // The error carries whether the account had ended; an unrecorded value counts as no.
    if (!signedIn)
        throw CloudCheckError::ownKeySignedOut(configuration.accountEnded.value_or(false));
}

// An empty string means that the provider needs no key. Any failure to get a secret is logged with
// its cause and reaches the caller only as noKey.
QCoro::Task<QString> CloudOperations::ownKeySecret(ResolvedProvider provider, Persisted configuration) const
{
    if (runsWithoutKey(provider.descriptor.id, configuration))
        co_return QString();
    std::exception_ptr failure;
    try {
        co_return co_await credentialManager().secret(provider, activeSource(provider.descriptor.id, configuration));
    } catch (...) {
        failure = std::current_exception();
    }
    qCCritical(lcCloudSources).noquote() << "Cloud credential unavailable:" << cloudErrorLogText(failure);
    throw CloudCheckError(CloudCheckError::Case::noKey);
}

// Chooses among three routes: a built-in provider by its own id, another provider by its adapter
// id, and a custom service with its own base URL. Anything else is an unknown provider.
std::unique_ptr<ModelPort> CloudOperations::makeAdapter(const ResolvedProvider& provider, const QString& credential,
                                                        const QString& modelID, const HostedScope& scope) const
{
    const QString& id = provider.descriptor.id;
    const QString& adapterID = provider.descriptor.adapterID;
    const auto isBuiltIn = [](const QString& candidate) {
        return candidate == ProviderRegistry::hostedProviderID || candidate == u"openai" || candidate == u"anthropic";
    };
    // The base URL is the mark of a custom provider, as allProviders sets it only for those;
    // without this test a custom entry could be taken for a built-in one.
    if (!provider.baseURL && isBuiltIn(id))
        return cloudAdapter()(*CloudProvider::make(id), credential, modelID, scope);
    if (adapterID == u"openai" || adapterID == u"anthropic")
        return cloudAdapter()(*CloudProvider::make(adapterID), credential, modelID, scope);
    // Past this line the base URL is known to be set, which the dereferences below need.
    if (adapterID != u"openai-compatible" || !provider.baseURL)
        throw ProviderRegistryError(ProviderRegistryError::Kind::unknownProvider);
    // A user-defined service: the pinned transport, vetting every address of its host.
    const ProviderDestinationValidator validator = destinationValidator().withAllowsPrivate(provider.isPrivate);
    if (provider.format == CustomWireFormat::anthropic) {
        AnthropicModelPortAdapter::Configuration configuration;
        configuration.apiKey = credential;
        configuration.model = modelID;
        configuration.custom = AnthropicModelPortAdapter::Custom{*provider.baseURL, provider.headers, provider.auth};
        // The check and both transports share one validator, so the address rules are the same
        // when the destination is vetted and when the connection is made.
        configuration.validateDestination = destinationCheck(validator);
        configuration.transport = pinnedDataTransport(validator, clock());
        configuration.streamTransport = pinnedStreamTransport(validator, clock());
        // A plain pointer: the clock must outlive the adapter that is returned.
        configuration.clock = &clock();
        return std::make_unique<AnthropicModelPortAdapter>(std::move(configuration));
    }
    OpenAIModelPortAdapter::Configuration configuration;
    configuration.apiKey = credential;
    configuration.model = modelID;
    // The custom provider's own id, not the shared adapter id, so the adapter can tell one custom
    // service from another.
    configuration.providerID = id;
    configuration.baseURL = *provider.baseURL;
    configuration.headers = provider.headers;
    configuration.auth = provider.auth;
    configuration.validateDestination = destinationCheck(validator);
    configuration.transport = pinnedDataTransport(validator, clock());
    configuration.streamTransport = pinnedStreamTransport(validator, clock());
    configuration.clock = &clock();
    return std::make_unique<OpenAIModelPortAdapter>(std::move(configuration));
}
