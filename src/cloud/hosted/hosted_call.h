#pragma once
// What the caller (cloud operations) hands every hosted client for one call: the account token,
// where the hosted API is, the destination check, the transports, the clock of the waits before a
// resend, and the sink of the credits echo. The clients keep nothing between calls.

#include "cloud/net/hosted_endpoint.h"
#include "cloud/net/hosted_reply_signals.h"
#include "cloud/net/provider_destination_validator.h"
#include "cloud/net/redirect_safe_transports.h"
#include "cloud/net/transport_types.h"
#include "common/clock.h"

#include <QLoggingCategory>
#include <QUuid>

#include <functional>
#include <optional>

struct HostedCall {
    QString token;  // the account's access token, sent as the bearer credential
    QUrl baseURL = hostedServiceBaseURL();
    ProviderDestinationValidator destinations = ProviderDestinationValidator::live();
    DataTransport data = [](HttpRequest request, std::stop_token stop) { return redirectSafeData(std::move(request), stop); };
    StreamTransport stream = [](HttpRequest request, std::stop_token stop) {
        return redirectSafeLineStream(std::move(request), stop);
    };
    Clock* clock = nullptr;  // required: the clock of the waits and of Retry-After dates
    CreditsReport::Sink credits;

    QUrl endpoint(const QString& path) const { return hostedEndpoint(baseURL, path); }
    // Vets an endpoint (validateDestinationSystem with this call's validator).
    QCoro::Task<> validate(const QUrl& url) const { return validateDestinationSystem(url, destinations); }
};

// The service's temporary refusals that a client survives within one call: 409 "in_progress"
// (at most 2 waits), the in-flight 429 (at most 5 waits, then busy) and, where the client renews
// keys, "already_answered" or "key_reused" (one fresh key, at once). Waits run on the call's clock.
class HostedResends {
public:
    enum class Outcome { resend, inFlightExhausted, refused };
    struct Decision {
        Outcome outcome = Outcome::refused;
        std::chrono::milliseconds inFlightDelay{0};  // for inFlightExhausted
    };

    // Which refusal codes renew the key (once per call).
    using Renews = std::function<bool(const QString& code)>;
    // "already_answered" and "key_reused".
    static bool usedKey(const QString& code);

    // `wholeSeconds`: the in-progress wait accepts only whole seconds.
    explicit HostedResends(Renews renews, bool wholeSeconds = false) : m_renews(std::move(renews)), m_wholeSeconds(wholeSeconds)
    {
    }

    // After a refusal with the error code `code`: waits when the rules say so, and replaces `key`
    // when it is renewed. A cancelled wait throws Cancelled.
    QCoro::Task<Decision> decide(const HttpResponse& response, const QByteArray& body, const std::optional<QString>& code,
                                 QUuid& key, Clock& clock, std::stop_token token);

private:
    Renews m_renews;
    bool m_renewable = true;
    bool m_wholeSeconds;
    int m_inProgressWaits = 0;
    int m_inFlightResends = 0;
};

// The error of a refusal that the check clients do not survive: the outdated client, used-up
// credits, 401 and 403 (invalidKey), 429 (rateLimited) and 503 "upstream_busy" (busy), both with
// the reply's Retry-After; anything else is unexpectedStatus, logged as "<client> HTTP status …".
CloudAdapterError hostedStatusError(const HttpResponse& response, const QByteArray& body, const std::optional<QString>& code,
                                    const QDateTime& now, const QLoggingCategory& (*category)(), const char* client);

// The body of a refused request (and of an "error" event) of Ask and Translate: "error" (required)
// and the optional "limit", "resetsAt", "target" and "tier". None when it does not decode.
struct HostedRefusal {
    QString error;
    std::optional<qint64> limit;
    std::optional<QString> resetsAt;
    std::optional<QString> target;
    std::optional<QString> tier;

    static std::optional<HostedRefusal> decode(QByteArrayView body);
    // The code for log lines, "-" without a refusal.
    static QByteArray logCode(const std::optional<HostedRefusal>& refusal);
    CreditsSpent creditsSpent() const { return creditsSpentFrom(resetsAt, tier, limit); }
};

// The "error" text of a refusal body, when it has one.
std::optional<QString> refusalCode(QByteArrayView body);

namespace hosted_request {

using LogCategory = const QLoggingCategory& (*)();

// Sends `request` through the call's data transport; a failure is logged as "<client> transport
// error: …" at error level and becomes CloudAdapterError::network.
QCoro::Task<std::pair<QByteArray, HttpResponse>> fetchData(const HostedCall& call, HttpRequest request, std::stop_token token,
                                                           LogCategory category, const char* client);

// Sends one attempt through `transport`. A failure is logged as "<client> transport error: …" at
// error level, or as `cancelledLine` at debug level (when given) for a cancellation, and gives none.
QCoro::Task<std::optional<StreamedReply>> send(const StreamTransport& transport, HttpRequest request, std::stop_token token,
                                               LogCategory category, const char* client, const char* cancelledLine = nullptr);

// A hosted request: the method, the time-out, "Content-Type" for a body, the bearer token when
// one is given, "Idempotency-Key" (lower-case UUID) when a key is given, then the identification
// headers.
HttpRequest make(const QUrl& url, const QString& method, const std::optional<QString>& token,
                 const std::optional<QUuid>& key = std::nullopt, std::optional<QByteArray> jsonBody = std::nullopt,
                 double timeoutSeconds = 90);
// The key as the service expects it: hyphenated, lower case, no braces.
QString keyText(const QUuid& key);
// A 2xx reply whose "Content-Type" begins with "text/event-stream" (in any case).
bool isEventStream(const HttpResponse& response);

}  // namespace hosted_request
