/*
 * Picks the adapter for a provider id and fills in its configuration. The two built-in branches
 * share the same transports, destination check and token-field memory, and differ in adapter type
 * and in the address, id and auth style that OpenAI's adapter is told. The hosted branch leaves
 * the whole construction to the given maker, and an id that matches no branch ends in the throw.
 */
#include "cloud/providers/model_port_adapter_factory.h"

#include "cloud/net/redirect_safe_transports.h"
#include "cloud/providers/anthropic_model_port_adapter.h"
#include "cloud/providers/openai_model_port_adapter.h"
#include "cloud/providers/own_key_transports.h"
#include "cloud/providers/provider_registry.h"

namespace {

// Built-in providers live at fixed public addresses: nothing to vet.
QCoro::Task<> acceptEveryDestination(QUrl)
{
    // This statement makes the function a coroutine, so it yields a finished task to await.
    co_return;
}

DataTransport refusingRedirects()
{
    return [](HttpRequest request, std::stop_token token) { return redirectRefusingData(std::move(request), std::move(token)); };
}

}  // namespace

std::unique_ptr<ModelPort> makeModelPortAdapter(const CloudProvider& provider, const QString& key, const QString& model,
                                                const HostedCheckAdapterMaker& hostedCheckAdapter, Clock& clock)
{
    const QString& id = provider.rawValue();
    if (id == QStringLiteral("openai")) {
        OpenAIModelPortAdapter::Configuration configuration;
        configuration.apiKey = key;
        configuration.model = model;
        configuration.providerID = id;
        configuration.baseURL = OpenAIModelPortAdapter::openAIBaseURL();
        configuration.auth = CustomAuthStyle::bearer;
        configuration.validateDestination = acceptEveryDestination;
        // Adapters are built anew on each call, so what one learns about token fields must live in
        // this shared object to reach the next.
        configuration.tokenFields = &TokenFields::shared();
        configuration.transport = refusingRedirects();
        configuration.streamTransport = sameOriginStreamTransport();
        configuration.clock = &clock;
        return std::make_unique<OpenAIModelPortAdapter>(std::move(configuration));
    }
    if (id == QStringLiteral("anthropic")) {
        // `custom` stays unset, which tells the adapter that it talks to Anthropic itself.
        AnthropicModelPortAdapter::Configuration configuration;
        configuration.apiKey = key;
        configuration.model = model;
        configuration.validateDestination = acceptEveryDestination;
        configuration.transport = refusingRedirects();
        configuration.streamTransport = sameOriginStreamTransport();
        configuration.tokenFields = &TokenFields::shared();
        // Kept as a plain pointer, so `clock` must outlive the adapter.
        configuration.clock = &clock;
        return std::make_unique<AnthropicModelPortAdapter>(std::move(configuration));
    }
    // The maker is tested first because calling an empty std::function would throw
    // std::bad_function_call instead of unknownProvider. It gets only the key; `model` and `clock`
    // are not passed on.
    if (id == ProviderRegistry::hostedProviderID && hostedCheckAdapter)
        return hostedCheckAdapter(key);
    throw ProviderRegistryError(ProviderRegistryError::Kind::unknownProvider);
}
