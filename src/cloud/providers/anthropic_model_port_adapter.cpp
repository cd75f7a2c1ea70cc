/*
 * Runs a check against Anthropic's Messages API or a custom service addressed the same way.
 * suggestions() gets a prompt and hands this adapter to promptCheck(); complete() and stream()
 * send a prompt, and evaluateReply() turns a whole reply into text or an error. Requests carry a
 * field that turns thinking off; a custom service that refuses it is asked again without it, and
 * tokenFields remembers the refusal for later requests. The adapter must outlive its tasks, which
 * use its configuration.
 */
#include "cloud/providers/anthropic_model_port_adapter.h"

#include "cloud/net/retry_after.h"
#include "cloud/providers/adapter_support.h"
#include "cloud/providers/prompt_check.h"
#include "cloud/providers/provider_auth_header.h"
#include "common/logging.h"

#include <QDateTime>

#include <cmath>

PARLAVENT_LOGGER(lcAnthropicAdapter, "AnthropicModelPortAdapter")

using namespace adapter_support;

namespace {

const QString anthropicVersion = QStringLiteral("2023-06-01");

}  // namespace

AnthropicModelPortAdapter::AnthropicModelPortAdapter(Configuration configuration) : m_config(std::move(configuration)) {}

const QUrl& AnthropicModelPortAdapter::anthropicMessagesURL()
{
    static const QUrl url(QStringLiteral("https://api.anthropic.com/v1/messages"));
    return url;
}

const QUrl& AnthropicModelPortAdapter::anthropicModelsURL()
{
    static const QUrl url(QStringLiteral("https://api.anthropic.com/v1/models"));
    return url;
}

QUrl AnthropicModelPortAdapter::endpointURL(const QUrl& base, const QString& word)
{
    return endpointUnder(base, word, QLatin1String("/messages"), QLatin1String("/v1"));
}

qint64 AnthropicModelPortAdapter::maxTokensFor(int budget)
{
    // Rounds up, so a budget of 5 gives 7 (6.5 before rounding). The wide result keeps a large
    // budget from overflowing: 2,000,000,000 gives 2,600,000,000, more than an int holds.
    return qint64(std::ceil(double(budget) * 1.3));
}

HttpRequest AnthropicModelPortAdapter::modelsRequest(const QString& key, const std::optional<Custom>& custom)
{
    HttpRequest request = adapter_support::modelsListing(
        custom ? endpointURL(custom->baseURL, QStringLiteral("models")) : anthropicModelsURL(),
        custom ? custom->headers : QMap<QString, QString>(), key, custom ? custom->auth : CustomAuthStyle::xAPIKey);
    request.headers.set(QStringLiteral("anthropic-version"), anthropicVersion);
    return request;
}

QUrl AnthropicModelPortAdapter::messagesURL() const
{
    return m_config.custom ? endpointURL(m_config.custom->baseURL, QStringLiteral("messages")) : anthropicMessagesURL();
}

bool AnthropicModelPortAdapter::disablesThinking() const
{
    // tokenFields is read just for a custom service, and must be set for one. The built-in
    // endpoint gets the field each time.
    return !m_config.custom || !m_config.tokenFields->thinkingRefused(messagesURL());
}

bool AnthropicModelPortAdapter::shouldRetryWithoutThinking(const HttpResponse& response, const QByteArray& body, bool sent) const
{
    // A refusal leads to a second request only if the field was sent; otherwise leaving it out
    // would repeat the same request.
    return m_config.custom && sent && OpenAIModelPortAdapter::refusesThinking(response, body);
}

// When thinking is true, the body gains the field that disables thinking; false leaves the choice
// to the service.
HttpRequest AnthropicModelPortAdapter::messagesRequest(const ModelPrompt& prompt, bool thinking) const
{
    HttpRequest request(messagesURL());
    request.method = QStringLiteral("POST");
    request.timeoutInterval = 90;
    request.headers.set(QStringLiteral("Content-Type"), QStringLiteral("application/json"));
    if (m_config.custom)
        for (auto it = m_config.custom->headers.cbegin(); it != m_config.custom->headers.cend(); ++it)
            request.headers.set(it.key(), it.value());
    providerAuthHeader(m_config.apiKey, m_config.custom ? m_config.custom->auth : CustomAuthStyle::xAPIKey, request.headers);
    request.headers.set(QStringLiteral("anthropic-version"), anthropicVersion);
    Json body = Json::object();
    body["model"] = m_config.model;
    body["max_tokens"] = maxTokensFor(prompt.maxTokens);
    body["system"] = prompt.system;
    body["messages"] = Json::array({Json{{"role", "user"}, {"content", prompt.user}}});
    if (thinking)
        body["thinking"] = Json{{"type", "disabled"}};
    request.body = json::serialize(body);
    return request;
}

std::optional<CloudAdapterError> AnthropicModelPortAdapter::statusError(const HttpResponse& response,
                                                                        const QByteArray& body) const
{
    const int status = response.status;
    if (isSuccess(status))
        return std::nullopt;
    using Kind = CloudAdapterError::Kind;
    if (status == 402)
        return CloudAdapterError(Kind::billing);
    // The billing test comes before the status tests below, so a 403 whose body names
    // billing_error is reported as billing and not as an invalid key.
    const auto detail = CloudAdapterError::providerDetail(body);
    if (detail && detail->type == QLatin1String("billing_error"))
        return CloudAdapterError(Kind::billing);
    if (status == 401 || status == 403)
        return CloudAdapterError(Kind::invalidKey);
    if (status == 404)
        return CloudAdapterError(Kind::modelNotFound);
    if (status == 429)
        return CloudAdapterError::rateLimited(retryAfterWait(response, m_config.clock->now()));
    return CloudAdapterError(Kind::unexpectedStatus);
}

