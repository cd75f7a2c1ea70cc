/*
 * Holds what hosted requests share: building them, sending them, and judging the replies.
 * HostedResends::decide looks at a refused attempt and says whether to send again, waiting first
 * where needed; hostedStatusError turns a final refusal into the error to throw. Both take the
 * refusal code as an argument, which refusalCode can read from the body. The resend counters live
 * in the HostedResends object, so one object must serve all attempts of a request.
 */
#include "cloud/hosted/hosted_call.h"

#include "cloud/cloud_error_log_text.h"
#include "cloud/net/retry_after.h"
#include "common/json.h"

// Tries three reasons to resend, in order: the request is still being worked on, another one is in
// flight, or the key needs renewing. The first two wait and keep the key, so the service can
// recognise the same request; the third changes `key` through the reference, and the caller must
// use it for the next attempt.
QCoro::Task<HostedResends::Decision> HostedResends::decide(const HttpResponse& response, const QByteArray& body,
                                                           const std::optional<QString>& code, QUuid& key, Clock& clock,
                                                           std::stop_token token)
{
    // At most two such waits: a third "in_progress" falls through to the checks below. The counter
    // rises after the sleep, so a wait that throws on cancellation isn't counted.
    if (response.status == 409 && code == QLatin1String("in_progress") && m_inProgressWaits < 2) {
        co_await clock.sleep(inProgressWait(response, m_wholeSeconds), token);
        ++m_inProgressWaits;
        co_return Decision{Outcome::resend};
    }
    if (const auto delay = inFlightDelay(response, body, clock.now())) {
        // Five resends are allowed; the sixth such reply returns inFlightExhausted with the delay,
        // without sleeping, so the caller can pass the delay on.
        if (m_inFlightResends >= 5)
            co_return Decision{Outcome::inFlightExhausted, *delay};
        co_await clock.sleep(*delay, token);
        ++m_inFlightResends;
        co_return Decision{Outcome::resend};
    }
    if (code && m_renews && m_renews(*code) && m_renewable) {
        // Cleared before the resend so that the key is renewed once at most; a second such code
        // ends as `refused`.
        m_renewable = false;
        key = QUuid::createUuid();
        co_return Decision{Outcome::resend};
    }
    co_return Decision{Outcome::refused};
}

CloudAdapterError hostedStatusError(const HttpResponse& response, const QByteArray& body, const std::optional<QString>& code,
                                    const QDateTime& now, const QLoggingCategory& (*category)(), const char* client)
{
    const int status = response.status;
    // These two checks read the body and so go before the plain status checks: a reply either of
    // them claims is never reported as a bad token or a rate limit.
    if (auto outdated = CloudAdapterError::fromHTTPStatus(status, body))
        return *outdated;
    if (auto spent = CreditsRefusal::decode(status, body))
        return *spent;
    if (status == 401 || status == 403)
        return CloudAdapterError(CloudAdapterError::Kind::invalidKey);
    if (status == 429)
        return CloudAdapterError::rateLimited(retryAfterWait(response, now));
    // Only a 503 with this code counts as busy; any other 503 is logged and becomes
    // unexpectedStatus.
    if (status == 503 && code == QLatin1String("upstream_busy"))
        return CloudAdapterError::busy(retryAfterWait(response, now));
    qCCritical(category, "%s HTTP status %ld", client, long(status));
    return CloudAdapterError(CloudAdapterError::Kind::unexpectedStatus);
}

bool HostedResends::usedKey(const QString& code)
{
    return code == QLatin1String("already_answered") || code == QLatin1String("key_reused");
}

