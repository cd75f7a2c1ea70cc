/*
 * Asks the hosted service for the next words and keeps the times before which it should not be
 * asked again. The request carries the end of the text plus whichever optional hints are not
 * empty. The reply reader sorts statuses into words, spent, busy or failed, and throws only for a
 * refused token or an outdated client. The hold is separate state behind one mutex, and the reply
 * reader does not touch it: an outcome has to be carried over by a call to extend.
 */
#include "cloud/hosted/predict_client.h"

#include "cloud/net/retry_after.h"
#include "common/logging.h"
#include "model/language_tags.h"

PARLAVENT_LOGGER(lcPredictClient, "PredictClient")

namespace PredictClient {

Json body(const PredictRequest& predict)
{
    // The suffix is kept, not the beginning, because the prediction continues from the end of the
    // text.
    Json body{{"text", suffixUTF16(predict.text, 1000)}, {"context", json::rawValue(predict.steering.domainProfile())}};
    if (const QString before = predictionBeforeText(predict.before); !before.isEmpty())
        body["before"] = before;
    if (const QString instructions = clipInstructions(predict.steering.customInstructions()); !instructions.isEmpty())
        body["instructions"] = instructions;
    // The "languages" key is left out when no list was given and also when cleaning empties it, so
    // an empty array is never sent.
    if (predict.languages) {
        const QStringList tags = normalizedLanguageTags(*predict.languages, 10);
        if (!tags.isEmpty()) {
            body["languages"] = Json::array();
            for (const QString& tag : tags)
                body["languages"].push_back(tag);
        }
    }
    return body;
}

HttpRequest request(const PredictRequest& predict, const HostedCall& call)
{
    return hosted_request::make(call.endpoint(QStringLiteral("predict")), QStringLiteral("POST"), call.token, QUuid::createUuid(),
                                json::serialize(body(predict)), 6);
}

Outcome predict(const QByteArray& body, const HttpResponse& response, const QDateTime& now, const CreditsReport::Sink& credits)
{
    const int status = response.status;
    if (status >= 200 && status <= 299) {
        const Json reply = json::parseOrDiscarded(body);
        try {
            const QString text = json::required<QString>(reply, "text");
            // Credits are read only once "text" has decoded, so a malformed success reports none
            // and counts as failed.
            CreditsReport::read(body, credits);
            return Outcome{
                .kind = Outcome::Case::words, .words = cutAtSentenceEnd(text), .spent = {}, .retryAfter = std::nullopt};
        } catch (const JsonDecodeError&) {
            return Outcome{};
        }
    }
    if (status == 401)
        throw CloudAdapterError(CloudAdapterError::Kind::invalidKey);
    if (status == 402) {
        // A 402 whose body does not decode is failed, not spent.
        if (const auto refusal = CreditsRefusal::decode(status, body))
            return Outcome{
                .kind = Outcome::Case::spent, .words = {}, .spent = refusal->creditsSpent(), .retryAfter = std::nullopt};
        return Outcome{};
    }
    if (status == 429 || status == 503)
        return Outcome{.kind = Outcome::Case::busy, .words = {}, .spent = {}, .retryAfter = retryAfterWait(response, now)};
    if (auto outdated = CloudAdapterError::fromHTTPStatus(status, body))
        throw *outdated;
    qCInfo(lcPredictClient, "Predict refused: %ld", long(status));
    return Outcome{};
}

}  // namespace PredictClient

std::optional<QDateTime> PredictHold::busyUntil(const QDateTime& now) const
{
    const std::lock_guard guard(m_lock);
    // The comparison is strict: a hold until 12:00 is over at exactly 12:00.
    return m_busyUntil && *m_busyUntil > now ? m_busyUntil : std::nullopt;
}

std::optional<QDateTime> PredictHold::spentUntil(const QDateTime& now) const
{
    const std::lock_guard guard(m_lock);
    return m_spentUntil && *m_spentUntil > now ? m_spentUntil : std::nullopt;
}

void PredictHold::extend(const QDateTime& until, bool spent)
{
    const std::lock_guard guard(m_lock);
    // A shorter wait cannot cut a longer one: with 12:10 stored, extending to 12:05 leaves 12:10.
    // The spent time below is simply replaced.
    m_busyUntil = m_busyUntil ? std::max(*m_busyUntil, until) : until;
    if (spent)
        m_spentUntil = until;
}

void PredictHold::clearIfChanged()
{
    const std::lock_guard guard(m_lock);
    // Without a spent time nothing is cleared, so a plain busy hold survives this call.
    if (!m_spentUntil)
        return;
    m_spentUntil.reset();
    m_busyUntil.reset();
}

QDateTime PredictHold::nextMidnightUTC(const QDateTime& instant)
{
    // The day is counted in UTC, not local time: 23:30 on the 5th at UTC-2 is 01:30 on the 6th,
    // which gives 00:00 on the 7th.
    const QDateTime utc = instant.toUTC();
    return QDateTime(utc.date().addDays(1), QTime(0, 0), Qt::UTC);
}
