/*
 * Sends one translation request and turns the answer, streamed or whole, into a TranslationResult.
 * The translate function supplies a request builder and two readers to a HostedExchange, which
 * runs them under the rules set here for resends and refusals. In a stream each variation is
 * passed on at once and also collected, and only a "done" event completes the result. Credits are
 * reported after an answer has been accepted, so a failed one reports none from here. Refusals
 * before an answer and errors inside a stream are both expressed as TranslateError.
 */
#include "cloud/hosted/translate_client.h"

#include "cloud/cloud_error_log_text.h"
#include "cloud/hosted/hosted_exchange.h"
#include "cloud/net/event_stream.h"
#include "common/logging.h"

PARLAVENT_LOGGER(lcTranslateClient, "TranslateClient")

namespace TranslateClient {

namespace {

std::optional<QString> nonEmpty(std::optional<QString> text)
{
    // An empty receipt is treated the same as a missing one.
    return text && !text->isEmpty() ? text : std::nullopt;
}

QCoro::Task<TranslationResult> readStream(const HttpResponse& response, LineStream lines, const OnArrival& onArrival,
                                          const CreditsReport::Sink& credits, std::stop_token token)
{
    ServerSentEventAccumulator accumulator;
    std::vector<QString> arrived;
    std::exception_ptr failure;
    try {
        for (auto it = co_await lines.begin(); it != lines.end(); co_await ++it) {
            const std::optional<ServerSentEvent> event = accumulator.accumulateServerSentEvent(*it);
            if (!event)
                continue;
            // A payload that is no JSON object leaves this empty; the branches below then read
            // from a null value, which fails to decode.
            const std::optional<Json> data = jsonObjectOf(event->payload);
            if (event->name == QLatin1String("translation")) {
                // A variation that does not decode is skipped and the stream goes on, so one bad
                // event does not lose the others.
                try {
                    const QString text = json::required<QString>(data.value_or(Json()), "text");
                    arrived.push_back(text);
                    if (onArrival)
                        onArrival(text);
                } catch (const JsonDecodeError&) {
                }
            } else if (event->name == QLatin1String("done")) {
                TranslationResult result;
                try {
                    // "source" must be read first. It goes through value_or and throws when there
                    // was no object, so the two reads of *data below are reached only when data
                    // holds a value.
                    result.source = json::required<QString>(data.value_or(Json()), "source");
                    result.target = json::required<QString>(*data, "target");
                    result.receipt = nonEmpty(json::optional<QString>(*data, "receipt"));
                } catch (const JsonDecodeError&) {
                    throw TranslateError(TranslateError::Case::failed);
                }
                // A "done" with no variation before it is a failure, even if its languages are
                // readable.
                if (arrived.empty())
                    throw TranslateError(TranslateError::Case::failed);
                CreditsReport::read(event->payload, credits);
                result.translations = std::move(arrived);
                result.requestID = requestIDHeader(response);
                co_return result;
            } else if (event->name == QLatin1String("error")) {
                const std::optional<Refusal> refusal = HostedRefusal::decode(event->payload);
                qCInfo(lcTranslateClient, "Translate broke off after %ld: %s", long(arrived.size()),
                       HostedRefusal::logCode(refusal).constData());
                // The special answer is given only while nothing has arrived and the target is
                // named. After even one variation the same code is a plain failure, since the
                // caller has already been handed text.
                if (arrived.empty() && refusal && refusal->error == QLatin1String("already_in_target") && refusal->target)
                    throw TranslateError::alreadyInTarget(*refusal->target);
                throw TranslateError(TranslateError::Case::failed);
            }
        }
    } catch (const TranslateError&) {
        // These errors were decided inside the loop and leave unchanged. Anything else is kept in
        // failure and judged after the loop.
        throw;
    } catch (...) {
        failure = std::current_exception();
    }
    // Getting here without a failure means the lines ran out before "done". A requested stop
    // explains that and counts as network; otherwise the answer is incomplete and fails, even with
    // variations collected.
    if (!failure) {
        if (token.stop_requested())
            throw TranslateError(TranslateError::Case::network);
        qCCritical(lcTranslateClient, "Translate stream ended without done after %ld", long(arrived.size()));
        throw TranslateError(TranslateError::Case::failed);
    }
    if (CloudAdapterError::isCancellation(failure, token))
        throw TranslateError(TranslateError::Case::network);
    qCCritical(lcTranslateClient, "Translate stream failed: %s", qUtf8Printable(cloudErrorLogText(failure)));
    // What had arrived decides the kind: a connection lost after 0 variations is network, after 2
    // it is failed.
    throw TranslateError(arrived.empty() ? TranslateError::Case::network : TranslateError::Case::failed);
}

const QString endpointPath = QStringLiteral("translate");

std::exception_ptr translateError(TranslateError::Case kind)
{
    return std::make_exception_ptr(TranslateError(kind));
}

// A used key is renewed once; only 401 refuses the token.
HostedExchange::Rules exchangeRules()
{
    // Both the stream and the whole reply share these rules. The busy handler drops the wait it is
    // given, so the caller learns that the service is busy but not for how long.
    return HostedExchange::Rules{.client = "Translate",
                                 .category = lcTranslateClient,
                                 .accepts = HostedExchange::isSuccess,
                                 .renews = HostedResends::usedKey,
                                 .wholeSecondWaits = false,
                                 .refusals = HostedExchange::Refusals::feature,
                                 .invalidKeyStatuses = {401},
                                 .network = [] { return translateError(TranslateError::Case::network); },
                                 .busy = [](std::chrono::milliseconds) { return translateError(TranslateError::Case::busy); },
                                 .refused =
                                     [](const HostedExchange::Refused& refused) {
                                         return std::make_exception_ptr(refusalError(refused.response.status, refused.refusal));
                                     },
                                 .send = {},
                                 .cancelledLine = nullptr};
}

}  // namespace

TranslateError refusalError(int status, const std::optional<Refusal>& refusal)
{
    // A missing refusal gives an empty code, which matches none of the names below. That is why
    // refusal can be dereferenced after a match without another test.
    const QString code = refusal ? refusal->error : QString();
    switch (status) {
    case 400:
        if (code == QLatin1String("your_language_needed"))
            return TranslateError(TranslateError::Case::yourLanguageNeeded);
        if (code == QLatin1String("nothing_to_translate"))
            return TranslateError(TranslateError::Case::nothingToTranslate);
        if (code == QLatin1String("text_too_long"))
            return TranslateError::tooLong(refusal->limit);
        return TranslateError(TranslateError::Case::failed);
    // A 402 means exhausted credits even without a readable body; the details are then default
    // values.
    case 402: return TranslateError::creditsExhausted(refusal ? refusal->creditsSpent() : CreditsSpent{});
    case 422:
        // Without a target there is nothing to name in the error, so the code alone is only a
        // failure.
        if (code == QLatin1String("already_in_target") && refusal->target)
            return TranslateError::alreadyInTarget(*refusal->target);
        return TranslateError(TranslateError::Case::failed);
    case 429: return TranslateError(TranslateError::Case::rateLimited);
    default: return TranslateError(TranslateError::Case::failed);
    }
}

TranslationResult readReply(const QByteArray& body, const HttpResponse& response, const CreditsReport::Sink& credits)
{
    const std::optional<Json> reply = jsonObjectOf(body);
    if (!reply)
        throw TranslateError(TranslateError::Case::failed);
    TranslationResult result;
    try {
        result.source = json::required<QString>(*reply, "source");
        result.target = json::required<QString>(*reply, "target");
        // A missing list is allowed because an answer may hold only an explanation, but a list of
        // the wrong type throws and fails the reply.
        result.translations = json::optional<std::vector<QString>>(*reply, "translations").value_or(std::vector<QString>());
        result.receipt = nonEmpty(json::optional<QString>(*reply, "receipt"));
    } catch (const JsonDecodeError&) {
        throw TranslateError(TranslateError::Case::failed);
    }
    // An explanation that does not decode is left out; it never fails the answer.
    if (const auto explanation = reply->find("explanation"); explanation != reply->end()) {
        try {
            result.explanation = explanation->get<Explanation>();
        } catch (const std::exception&) {
        }
    }
    // Either part is enough. This test follows the explanation's decoding, so a broken explanation
    // with no translations fails here.
    if (result.translations.empty() && !result.explanation)
        throw TranslateError(TranslateError::Case::failed);
    CreditsReport::read(body, credits);
    result.requestID = requestIDHeader(response);
    return result;
}

QCoro::Task<TranslationResult> translate(TranslationRequest request, QUuid key, OnArrival onArrival, HostedCall call,
                                         std::stop_token token)
{
    const QUrl endpoint = call.endpoint(endpointPath);
    // Serialized once, so each attempt sends the same bytes and differs only in the key it is
    // given.
    const QByteArray body = json::serialize(Json(request));
    HostedExchange exchange(call, exchangeRules());
    // This and the two readers below capture parameters and locals by reference. That holds
    // because the exchange is awaited here, keeping the coroutine's frame alive until it finishes;
    // they must not be stored beyond that.
    HostedExchange::Request attempt = [&](const QUuid& attemptKey) {
        return hosted_request::make(endpoint, QStringLiteral("POST"), call.token, attemptKey, body);
    };
    auto stream = [&](const HttpResponse& response, LineStream lines) {
        return readStream(response, std::move(lines), onArrival, call.credits, token);
    };
    auto whole = [&](const HttpResponse& response, const QByteArray& replyBody) {
        return readReply(replyBody, response, call.credits);
    };
    co_return co_await exchange.read<TranslationResult>(endpoint, attempt, key, token, stream, whole);
}

}  // namespace TranslateClient
