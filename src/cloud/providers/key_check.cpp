/*
 * Asks a provider for its model list with the user's key and turns the answer into a verdict.
 * destination() picks where to ask, check() sends what request() builds over the matching
 * transport, and judge() or noAnswer() gives the outcome. A key is refused only on a 401 or 403
 * whose body does not blame the account's region or permissions.
 */
#include "cloud/providers/key_check.h"

#include "cloud/cloud_error_log_text.h"
#include "cloud/net/cloud_adapter_error.h"
#include "cloud/net/redirect_safe_transports.h"
#include "cloud/providers/adapter_support.h"
#include "cloud/providers/anthropic_model_port_adapter.h"
#include "cloud/providers/openai_model_port_adapter.h"
#include "cloud/providers/own_key_transports.h"
#include "cloud/providers/provider_registry.h"
#include "common/logging.h"

PARLAVENT_LOGGER(lcKeyCheck, "KeyCheck")

namespace KeyCheck {

std::optional<Destination> destination(const ResolvedProvider& provider)
{
    // The base address is tested before the ids, so a provider called "openai" that has its own
    // address is asked there and its key does not go to OpenAI.
    if (provider.baseURL)
        return Custom{.baseURL = *provider.baseURL,
                      .headers = provider.headers,
                      .auth = provider.auth,
                      .format = provider.format,
                      .privateNetwork = provider.isPrivate};
    if (provider.descriptor.id == QStringLiteral("openai"))
        return OpenAI{};
    if (provider.descriptor.id == QStringLiteral("anthropic"))
        return Anthropic{};
    return std::nullopt;
}

HttpRequest request(const Destination& destination, const QString& key)
{
    if (std::holds_alternative<Anthropic>(destination))
        return AnthropicModelPortAdapter::modelsRequest(key, std::nullopt);
    // The wire format decides the shape of the request: a custom service that speaks Anthropic's
    // format is asked in that way, with its own headers and key style.
    if (const auto* custom = std::get_if<Custom>(&destination); custom && custom->format == CustomWireFormat::anthropic)
        return AnthropicModelPortAdapter::modelsRequest(
            key, AnthropicModelPortAdapter::Custom{custom->baseURL, custom->headers, custom->auth});

    // Null here means OpenAI itself, as the other cases have returned; it then gets the public
    // base address, no extra headers and a bearer key.
    const auto* custom = std::get_if<Custom>(&destination);
    return adapter_support::modelsListing(
        OpenAIModelPortAdapter::endpointURL(custom ? custom->baseURL : OpenAIModelPortAdapter::openAIBaseURL(),
                                            QStringLiteral("models")),
        custom ? custom->headers : QMap<QString, QString>(), key, custom ? custom->auth : CustomAuthStyle::bearer);
}

Transports Transports::live(Clock& clock)
{
    // The second function holds a reference to `clock`, so the clock must outlive the returned
    // Transports.
    return {[](HttpRequest request, std::stop_token token) { return hostedSessionData(std::move(request), std::move(token)); },
            [&clock](ProviderDestinationValidator validator) { return pinnedDataTransport(std::move(validator), clock); }};
}

QCoro::Task<Outcome> check(Destination destination, QString key, ProviderDestinationValidator validator, Transports transports,
                           std::stop_token token)
{
    DataTransport send = transports.builtIn;
    // A custom service gets a transport made for its own validator; for the built-in ones
    // `validator` goes unused.
    if (const auto* custom = std::get_if<Custom>(&destination))
        send = transports.custom(validator.withAllowsPrivate(custom->privateNetwork));
    std::optional<std::pair<QByteArray, HttpResponse>> reply;
    std::exception_ptr failure;
    // Building the request lies inside the block too, so a failure there also ends as unverified.
    try {
        auto sending = send(request(destination, key), std::move(token));
        reply = co_await std::move(sending);
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure)
        co_return noAnswer(failure);
    // `reply` is set here, because its assignment is the last step of the block that did not
    // throw.
    co_return judge(reply->first, reply->second);
}

Outcome judge(QByteArrayView body, const std::optional<HttpResponse>& response)
{
    if (!response)
        return Outcome::unverified;
    const int status = response->status;
    if (status >= 200 && status <= 299)
        return Outcome::accepted;
    // A plain 401 is a refusal, but a 401 whose message mentions "missing scopes" is not. Statuses
    // such as 302, 429 or 500 say nothing about the key and fall through to unverified.
    if ((status == 401 || status == 403) && !noVerdictError(body)) {
        qCInfo(lcKeyCheck).noquote() << QStringLiteral("Key check: refused (%1); nothing saved").arg(status);
        return Outcome::refused;
    }
    qCInfo(lcKeyCheck).noquote() << QStringLiteral("Key check: no verdict (%1); the key is saved").arg(status);
    return Outcome::unverified;
}

Outcome noAnswer(const std::exception_ptr& error)
{
    qCInfo(lcKeyCheck).noquote() << QStringLiteral("Key check: no answer (%1); the key is saved").arg(cloudErrorLogText(error));
    return Outcome::unverified;
}

bool noVerdictError(QByteArrayView body)
{
    const auto detail = CloudAdapterError::providerDetail(body);
    // Without readable error details there is no excuse to find, so a bare 401 or 403 still counts
    // as a refusal.
    if (!detail)
        return false;
    if (detail->code == QStringLiteral("unsupported_country_region_territory"))
        return true;
    return detail->message && detail->message->contains(QStringLiteral("missing scopes"), Qt::CaseInsensitive);
}

}  // namespace KeyCheck