QString AnthropicModelPortAdapter::evaluateReply(const QByteArray& body, const HttpResponse& response) const
{
    using Kind = CloudAdapterError::Kind;
    if (auto error = statusError(response, body)) {
        qCCritical(lcAnthropicAdapter, "Anthropic HTTP status %d: %s", response.status, error->what());
        throw *error;
    }
    const Json envelope = json::parseOrDiscarded(body);
    if (envelope.is_discarded() || !envelope.is_object() || !envelope.contains("content") || !envelope["content"].is_array())
        throw CloudAdapterError(Kind::malformedResponse);
    // Each block is checked before any is used, so one malformed block rejects the whole reply,
    // even after a good text block.
    for (const Json& block : envelope["content"]) {
        // A block that isn't an object gets an empty iterator, which the test below doesn't look
        // at because its object check comes first.
        const auto type = block.is_object() ? block.find("type") : Json::const_iterator();
        if (!block.is_object() || type == block.end() || !type->is_string())
            throw CloudAdapterError(Kind::malformedResponse);
        const auto text = block.find("text");
        if (text != block.end() && !text->is_null() && !text->is_string())
            throw CloudAdapterError(Kind::malformedResponse);
    }
    const auto stop = envelope.find("stop_reason");
    if (stop != envelope.end() && !stop->is_null() && !stop->is_string())
        throw CloudAdapterError(Kind::malformedResponse);
    // A refusal is judged before the text, so any text that came with it isn't used.
    if (stop != envelope.end() && *stop == "refusal") {
        qCCritical(lcAnthropicAdapter, "Anthropic declined the check");
        throw CloudAdapterError(Kind::declined);
    }
    // A reply cut at the limit may end in the middle of an answer, so its text is rejected too.
    if (stop != envelope.end() && *stop == "max_tokens") {
        qCCritical(lcAnthropicAdapter, "Anthropic's reply stopped at the token limit");
        throw CloudAdapterError(Kind::malformedResponse);
    }
    // Returns the first text block, skipping other types: a thinking block followed by a text
    // block "[]" gives "[]". If that first one has no string, the search ends and the reply is
    // malformed; an empty content array ends the same way.
    for (const Json& block : envelope["content"]) {
        if (block["type"] != "text")
            continue;
        const auto text = block.find("text");
        if (text == block.end() || !text->is_string())
            break;
        return QString::fromStdString(text->get<std::string>());
    }
    throw CloudAdapterError(Kind::malformedResponse);
}

QCoro::Task<std::pair<QByteArray, HttpResponse>> AnthropicModelPortAdapter::perform(HttpRequest request, std::stop_token token)
{
    return performRequest(m_config.transport, std::move(request), token, lcAnthropicAdapter, QByteArrayLiteral("Anthropic"));
}

QCoro::Task<QString> AnthropicModelPortAdapter::complete(ModelPrompt prompt, std::stop_token token)
{
    const QUrl url = messagesURL();
    // Runs before the key and text leave; an exception from it ends the task with nothing sent.
    if (m_config.validateDestination)
        co_await m_config.validateDestination(url);
    const bool sent = disablesThinking();
    auto [body, response] = co_await perform(messagesRequest(prompt, sent), token);
    if (shouldRetryWithoutThinking(response, body, sent)) {
        qCInfo(lcAnthropicAdapter, "Custom provider refused thinking: asking again without it");
        std::tie(body, response) = co_await perform(messagesRequest(prompt, false), token);
        // The refusal is recorded only once the request without the field succeeds, so a second
        // failure leaves the field in use for the next check.
        if (isSuccess(response.status))
            m_config.tokenFields->refuseThinking(url);
    }
    co_return evaluateReply(body, response);
}

QCoro::Task<QString> AnthropicModelPortAdapter::stream(ModelPrompt prompt, OnDelta onDelta, std::stop_token token)
{
    if (!m_config.streamTransport)
        co_return co_await deliverWhole(complete(prompt, token), onDelta);
    const QUrl url = messagesURL();
    if (m_config.validateDestination)
        co_await m_config.validateDestination(url);
    const bool sent = disablesThinking();
    // onDelta is copied and not moved because a reply gathered whole is delivered through it
    // further down.
    StreamingOutcome reply = co_await sendStreaming(*m_config.streamTransport, streamingRequest(messagesRequest(prompt, sent)),
                                                    onDelta, token, lcAnthropicAdapter, QByteArrayLiteral("Anthropic"));
    // The pieces have already gone to onDelta; delivering the text again would double it.
    if (reply.streamedText)
        co_return *reply.streamedText;
    QString text;
    // complete() runs the exchange again from the destination check on and does the recording of a
    // refusal; its text still has to be delivered here.
    if (shouldRetryWithoutThinking(reply.response, reply.body, sent))
        text = co_await complete(prompt, token);
    else
        text = evaluateReply(reply.body, reply.response);
    co_await onDelta(text);
    co_return text;
}

QCoro::Task<SuggestionResponse> AnthropicModelPortAdapter::suggestions(SuggestionRequest request, CheckObservers observers,
                                                                       std::stop_token token)
{
    // Without a prompt there is nothing to send, and the result is an empty response rather than
    // an error.
    const std::optional<ModelPrompt> prompt = checkPrompt(request, observers);
    if (!prompt)
        co_return SuggestionResponse{};
    co_return co_await promptCheck(*this, std::move(request), *prompt, QStringLiteral("anthropic:") + m_config.model,
                                   std::move(observers), token);
}
