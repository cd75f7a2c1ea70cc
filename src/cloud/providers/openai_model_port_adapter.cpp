/*
 * Sends a prompt to a chat-completions endpoint and turns the answer into text or a thrown
 * CloudAdapterError. A request starts from firstAsk, is built by makeRequest and, once answered,
 * is judged by evaluateReply, which checks the status before it reads the body. For a custom
 * provider, complete drops or renames request fields the endpoint refuses and asks again, then
 * stores what worked in the shared TokenFields so later requests start there. Streaming uses the
 * same requests and falls back to complete when such a refusal comes back instead of text.
 */
#include "cloud/providers/openai_model_port_adapter.h"

#include "cloud/net/retry_after.h"
#include "cloud/providers/adapter_support.h"
#include "cloud/providers/prompt_check.h"
#include "cloud/providers/provider_auth_header.h"
#include "common/logging.h"

#include <QDateTime>

PARLAVENT_LOGGER(lcOpenAIAdapter, "OpenAIModelPortAdapter")

using namespace adapter_support;

namespace {

// These are both the JSON keys sent and the names looked for in a provider's error, so
// refusesTokenField depends on their exact spelling.
const QString maxTokens = QStringLiteral("max_tokens");
const QString maxCompletionTokens = QStringLiteral("max_completion_tokens");

}  // namespace

namespace chat_completion {

// Reads only the first choice, and the order of the checks decides the outcome: an error body wins
// over choices, a refusal over the finish reason, and the finish reason over the content. A reply
// with finish_reason "length" therefore gives tokenLimit even when it holds partial text.
std::variant<QString, Outcome> replyText(const QByteArray& body)
{
    const Json envelope = json::parseOrDiscarded(body);
    if (envelope.is_discarded() || !envelope.is_object())
        return Outcome::unreadable;
    // Some services send "error": null beside a normal reply, so only a non-null value counts as
    // an error.
    const auto error = envelope.find("error");
    if (error != envelope.end() && !error->is_null())
        return Outcome::errorBody;
    const auto choices = envelope.find("choices");
    if (choices == envelope.end() || !choices->is_array() || choices->empty())
        return Outcome::unreadable;
    // Every choice must decode: a message object, a string finish reason when present.
    for (const Json& choice : *choices) {
        // The contains test must come before choice["message"], because operator[] on a const Json
        // needs the key to exist.
        if (!choice.is_object() || !choice.contains("message") || !choice["message"].is_object())
            return Outcome::unreadable;
        const auto finish = choice.find("finish_reason");
        if (finish != choice.end() && !finish->is_null() && !finish->is_string())
            return Outcome::unreadable;
    }
    const Json& choice = choices->front();
    const Json& message = choice["message"];
    // A null or empty refusal is ordinary; only a non-empty string means the model declined.
    const auto refusal = message.find("refusal");
    if (refusal != message.end() && refusal->is_string() && !refusal->get_ref<const std::string&>().empty())
        return Outcome::declined;
    const auto finish = choice.find("finish_reason");
    if (finish != choice.end() && finish->is_string()) {
        if (*finish == "content_filter")
            return Outcome::declined;
        if (*finish == "length")
            return Outcome::tokenLimit;
    }
    const auto content = message.find("content");
    if (content == message.end())
        return Outcome::unreadable;
    // An empty string is returned as a valid reply, while null content falls through both type
    // checks and ends as unreadable.
    if (content->is_string())
        return QString::fromStdString(content->get<std::string>());
    // Content may also be a list of parts. Text parts are joined with nothing between them and
    // other types are skipped, so "Hel", an image part and "lo" give "Hello". A part with a
    // wrongly typed field makes the whole reply unreadable.
    if (content->is_array()) {
        QString text;
        for (const Json& part : *content) {
            if (!part.is_object())
                return Outcome::unreadable;
            const auto type = part.find("type");
            const auto partText = part.find("text");
            if ((type != part.end() && !type->is_string() && !type->is_null())
                || (partText != part.end() && !partText->is_string() && !partText->is_null()))
                return Outcome::unreadable;
            if (type != part.end() && *type == "text" && partText != part.end() && partText->is_string())
                text += QString::fromStdString(partText->get<std::string>());
        }
        return text;
    }
    return Outcome::unreadable;
}

}  // namespace chat_completion

