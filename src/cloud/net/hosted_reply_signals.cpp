/*
 * Turns the status, headers and JSON body of a hosted reply into values a caller can act on: a
 * credits error, a wait before resending, or today's credits. The body readers start from
 * jsonObjectOf and catch JsonDecodeError themselves, so a mistyped field is an ordinary outcome.
 * Nothing is kept between calls.
 */
#include "cloud/net/hosted_reply_signals.h"

#include "cloud/net/retry_after.h"
#include "common/json.h"

#include <algorithm>
#include <cmath>

using namespace std::chrono_literals;

std::optional<Json> jsonObjectOf(QByteArrayView body)
{
    // A body that fails to parse comes back as a discarded value, not an exception. Arrays and
    // bare numbers are turned away too, because callers look up keys.
    Json document = json::parseOrDiscarded(body);
    if (document.is_discarded() || !document.is_object())
        return std::nullopt;
    return document;
}

CreditsSpent creditsSpentFrom(const std::optional<QString>& resetsAt, const std::optional<QString>& tier,
                              std::optional<qint64> limit)
{
    CreditsSpent spent;
    if (resetsAt)
        spent.resetsAt = json::parseIsoDate(*resetsAt);
    if (tier)
        spent.tier = isPaidTier(tier) ? AccountTier::paid : AccountTier::free;
    spent.limit = limit;
    return spent;
}

std::optional<CloudAdapterError> CreditsRefusal::decode(int status, QByteArrayView body)
{
    if (status != 402)
        return std::nullopt;
    const std::optional<Json> object = jsonObjectOf(body);
    // The status alone settles the refusal; the body only adds detail, so an unreadable one still
    // yields the error.
    if (!object)
        return CloudAdapterError::creditsExhausted({});
    try {
        return CloudAdapterError::creditsExhausted(creditsSpentFrom(json::optional<QString>(*object, "resetsAt"),
                                                                    json::optional<QString>(*object, "tier"),
                                                                    json::optional<qint64>(*object, "limit")));
    } catch (const JsonDecodeError&) {
        return CloudAdapterError::creditsExhausted({});
    }
}

std::optional<std::chrono::milliseconds> inFlightDelay(const HttpResponse& response, QByteArrayView body, const QDateTime& now)
{
    if (response.status != 429)
        return std::nullopt;
    const std::optional<Json> object = jsonObjectOf(body);
    if (!object)
        return std::nullopt;
    std::optional<QString> scope;
    try {
        scope = json::optional<QString>(*object, "scope");
    } catch (const JsonDecodeError&) {
        return std::nullopt;
    }
    // An absent scope compares unequal to the text, so it leaves here as well.
    if (scope != QLatin1String("in_flight"))
        return std::nullopt;
    return std::min<std::chrono::milliseconds>(retryAfterWait(response, now).value_or(1s), 3s);
}

std::optional<double> plainRetryAfterSeconds(const HttpResponse& response, bool wholeSeconds)
{
    const std::optional<QString> header = response.header(u"Retry-After");
    // QString::toDouble would skip white space that the rule does not accept.
    if (!header || header->isEmpty() || header->front().isSpace() || header->back().isSpace())
        return std::nullopt;
    if (wholeSeconds) {
        // One leading sign is stepped over. The size test then refuses a lone "+", since all_of is
        // true for an empty range; "+2" passes, "1.5" does not.
        const qsizetype digitsFrom = (header->front() == u'+' || header->front() == u'-') ? 1 : 0;
        const bool digits = header->size() > digitsFrom
            && std::all_of(header->begin() + digitsFrom, header->end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
        if (!digits)
            return std::nullopt;
    }
    bool ok = false;
    const double seconds = header->toDouble(&ok);
    if (!ok || !std::isfinite(seconds))
        return std::nullopt;
    return seconds;
}

std::chrono::milliseconds inProgressWait(const HttpResponse& response, bool wholeSeconds)
{
    const std::optional<double> seconds = plainRetryAfterSeconds(response, wholeSeconds);
    if (!seconds)
        return 1s;
    // Clamping before scaling keeps huge numbers from overflowing the conversion: 1.25 gives 1250
    // ms, -4 gives 0 and 1e300 gives 3000.
    return std::chrono::milliseconds(std::llround(std::clamp(*seconds, 0.0, 3.0) * 1000));
}

void CreditsReport::read(QByteArrayView bytes, const Sink& sink)
{
    if (!sink)
        return;
    const std::optional<Json> object = jsonObjectOf(bytes);
    if (!object)
        return;
    const auto credits = object->find("credits");
    if (credits == object->end() || !credits->is_object())
        return;
    try {
        HostedCredits day;
        day.used = json::required<qint64>(*credits, "used");
        day.limit = json::required<qint64>(*credits, "limit");
        const auto resetsAt = credits->find("resetsAt");
        // Unlike the two required counts, a missing or non-text date leaves the field unset and
        // the echo is still delivered.
        if (resetsAt != credits->end() && resetsAt->is_string())
            day.resetsAt = json::parseIsoDate(json::fromStd(resetsAt->get<std::string>()));
        // The sink runs inside the try block, so a JsonDecodeError it throws is swallowed here;
        // other exceptions reach the caller.
        sink(day);
    } catch (const JsonDecodeError&) {
    }
}