std::optional<HostedRefusal> HostedRefusal::decode(QByteArrayView body)
{
    const std::optional<Json> value = jsonObjectOf(body);
    if (!value)
        return std::nullopt;
    try {
        // Only "error" is required. The other fields stay empty when missing, so {"error": "x"} is
        // a complete refusal.
        return HostedRefusal{.error = json::required<QString>(*value, "error"),
                             .limit = json::optional<qint64>(*value, "limit"),
                             .resetsAt = json::optional<QString>(*value, "resetsAt"),
                             .target = json::optional<QString>(*value, "target"),
                             .tier = json::optional<QString>(*value, "tier")};
    } catch (const JsonDecodeError&) {
        return std::nullopt;
    }
}

QByteArray HostedRefusal::logCode(const std::optional<HostedRefusal>& refusal)
{
    return refusal ? refusal->error.toUtf8() : QByteArray("-");
}

// Looks at "error" alone, so unlike HostedRefusal::decode it still finds the code when other
// fields have an unexpected type.
std::optional<QString> refusalCode(QByteArrayView body)
{
    const std::optional<Json> object = jsonObjectOf(body);
    if (!object)
        return std::nullopt;
    const auto error = object->find("error");
    if (error == object->end() || !error->is_string())
        return std::nullopt;
    return json::fromStd(error->get<std::string>());
}

namespace hosted_request {

QCoro::Task<std::pair<QByteArray, HttpResponse>> fetchData(const HostedCall& call, HttpRequest request, std::stop_token token,
                                                           LogCategory category, const char* client)
{
    std::exception_ptr failure;
    try {
        co_return co_await call.data(std::move(request), token);
    } catch (...) {
        failure = std::current_exception();
    }
    qCCritical(category, "%s transport error: %s", client, qUtf8Printable(cloudErrorLogText(failure)));
    throw CloudAdapterError::network();
}

// Returns nullopt for a failure and for a cancellation alike; the two differ only in the log, so a
// caller that must tell them apart has to check its token. A null cancelledLine keeps
// cancellations out of the log.
QCoro::Task<std::optional<StreamedReply>> send(const StreamTransport& transport, HttpRequest request, std::stop_token token,
                                               LogCategory category, const char* client, const char* cancelledLine)
{
    std::exception_ptr failure;
    try {
        co_return co_await transport(std::move(request), token);
    } catch (...) {
        failure = std::current_exception();
    }
    if (!CloudAdapterError::isCancellation(failure, token))
        qCCritical(category, "%s transport error: %s", client, qUtf8Printable(cloudErrorLogText(failure)));
    else if (cancelledLine)
        qCDebug(category, "%s", cancelledLine);
    co_return std::nullopt;
}

HttpRequest make(const QUrl& url, const QString& method, const std::optional<QString>& token, const std::optional<QUuid>& key,
                 std::optional<QByteArray> jsonBody, double timeoutSeconds)
{
    HttpRequest request(url);
    request.method = method;
    request.timeoutInterval = timeoutSeconds;
    if (jsonBody)
        request.headers.set(QStringLiteral("Content-Type"), QStringLiteral("application/json"));
    if (token)
        request.headers.set(QStringLiteral("Authorization"), QStringLiteral("Bearer ") + *token);
    if (key)
        request.headers.set(QStringLiteral("Idempotency-Key"), keyText(*key));
    for (auto it = clientIdentificationHeaders().cbegin(); it != clientIdentificationHeaders().cend(); ++it)
        request.headers.set(it.key(), it.value());
    // The body is moved only here, after the Content-Type test above has looked at it.
    request.body = std::move(jsonBody);
    return request;
}

QString keyText(const QUuid& key)
{
    // One fixed spelling, lowercase without braces, makes a resend with the same key carry the
    // same header text.
    return key.toString(QUuid::WithoutBraces).toLower();
}

bool isEventStream(const HttpResponse& response)
{
    // Matching the start lets parameters through: "Text/Event-Stream; charset=utf-8" counts as a
    // stream. A missing header becomes an empty string and doesn't.
    return response.status >= 200 && response.status <= 299
        && response.header(u"Content-Type").value_or(QString()).toLower().startsWith(QLatin1String("text/event-stream"));
}

}  // namespace hosted_request
