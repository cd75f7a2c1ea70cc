/*
 * Sends one ask to the hosted service and reads the answer either as a stream of events or as one
 * JSON body. The request is validated first, then HostedExchange gets the rules, a builder for
 * each attempt and the two readers. Both readers insist on a known kind and a text that is not
 * blank, and pass the credits on only once that holds. Failures of the service or the stream are
 * mapped to AskError here, and events given to the handler along the way are not taken back if the
 * ask fails later.
 */
#include "cloud/hosted/ask_client.h"

#include "cloud/cloud_error_log_text.h"
#include "cloud/hosted/hosted_exchange.h"
#include "cloud/net/event_stream.h"
#include "common/icu_text.h"
#include "common/logging.h"

PARLAVENT_LOGGER(lcAskClient, "AskClient")

namespace AskClient {

namespace {

// The identifier of an answer, kept only when it is the text of a UUID.
std::optional<QString> uuidText(const std::optional<QString>& text)
{
    // A hyphenated UUID has 32 hex digits and 4 hyphens, hence 36. The length test is needed
    // because QUuid also parses the form in braces, and isNull rejects both unparsable text and
    // the all-zero UUID.
    if (!text || text->size() != 36 || QUuid::fromString(*text).isNull())
        return std::nullopt;
    return text;
}

// A payload that is no object and a field that does not decode both give nullopt, just like a
// missing field. The stream reader can so pass over a bad event instead of failing the answer.
std::optional<QString> optionalText(QByteArrayView data, const char* key)
{
    const std::optional<Json> value = jsonObjectOf(data);
    if (!value)
        return std::nullopt;
    try {
        return json::optional<QString>(*value, key);
    } catch (const JsonDecodeError&) {
        return std::nullopt;
    }
}

// Collects the answer while forwarding its pieces, and succeeds only at a "done" event. The
// response, handler and credits sink are held by reference across suspensions, so the caller must
// keep them alive until the task ends.
QCoro::Task<AskAnswer> readStream(const HttpResponse& response, LineStream lines, const OnEvent& onEvent,
                                  const CreditsReport::Sink& credits, std::stop_token token)
{
    ServerSentEventAccumulator accumulator;
    std::optional<AnswerKind> kind;
    QString answer;
    std::exception_ptr failure;
    try {
        for (auto it = co_await lines.begin(); it != lines.end(); co_await ++it) {
            // Lines are gathered until an event is complete; until then there is nothing to act
            // on.
            const std::optional<ServerSentEvent> event = accumulator.accumulateServerSentEvent(*it);
            if (!event)
                continue;
            if (event->name == QLatin1String("kind")) {
                const std::optional<QString> name = optionalText(event->payload, "kind");
                // A kind this client does not know is passed over, leaving an earlier one in
                // place. If no known kind arrives at all, the "done" branch fails the ask.
                if (const auto known = name ? json::fromRawValue<AnswerKind>(*name) : std::nullopt) {
                    kind = known;
                    if (onEvent)
                        onEvent(AskEvent::ofKind(*known));
                }
            } else if (event->name == QLatin1String("delta")) {
                if (const std::optional<QString> text = optionalText(event->payload, "text")) {
                    // Pieces are stored and forwarded untrimmed, since a space at an edge may
                    // separate two words. Pieces " Hi" and " there " reach the handler as they
                    // are, and the final answer is "Hi there".
                    answer += *text;
                    if (onEvent)
                        onEvent(AskEvent::ofDelta(*text));
                }
            } else if (event->name == QLatin1String("done")) {
                const QString trimmed = icu_text::trimmed(answer).toString();
                if (!kind || trimmed.isEmpty())
                    throw AskError(AskError::Case::failed);
                CreditsReport::read(event->payload, credits);
                co_return AskAnswer{.kind = *kind,
                                    .answer = trimmed,
                                    .requestID = requestIDHeader(response),
                                    .id = uuidText(optionalText(event->payload, "id"))};
            } else if (event->name == QLatin1String("error")) {
                const std::optional<Refusal> refusal = HostedRefusal::decode(event->payload);
                qCInfo(lcAskClient, "Ask broke off: %s", HostedRefusal::logCode(refusal).constData());
                throw AskError(refusal && refusal->error == QLatin1String("off_topic") ? AskError::Case::offTopic
                                                                                       : AskError::Case::failed);
            }
        }
    } catch (const AskError&) {
        // An AskError thrown in the loop is already the final verdict. Without this handler the
        // catch-all would take it and it would end as a network error.
        throw;
    } catch (...) {
        failure = std::current_exception();
    }
    // A stream that simply stops has no stored exception, and a cancelled one is expected, so
    // neither is logged as critical.
    if (failure && !CloudAdapterError::isCancellation(failure, token))
        qCCritical(lcAskClient, "Ask stream failed: %s", qUtf8Printable(cloudErrorLogText(failure)));
    // Reached when the transport fails, the call is cancelled or the lines end without "done".
    // Even if a kind and some text have arrived, the partial answer is not returned.
    throw AskError(AskError::Case::network);
}

AskAnswer readWhole(const HttpResponse& response, const QByteArray& body, const CreditsReport::Sink& credits)
{
    const std::optional<Json> reply = jsonObjectOf(body);
    if (!reply)
        throw AskError(AskError::Case::failed);
    std::optional<AnswerKind> kind;
    QString answer;
    std::optional<QString> id;
    try {
        // An "id" that does not decode fails the whole answer here, while the stream reader just
        // drops it. A string that is no UUID is dropped by both.
        id = json::optional<QString>(*reply, "id");
        kind = json::fromRawValue<AnswerKind>(json::required<QString>(*reply, "kind"));
        answer = icu_text::trimmed(json::required<QString>(*reply, "answer")).toString();
    } catch (const JsonDecodeError&) {
        throw AskError(AskError::Case::failed);
    }
    if (!kind || answer.isEmpty())
        throw AskError(AskError::Case::failed);
    CreditsReport::read(body, credits);
    return AskAnswer{.kind = *kind, .answer = answer, .requestID = requestIDHeader(response), .id = uuidText(id)};
}

const QString endpointPath = QStringLiteral("ask");

std::exception_ptr askError(AskError::Case kind)
{
    return std::make_exception_ptr(AskError(kind));
}

// Only a 200 is an answer; the same key throughout; 401 and 403 refuse the token.
HostedExchange::Rules exchangeRules()
{
    return HostedExchange::Rules{.client = "Ask",
                                 .category = lcAskClient,
                                 .accepts = [](const HttpResponse& response) { return response.status == 200; },
                                 .renews = {},
                                 .wholeSecondWaits = true,
                                 .refusals = HostedExchange::Refusals::feature,
                                 .invalidKeyStatuses = {401, 403},
                                 .network = [] { return askError(AskError::Case::network); },
                                 .busy = [](std::chrono::milliseconds) { return askError(AskError::Case::busy); },
                                 .refused =
                                     [](const HostedExchange::Refused& refused) {
                                         // The wait from the response is handed on as whole
                                         // seconds, the cast cutting off any fraction. It matters
                                         // only for a paused ask; the other refusals ignore it.
                                         const std::optional<double> seconds = plainRetryAfterSeconds(refused.response, true);
                                         return std::make_exception_ptr(
                                             refusalError(refused.response.status, refused.refusal,
                                                          seconds ? std::optional(qint64(*seconds)) : std::nullopt));
                                     },
                                 .send = {},
                                 .cancelledLine = nullptr};
}

}  // namespace

HttpRequest request(const AskRequest& ask, const QString& token, const QUuid& key, const QUrl& endpoint)
{
    // Builds the JSON body, leaving out optional fields that are not set instead of sending null.
    Json body{{"stream", true}};
    if (ask.reading)
        body["purpose"] = "read";
    if (!ask.text.isEmpty())
        body["text"] = ask.text;
    // A preset takes the place of the user's own question, so only one of the two is sent. With
    // neither set, the message goes out with empty content.
    if (ask.preset)
        body["preset"] = json::rawValue(*ask.preset);
    else
        body["messages"] = Json::array({Json{{"role", "user"}, {"content", ask.ask.value_or(QString())}}});
    if (ask.language)
        body["language"] = *ask.language;
    if (ask.context)
        body["context"] = *ask.context;
    if (ask.instructions)
        body["instructions"] = *ask.instructions;
    if (ask.conversation)
        body["conversation"] = *ask.conversation;
    if (ask.style)
        body["style"] = json::rawValue(*ask.style);
    return hosted_request::make(endpoint, QStringLiteral("POST"), token, key, json::serialize(body));
}

AskError refusalError(int status, const std::optional<Refusal>& refusal, std::optional<qint64> retryAfterSeconds)
{
    const QString code = refusal ? refusal->error : QString();
    switch (status) {
    case 429:
        // A pause without a stated wait counts as 3600 seconds. With a wait of 120 the error
        // carries 120; any other 429 is plain rate limiting and carries no time.
        return code == QLatin1String("ask_paused") ? AskError::paused(retryAfterSeconds.value_or(3600))
                                                   : AskError(AskError::Case::rateLimited);
    case 422:
        // The two known codes keep their own case; a 422 with another code, or with no readable
        // refusal, is reported as failed.
        if (code == QLatin1String("off_topic"))
            return AskError(AskError::Case::offTopic);
        return AskError(code == QLatin1String("declined") ? AskError::Case::declined : AskError::Case::failed);
    case 402:
        // Only a refusal with its "error" text tells the credits; any other body tells nothing.
        return AskError::creditsExhausted(refusal ? refusal->creditsSpent() : CreditsSpent{});
    default: return AskError(AskError::Case::failed);
    }
}

QCoro::Task<AskAnswer> ask(AskRequest ask, QUuid key, OnEvent onEvent, HostedCall call, std::stop_token token)
{
    // An invalid ask is thrown before the endpoint is built, so no request is made for it.
    if (std::optional<AskError> invalid = ask.validate())
        throw *invalid;
    const QUrl endpoint = call.endpoint(endpointPath);
    HostedExchange exchange(call, exchangeRules());
    // These lambdas capture by reference, which holds because this coroutine's frame stays alive
    // until the read below is done; they must not be kept longer. Each attempt uses the token of
    // this call, so a renewed token needs a new call of `ask`.
    HostedExchange::Request attempt = [&](const QUuid& attemptKey) { return request(ask, call.token, attemptKey, endpoint); };
    auto stream = [&](const HttpResponse& response, LineStream lines) {
        return readStream(response, std::move(lines), onEvent, call.credits, token);
    };
    auto whole = [&](const HttpResponse& response, const QByteArray& body) { return readWhole(response, body, call.credits); };
    co_return co_await exchange.read<AskAnswer>(endpoint, attempt, key, token, stream, whole);
}

}  // namespace AskClient