// The endpoint is computed from m_config, not from the moved-from parameter. This relies on
// m_config being declared before m_endpoint, since members are initialized in declaration order.
OpenAIModelPortAdapter::OpenAIModelPortAdapter(Configuration configuration)
    : m_config(std::move(configuration)), m_endpoint(endpointURL(m_config.baseURL, QStringLiteral("chat/completions")))
{
}

const QUrl& OpenAIModelPortAdapter::openAIBaseURL()
{
    static const QUrl base(QStringLiteral("https://api.openai.com/v1"));
    return base;
}

QUrl OpenAIModelPortAdapter::endpointURL(const QUrl& base, const QString& word)
{
    return endpointUnder(base, word, QLatin1String("/chat/completions"));
}

// The provider ID alone decides this, not the base URL. It switches off the retries and the
// learned fields and switches on the fixed temperature.
bool OpenAIModelPortAdapter::isOpenAI() const
{
    return m_config.providerID == QLatin1String("openai");
}

QString OpenAIModelPortAdapter::providerLabel() const
{
    return isOpenAI() ? QStringLiteral("OpenAI") : QStringLiteral("Custom provider");
}

// The thinking flag means "send the field that disables thinking"; false leaves the field out and
// does not turn thinking on. An empty tokenField sends no limit at all.
Json OpenAIModelPortAdapter::requestBody(const ModelPrompt& prompt, const QString& tokenField, bool thinking) const
{
    Json body = Json::object();
    body["model"] = m_config.model;
    body["messages"] =
        Json::array({Json{{"role", "system"}, {"content", prompt.system}}, Json{{"role", "user"}, {"content", prompt.user}}});
    if (!tokenField.isEmpty())
        body[tokenField.toStdString()] = prompt.maxTokens;
    if (isOpenAI())
        body["temperature"] = 0;
    if (thinking)
        body["thinking"] = Json{{"type", "disabled"}};
    return body;
}

HttpRequest OpenAIModelPortAdapter::makeRequest(const ModelPrompt& prompt, const QString& tokenField, bool thinking) const
{
    HttpRequest request(m_endpoint);
    request.method = QStringLiteral("POST");
    request.timeoutInterval = 90;
    request.headers.set(QStringLiteral("Content-Type"), QStringLiteral("application/json"));
    providerAuthHeader(m_config.apiKey, m_config.auth, request.headers);
    // The configured headers are applied last, after Content-Type and the auth header.
    for (auto it = m_config.headers.cbegin(); it != m_config.headers.cend(); ++it)
        request.headers.set(it.key(), it.value());
    request.body = json::serialize(requestBody(prompt, tokenField, thinking));
    return request;
}

// Walks a fixed chain: max_tokens, then max_completion_tokens, then an empty name for no limit.
// Nullopt means the body doesn't refuse this field or nothing is left to try, which is what ends
// the retries in complete.
std::optional<QString> OpenAIModelPortAdapter::refusesTokenField(const QString& field, const QByteArray& body)
{
    const std::optional<ProviderErrorDetail> detail = CloudAdapterError::providerDetail(body);
    if (!detail)
        return std::nullopt;
    // A named param is decisive: if it names another field, the message isn't searched. Only
    // without a param does a mention of the field in the message count.
    const bool refused =
        detail->param ? *detail->param == field : detail->message && detail->message->contains(field, Qt::CaseSensitive);
    if (!refused)
        return std::nullopt;
    if (field == maxTokens)
        return maxCompletionTokens;
    if (field == maxCompletionTokens)
        return QString();
    return std::nullopt;
}

