/*
 * Builds the streaming form of a request and folds the events that answer it into one text. The
 * reader gathers lines into payloads and passes JSON objects that are neither errors nor the end
 * marker through readEvent, which yields a text piece and the finish reason to carry into the next
 * event. Pieces go to the callback as they arrive; checkFinishReason judges the reply only after
 * the loop, so it can still fail once its pieces were delivered.
 */
#include "cloud/providers/provider_stream.h"

#include "cloud/net/cloud_adapter_error.h"
#include "cloud/net/event_stream.h"
#include "common/json.h"

namespace {

const QString refusalReason = QStringLiteral("refusal");

// A member that is absent, null or of another type gives nullopt, so a chunk with "finish_reason":
// null leaves the recorded reason alone.
std::optional<QString> stringMember(const Json& object, const char* key)
{
    const auto found = object.find(key);
    if (found == object.end() || !found->is_string())
        return std::nullopt;
    return QString::fromStdString(found->get<std::string>());
}

// The pieces of one event: the text it adds and the finish reason it leaves recorded.
struct EventReading {
    std::optional<QString> piece;
    std::optional<QString> reason;
};

// Starts from the recorded reason, so an event without one of its own keeps it: "length" followed
// by a chunk with empty "choices" stays "length".
EventReading readEvent(const Json& object, const std::optional<QString>& recorded)
{
    EventReading reading{std::nullopt, recorded};
    const Json* delta = nullptr;
    const auto choices = object.find("choices");
    if (choices != object.end() && choices->is_array() && !choices->empty() && choices->front().is_object()) {
        const Json& choice = choices->front();
        if (auto finish = stringMember(choice, "finish_reason"))
            reading.reason = finish;
        const auto choiceDelta = choice.find("delta");
        if (choiceDelta != choice.end() && choiceDelta->is_object()) {
            delta = &*choiceDelta;
            const auto refusal = stringMember(*delta, "refusal");
            if (refusal && !refusal->isEmpty())
                reading.reason = refusalReason;
        }
    } else {
        const auto ownDelta = object.find("delta");
        if (ownDelta != object.end() && ownDelta->is_object()) {
            delta = &*ownDelta;
            if (auto stop = stringMember(*delta, "stop_reason"))
                reading.reason = stop;
        }
    }
    // A refusal stays a refusal: a later finish reason ("stop") must not turn it into an answer.
    if (recorded == refusalReason)
        reading.reason = refusalReason;
    // A delta that names its type is answer text only when it is a text delta: compatible servers
    // also stream other kinds (reasoning, summaries) whose "content" is no part of the answer.
    const auto deltaType = delta ? stringMember(*delta, "type") : std::nullopt;
    if (deltaType && *deltaType != QLatin1String("text_delta") && *deltaType != QLatin1String("text"))
        delta = nullptr;
    if (delta) {
        const auto content = delta->find("content");
        // "content" is taken ahead of "text" even when it is null or empty, and the event then
        // adds no piece.
        const auto piece = content != delta->end() ? content : delta->find("text");
        if (piece != delta->end() && piece->is_string() && !piece->get_ref<const std::string&>().empty())
            reading.piece = QString::fromStdString(piece->get<std::string>());
    }
    return reading;
}

}  // namespace

HttpRequest streamingRequest(HttpRequest request)
{
    // A missing body, or one that is not a JSON object, stays as it is; only the header changes
    // then.
    if (request.body) {
        Json body = json::parseOrDiscarded(*request.body);
        if (!body.is_discarded() && body.is_object()) {
            body["stream"] = true;
            request.body = json::serialize(body);
        }
    }
    request.headers.set(QStringLiteral("Accept"), QStringLiteral("text/event-stream"));
    return request;
}

// An absent reason equals none of these names, so the text is returned.
QString checkFinishReason(QString text, const std::optional<QString>& reason)
{
    if (reason == QLatin1String("refusal") || reason == QLatin1String("content_filter"))
        throw CloudAdapterError(CloudAdapterError::Kind::declined);
    if (reason == QLatin1String("length") || reason == QLatin1String("max_tokens"))
        throw CloudAdapterError(CloudAdapterError::Kind::malformedResponse);
    return text;
}

QCoro::Task<QString> readProviderEventStream(LineStream lines, OnDelta onDelta, std::stop_token token)
{
    ServerSentEventAccumulator accumulator;
    QString text;
    std::optional<QString> reason;
    auto iterator = lines.end();
    bool finished = false;
    try {
        iterator = co_await lines.begin();
    } catch (const CloudAdapterError&) {
        throw;
    } catch (...) {
        throw CloudAdapterError::network();
    }
    while (iterator != lines.end()) {
        const QByteArray line = (*iterator).toUtf8();
        std::optional<QByteArray> payload;
        // The payload is copied because it is used after the callback returns: onDelta has to be
        // awaited in the coroutine itself, not in this plain lambda.
        accumulator.accumulate(line, [&](QByteArrayView, QByteArrayView data) { payload = data.toByteArray(); });
        if (payload) {
            if (*payload == "[DONE]") {
                finished = true;
                break;
            }
            const Json object = json::parseOrDiscarded(*payload);
            if (!object.is_discarded() && object.is_object()) {
                const auto type = stringMember(object, "type");
                if (object.contains("error") || type == QLatin1String("error"))
                    throw CloudAdapterError(CloudAdapterError::Kind::unexpectedStatus);
                if (type == QLatin1String("message_stop")) {
                    finished = true;
                    break;
                }
                EventReading reading = readEvent(object, reason);
                reason = reading.reason;
                if (reading.piece) {
                    text += *reading.piece;
                    co_await onDelta(*reading.piece);
                }
            }
        }
        // Only failures of the line stream become network errors here; whatever onDelta throws
        // above leaves unchanged.
        try {
            co_await ++iterator;
        } catch (const CloudAdapterError&) {
            throw;
        } catch (...) {
            throw CloudAdapterError::network();
        }
    }
    // An end marker is enough on its own. Without one, the reply counts as complete only if a
    // finish reason was recorded and no stop was requested: lines that end after "stop" give the
    // text, lines that end before any reason give a network error.
    if (!finished && (token.stop_requested() || !reason))
        throw CloudAdapterError::network();
    co_return checkFinishReason(std::move(text), reason);
}
