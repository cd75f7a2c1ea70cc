#pragma once
// What the hosted service's replies signal beside their content: the refusal for used-up credits,
// the refusal of a request while another is in flight and the wait it asks for, the wait of an
// "in_progress" refusal, and the echo of today's credits on successful replies. None of the
// readers throws: an unreadable input gives nothing. Dates are read with json::parseIsoDate.

#include "cloud/net/cloud_adapter_error.h"
#include "cloud/net/http_message.h"
#include "common/json.h"
#include "model/account_values.h"

#include <QByteArrayView>
#include <QDateTime>

#include <chrono>
#include <functional>
#include <optional>

// The reply body as a JSON object, or none when it is not JSON or not an object.
std::optional<Json> jsonObjectOf(QByteArrayView body);

namespace CreditsRefusal {
// Status 402: creditsExhausted with what the body reports (all fields absent when the body is
// unreadable or a present field has another type); any other status gives nothing.
std::optional<CloudAdapterError> decode(int status, QByteArrayView body);
}  // namespace CreditsRefusal

// The CreditsSpent of a refusal's texts: the date read as ISO 8601, the paid tier for "paid" and
// "velto", the free tier for any other text, each absent when not given.
CreditsSpent creditsSpentFrom(const std::optional<QString>& resetsAt, const std::optional<QString>& tier,
                              std::optional<qint64> limit);

// The wait before resending after a 429 whose "scope" is "in_flight": the reply's Retry-After
// (1 s when it has none), at most 3 s. Nothing for any other reply.
std::optional<std::chrono::milliseconds> inFlightDelay(const HttpResponse& response, QByteArrayView body, const QDateTime& now);

// "Retry-After" read as a plain number of seconds, untrimmed (`wholeSeconds`: only a sign and
// digits); none when absent, unreadable or not finite.
std::optional<double> plainRetryAfterSeconds(const HttpResponse& response, bool wholeSeconds = false);

// The wait before resending after a 409 "in_progress": the "Retry-After" header read as a plain
// number of seconds (untrimmed; `wholeSeconds` accepts only a sign and digits), clamped to 0...3 s;
// 1 s when the header is absent or does not read so.
std::chrono::milliseconds inProgressWait(const HttpResponse& response, bool wholeSeconds = false);

// The credits echo of successful hosted replies: {"credits": {"used", "limit", "resetsAt"}}.
// Each hosted call takes the sink that cloud operations binds around it (empty: ignored).
struct CreditsReport {
    using Sink = std::function<void(const HostedCredits&)>;
    // Reads the echo of a whole reply body or of one event's data and hands it to `sink` once,
    // synchronously. Without a sink the bytes are not parsed; an unreadable echo is ignored.
    static void read(QByteArrayView bytes, const Sink& sink);
};
