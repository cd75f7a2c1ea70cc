/*
 * Turns a check or rewrite into one POST to the hosted service and the reply into suggestions. The
 * request is planned and measured locally first, so text with nothing to check returns, and
 * oversized text throws, before the endpoint is vetted. The body is serialized once and reused by
 * each attempt of the exchange; only the idempotency key can differ between attempts. An accepted
 * reply is read line by line when a suggestion observer is present and the service answered with
 * an event stream, and otherwise as one JSON object. Both readers report credits to the call's
 * sink and take the request ID from the reply's head.
 */
#include "cloud/hosted/hosted_check_adapter.h"

#include "cloud/cloud_error_log_text.h"
#include "cloud/hosted/hosted_exchange.h"
#include "cloud/net/suggestion_feed.h"
#include "common/icu_text.h"
#include "common/json.h"
#include "common/logging.h"
#include "model/check_targets.h"
#include "model/detection_request_payload.h"

PARLAVENT_LOGGER(lcHostedCheck, "HostedCheckAdapter")

namespace {

const QString hostedModel = QStringLiteral("parlavent");

// One chunk of the relayed reply: its error, the first choice's finish reason and text piece.
struct StreamChunk {
    std::optional<QString> error;
    std::optional<QString> finishReason;
    std::optional<QString> content;
};

// Separates a payload that cannot be used (none, which the reader skips) from a usable one that
// carries no text (a chunk with empty fields). Missing, null or empty "choices" is the second
// case, so a payload with nothing but an "error" still comes back with its error set and can end
// the stream.
std::optional<StreamChunk> decodeChunk(QByteArrayView payload)
{
    const Json object = json::parseOrDiscarded(payload);
    if (!object.is_object())
        return std::nullopt;
    try {
        StreamChunk chunk;
        chunk.error = json::optional<QString>(object, "error");
        const auto choices = object.find("choices");
        if (choices == object.end() || choices->is_null())
            return chunk;
        if (!choices->is_array())
            return std::nullopt;
        if (choices->empty())
            return chunk;
        const Json& first = choices->front();
        if (!first.is_object())
            return std::nullopt;
        chunk.finishReason = json::optional<QString>(first, "finish_reason");
        const auto delta = first.find("delta");
        if (delta != first.end() && !delta->is_null())
            chunk.content = json::optional<QString>(*delta, "content");
        return chunk;
    } catch (const JsonDecodeError&) {
        // One field that fails to decode drops the whole chunk, including fields already read from
        // it.
        return std::nullopt;
    }
}

void logBrokeOff(std::size_t collected, const std::optional<QString>& finishReason)
{
    qCCritical(lcHostedCheck, "Check stream broke off after %ld suggestion(s), finish %s", long(collected),
               qUtf8Printable(finishReason.value_or(QStringLiteral("none"))));
}

}  // namespace

// Rebuilds the same CheckTargets plan that suggestions() uses for its emptiness test, so the scope
// and mode must be derived alike in both places. Optional keys are left out rather than sent as
// false or empty.
Json HostedCheckAdapter::body(const SuggestionRequest& request, bool asksTone, bool streams)
{
    const SuggestionSteeringContext& steering = request.steering;
    const bool whole = steering.replacementScope() == ReplacementScope::wholeSelection;
    const bool rewrite = steering.mode() == SuggestionMode::rewrite;
    const CheckTargets plan(request.text, whole, rewrite);
    Json body = Json::object();
    // Only a whole-selection request without items sends the first target's text. With items, in
    // sentence scope, or when the plan has no target, the request text goes out unchanged.
    body["text"] = (!plan.items && whole && !plan.targets.empty()) ? plan.targets.front().text : request.text;
    body["scope"] = whole ? "whole" : "sentence";
    body["variations"] = steering.variationCount();
    body["context"] = json::rawValue(steering.domainProfile());
    body["markdown"] = steering.isMarkdown();
    // A rewrite carries neither key, so asksTone has no effect on it.
    if (!rewrite) {
        body["source"] = "manual";
        if (asksTone)
            body["tone"] = true;
    }
    if (const QString instructions = clipInstructions(steering.customInstructions()); !instructions.isEmpty())
        body["instructions"] = instructions;
    if (plan.items) {
        Json items = Json::array();
        for (const CheckTargets::Item& item : *plan.items) {
            Json entry{{"id", item.id}, {"kind", item.kind}, {"text", item.text}};
            if (item.column)
                entry["column"] = *item.column;
            items.push_back(std::move(entry));
        }
        body["items"] = std::move(items);
    }
    if (streams)
        body["stream"] = true;
    return body;
}