bool OpenAIModelPortAdapter::refusesThinking(const HttpResponse& response, const QByteArray& body)
{
    if (response.status != 400 && response.status != 422)
        return false;
    // An error body without readable detail counts as a refusal, so a service that answers a bare
    // 400 still gets one try without the field.
    const std::optional<ProviderErrorDetail> detail = CloudAdapterError::providerDetail(body);
    if (!detail)
        return true;
    return detail->param == QLatin1String("thinking")
        || (detail->message && detail->message->contains(QLatin1String("thinking"), Qt::CaseSensitive));
}

// Returns nullopt only for a success status that fromHTTPStatus has no objection to. That check
// runs first and takes precedence over the mapping below.
std::optional<CloudAdapterError> OpenAIModelPortAdapter::classifyError(const QByteArray& body, const HttpResponse& response) const
{
    if (auto outdated = CloudAdapterError::fromHTTPStatus(response.status, body))
        return outdated;
    const int status = response.status;
    if (isSuccess(status))
        return std::nullopt;
    using Kind = CloudAdapterError::Kind;
    // The body is parsed again only for the statuses that need the code, 403 and 429. A missing
    // code equals none of the strings compared.
    const auto code = [&] {
        const auto detail = CloudAdapterError::providerDetail(body);
        return detail ? detail->code : std::nullopt;
    };
    switch (status) {
    case 401: return CloudAdapterError(Kind::invalidKey);
    case 402: return CloudAdapterError(Kind::billing);
    case 403:
        // A region block says nothing about the key, so it isn't reported as an invalid one.
        return CloudAdapterError(code() == QLatin1String("unsupported_country_region_territory") ? Kind::unexpectedStatus
                                                                                                 : Kind::invalidKey);
    case 404: return CloudAdapterError(Kind::modelNotFound);
    case 429:
        // An exhausted quota also arrives as 429, but waiting doesn't cure it, so it becomes a
        // billing error. Other 429s carry a wait worked out from the response, which needs
        // m_config.clock to be set.
        if (code() == QLatin1String("insufficient_quota"))
            return CloudAdapterError(Kind::billing);
        return CloudAdapterError::rateLimited(retryAfterWait(response, m_config.clock->now()));
    default: return CloudAdapterError(Kind::unexpectedStatus);
    }
}

QString OpenAIModelPortAdapter::evaluateReply(const QByteArray& body, const HttpResponse& response) const
{
    // The bytes are kept in a local because the log calls take a raw pointer into them.
    const QByteArray label = providerLabel().toUtf8();
    if (auto error = classifyError(body, response)) {
        qCCritical(lcOpenAIAdapter, "%s HTTP status %d: %s", label.constData(), response.status, error->what());
        throw *error;
    }
    const auto text = chat_completion::replyText(body);
    if (const QString* reply = std::get_if<QString>(&text))
        return *reply;
    using Kind = CloudAdapterError::Kind;
    switch (std::get<chat_completion::Outcome>(text)) {
    case chat_completion::Outcome::declined:
        qCCritical(lcOpenAIAdapter, "%s declined the check", label.constData());
        throw CloudAdapterError(Kind::declined);
    // A cut-off reply is an error here; its partial text is not handed on.
    case chat_completion::Outcome::tokenLimit:
        qCCritical(lcOpenAIAdapter, "%s's reply stopped at the token limit", label.constData());
        throw CloudAdapterError(Kind::malformedResponse);
    case chat_completion::Outcome::unreadable: throw CloudAdapterError(Kind::malformedResponse);
    case chat_completion::Outcome::errorBody:
        qCCritical(lcOpenAIAdapter, "%s answered 200 with an error", label.constData());
        throw CloudAdapterError(Kind::unexpectedStatus);
    }
    throw CloudAdapterError(Kind::malformedResponse);
}

std::pair<QString, bool> OpenAIModelPortAdapter::firstAsk() const
{
    if (isOpenAI())
        return {maxTokens, false};
    return {m_config.tokenFields->taken(m_endpoint).value_or(maxTokens), !m_config.tokenFields->thinkingRefused(m_endpoint)};
}

QCoro::Task<std::pair<QByteArray, HttpResponse>> OpenAIModelPortAdapter::perform(HttpRequest request, std::stop_token token)
{
    return performRequest(m_config.transport, std::move(request), token, lcOpenAIAdapter, providerLabel().toUtf8());
}

