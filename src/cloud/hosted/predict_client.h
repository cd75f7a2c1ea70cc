#pragma once
// Next-word predictions from the hosted service ("predict"), and the hold that keeps predictions
// from being asked for while the service is busy or today's credits are spent.

#include "cloud/hosted/hosted_call.h"
#include "model/prediction.h"

#include <QDateTime>

#include <mutex>
#include <optional>

namespace PredictClient {

struct Outcome {
    enum class Case { words, spent, busy, failed };
    Case kind = Case::failed;
    QString words;  // words
    CreditsSpent spent;  // spent
    std::optional<std::chrono::milliseconds> retryAfter;  // busy

    friend bool operator==(const Outcome&, const Outcome&) = default;
};

Json body(const PredictRequest& request);
// POST with a fresh idempotency key; 6 s to answer.
HttpRequest request(const PredictRequest& request, const HostedCall& call);
// The outcome of a reply; throws CloudAdapterError invalidKey (401) or clientOutdated.
Outcome predict(const QByteArray& body, const HttpResponse& response, const QDateTime& now, const CreditsReport::Sink& credits);

}  // namespace PredictClient

// Until when no prediction is asked for: busy-until only moves forward; spent-until is set by a
// spent refusal and cleared with busy-until when the provider configuration changes. Shared by
// every task that predicts; each operation is atomic.
class PredictHold {
public:
    std::optional<QDateTime> busyUntil(const QDateTime& now) const;
    std::optional<QDateTime> spentUntil(const QDateTime& now) const;
    void extend(const QDateTime& until, bool spent);
    void clearIfChanged();
    static QDateTime nextMidnightUTC(const QDateTime& instant);

private:
    mutable std::mutex m_lock;
    std::optional<QDateTime> m_busyUntil;
    std::optional<QDateTime> m_spentUntil;
};