// Parameters are taken by value so that the coroutine frame keeps them alive across each
// suspension; the attempt builder and readPlain borrow from this frame.
QCoro::Task<SuggestionResponse> HostedCheckAdapter::suggestions(SuggestionRequest request, CheckObservers observers,
                                                                std::stop_token token)
{
    const SuggestionSteeringContext& steering = request.steering;
    const bool rewrite = steering.mode() == SuggestionMode::rewrite;
    const CheckTargets plan(request.text, steering.replacementScope() == ReplacementScope::wholeSelection, rewrite);
    // Blank text, or a plan whose item list exists but is empty, counts as a successful check
    // without suggestions. A plan with no item list at all goes on to be sent.
    if (icu_text::trimmed(request.text).isEmpty() || (plan.items && plan.items->empty()))
        co_return SuggestionResponse{};

    // The prompt is built here only to be measured: the limit applies to its system and user parts
    // together, while the posted body carries the separate request fields.
    const DetectionRequestPayload::Prompt prompt = DetectionRequestPayload::prompt(request, false);
    const qsizetype size = prompt.system.size() + prompt.user.size();
    if (size > sizeLimit)
        throw CloudAdapterError(CloudAdapterError::Kind::requestTooLong);
    // When the tone paragraph would not fit, the tone is given up and the check still goes out. A
    // size of 30925 plus 1075 is exactly 32000, so tone may be asked; at 30926 it is not.
    const bool asksTone =
        observers.hasToneObserver() && request.wantsToneReading(true) && size + toneParagraphLength <= sizeLimit;

    const QUrl endpoint = m_call.endpoint(rewrite ? QStringLiteral("rewrite") : QStringLiteral("check"));
    // The exchange's run() does not vet the address, so this must come before it; a refused
    // endpoint throws from here and nothing is sent.
    co_await m_call.validate(endpoint);
    // Serialized outside the attempt builder so that a resend under the same key carries identical
    // bytes.
    const QByteArray bytes = json::serialize(body(request, asksTone, observers.hasSuggestionObserver()));

    // A local copy: the exchange may replace it, and the replacement is not written back to
    // m_checkKey.
    QUuid key = m_checkKey.value_or(QUuid::createUuid());
    // A used key is renewed once; the refusals that end the check are the status table's.
    HostedExchange::Rules rules;
    rules.client = "Check";
    rules.category = lcHostedCheck;
    rules.renews = HostedResends::usedKey;
    rules.cancelledLine = "Check cancelled";
    HostedExchange exchange(m_call, std::move(rules));
    HostedExchange::Request attempt = [&](const QUuid& attemptKey) {
        return hosted_request::make(endpoint, QStringLiteral("POST"), m_call.token, attemptKey, bytes);
    };
    HostedReply reply = co_await exchange.run(attempt, key, token);
    // These rules set no sender of their own, so the exchange's default one fills `lines` and the
    // optional holds a value in both branches. A reply with another content type takes the plain
    // road even when a stream was asked for.
    if (observers.hasSuggestionObserver() && hosted_request::isEventStream(reply.response))
        co_return co_await readStream(reply.response, std::move(*reply.lines), request, observers, m_call.credits, token);
    co_return co_await readPlain(reply.response, std::move(*reply.lines), request, observers);
}

// Borrows its reference parameters from suggestions(), which awaits it at once; it must not be
// started and left to outlive that frame.
QCoro::Task<SuggestionResponse> HostedCheckAdapter::readPlain(const HttpResponse& response, LineStream lines,
                                                              const SuggestionRequest& request, const CheckObservers& observers)
{
    const QByteArray body = co_await collectLineStream(std::move(lines));
    const Json reply = json::parseOrDiscarded(body);
    QString content;
    try {
        content = json::required<QString>(reply, "content");
    } catch (const JsonDecodeError&) {
        throw CloudAdapterError(CloudAdapterError::Kind::malformedResponse);
    }
    // Comes after "content" has decoded, so a malformed reply reports no credits.
    CreditsReport::read(body, m_call.credits);
    SuggestionOutputParser::ParseReport report = SuggestionOutputParser::suggestions(content, request, hostedModel);
    co_await ToneReading::deliver(report.tone, observers);
    co_return SuggestionResponse{.suggestions = std::move(report.suggestions),
                                 .requestID = requestIDHeader(response),
                                 .leftOutCount = report.leftOutCount,
                                 .answer = std::nullopt};
}