// The prompt and token are taken by value so that they live in the coroutine across each co_await.
QCoro::Task<QString> OpenAIModelPortAdapter::complete(ModelPrompt prompt, std::stop_token token)
{
    // Runs before the first request; a failure thrown here ends the call with nothing sent.
    // Retries go to the same endpoint and don't repeat it.
    if (m_config.validateDestination)
        co_await m_config.validateDestination(m_endpoint);
    auto [field, thinking] = firstAsk();
    auto [body, response] = co_await perform(makeRequest(prompt, field, thinking), token);
    if (!isOpenAI()) {
        bool askedAgain = false;
        // The loop ends because the token field only moves forward and thinking only goes from
        // true to false. Starting at max_tokens with thinking true, there are at most three
        // repeats, so four requests.
        for (;;) {
            if (response.status == 400) {
                if (const std::optional<QString> next = refusesTokenField(field, body)) {
                    const QByteArray nextName = next->isEmpty() ? QByteArray("no limit") : next->toUtf8();
                    qCInfo(lcOpenAIAdapter, "Custom provider refused %s: asking again with %s", qUtf8Printable(field),
                           nextName.constData());
                    field = *next;
                    askedAgain = true;
                    std::tie(body, response) = co_await perform(makeRequest(prompt, field, thinking), token);
                    continue;
                }
            }
            // Checked after the token field, so a 400 that names the token field is dealt with
            // first and keeps the thinking field for the next try.
            if (thinking && refusesThinking(response, body)) {
                qCInfo(lcOpenAIAdapter, "Custom provider refused thinking: asking again without it");
                thinking = false;
                askedAgain = true;
                std::tie(body, response) = co_await perform(makeRequest(prompt, field, thinking), token);
                continue;
            }
            break;
        }
        // Only a success after a changed request teaches anything. A failed last try may have
        // other causes and must not be remembered.
        if (askedAgain && isSuccess(response.status)) {
            m_config.tokenFields->setTaken(m_endpoint, field);
            if (!thinking)
                m_config.tokenFields->refuseThinking(m_endpoint);
        }
    }
    co_return evaluateReply(body, response);
}

// The text returned is the whole reply, whether it came in pieces or at once.
QCoro::Task<QString> OpenAIModelPortAdapter::stream(ModelPrompt prompt, OnDelta onDelta, std::stop_token token)
{
    if (!m_config.streamTransport)
        co_return co_await deliverWhole(complete(prompt, token), onDelta);
    if (m_config.validateDestination)
        co_await m_config.validateDestination(m_endpoint);
    auto [field, thinking] = firstAsk();
    StreamingOutcome reply =
        co_await sendStreaming(*m_config.streamTransport, streamingRequest(makeRequest(prompt, field, thinking)), onDelta, token,
                               lcOpenAIAdapter, providerLabel().toUtf8());
    if (reply.streamedText)
        co_return *reply.streamedText;
    const QByteArray& body = reply.body;
    const HttpResponse& response = reply.response;
    QString text;
    // complete starts over from firstAsk, so the refused request is sent once more before the
    // changed one. What it learns lets the next stream start with accepted fields.
    if (!isOpenAI()
        && ((response.status == 400 && refusesTokenField(field, body)) || (thinking && refusesThinking(response, body))))
        text = co_await complete(prompt, token);
    else
        text = evaluateReply(body, response);
    // Nothing was streamed on this path, so the observer gets the whole text as a single delta.
    co_await onDelta(text);
    co_return text;
}

QCoro::Task<SuggestionResponse> OpenAIModelPortAdapter::suggestions(SuggestionRequest request, CheckObservers observers,
                                                                    std::stop_token token)
{
    // Without a prompt there is nothing to ask: the response is empty and no request is made.
    const std::optional<ModelPrompt> prompt = checkPrompt(request, observers);
    if (!prompt)
        co_return SuggestionResponse{};
    co_return co_await promptCheck(*this, std::move(request), *prompt, m_config.providerID + u':' + m_config.model,
                                   std::move(observers), token);
}