// An "event:" line names the event until a blank line ends it, each "data:" line is a payload of
// its own, and other lines are skipped. Reading stops at the done event, an error chunk, the end
// of the lines or an exception. Cancellation is then weighed first, completeness second, and last
// which error an incomplete stream becomes.
QCoro::Task<SuggestionResponse> HostedCheckAdapter::readStream(HttpResponse response, LineStream lines, SuggestionRequest request,
                                                               CheckObservers observers, CreditsReport::Sink credits,
                                                               std::stop_token token)
{
    auto state = std::make_shared<SuggestionFeedState>(request, hostedModel, observers);
    std::optional<QString> eventName;
    std::optional<QString> finishReason;
    bool done = false;
    // Kept beyond the loop because both the completeness test and the choice of the final error
    // depend on it.
    std::exception_ptr failure;
    try {
        for (auto it = co_await lines.begin(); it != lines.end(); co_await ++it) {
            const QString& line = *it;
            if (line.isEmpty()) {
                // Without this reset a name would carry over and be applied to the data of the
                // next, unnamed event.
                eventName.reset();
                continue;
            }
            if (line.startsWith(QLatin1String("event:"))) {
                // Six characters are the length of "event:"; with the trimming, "event: done"
                // gives "done".
                eventName = trimmedSpacesAndTabs(QStringView(line).sliced(6)).toString();
                continue;
            }
            if (!line.startsWith(QLatin1String("data:")))
                continue;
            const QByteArray payload = trimmedSpacesAndTabs(QStringView(line).sliced(5)).toUtf8();
            // An empty optional equals no string, so data without an event name falls through to
            // chunk decoding. The done payload is read for credits, not for text.
            if (eventName == QLatin1String("done")) {
                CreditsReport::read(payload, credits);
                done = true;
                break;
            }
            const std::optional<StreamChunk> chunk = decodeChunk(payload);
            if (!chunk)
                continue;
            // Leaves `done` false, so unless the check was cancelled it ends as unexpectedStatus,
            // even if suggestions were already delivered.
            if (chunk->error)
                break;
            // Later chunks without a reason must not erase one already seen.
            if (chunk->finishReason)
                finishReason = chunk->finishReason;
            if (chunk->content)
                co_await feedStreamedSuggestionText(state, *chunk->content, FeedGroups::perElement);
        }
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        if (CloudAdapterError::isCancellation(failure, token))
            qCDebug(lcHostedCheck, "Check cancelled");
        else
            qCCritical(lcHostedCheck, "Check stream failed: %s", qUtf8Printable(cloudErrorLogText(failure)));
    }
    // Tested before completeness, so a cancelled check throws even when its stream had reached the
    // done event.
    if (token.stop_requested())
        throw CloudAdapterError::network();
    SuggestionOutputParser::logDropped(streamedReport(*state));
    // The done event alone is not enough: the splitter must have closed, and the reason must not
    // be "length" (output cut at its limit) or "content_filter". A missing reason passes, because
    // an empty optional differs from both strings.
    const bool complete = !failure && done && state->splitter.closed() && finishReason != QLatin1String("length")
        && finishReason != QLatin1String("content_filter");
    if (complete) {
        // Awaited before delivered() is read, so the response is taken from the finished delivery.
        co_await state->delivery.finish(state->reader.tone);
        co_return SuggestionResponse{.suggestions = state->delivery.delivered(),
                                     .requestID = requestIDHeader(response),
                                     .leftOutCount = state->reader.leftOutCount,
                                     .answer = std::nullopt};
    }
    logBrokeOff(state->delivery.delivered().size(), finishReason);
    // Only a stream that reached done with nothing delivered gets a more specific error. For
    // example, done with reason "length" is malformedResponse when no suggestion was delivered,
    // but unexpectedStatus after two were.
    if (!failure && done && !state->delivery.hasDelivered())
        throw CloudAdapterError(finishReason == QLatin1String("content_filter") ? CloudAdapterError::Kind::declined
                                                                                : CloudAdapterError::Kind::malformedResponse);
    throw CloudAdapterError(CloudAdapterError::Kind::unexpectedStatus);
}
