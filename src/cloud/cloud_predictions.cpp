// Predictions of the cloud operations: quiet by design, every failure is off or failed.

#include "cloud/cloud_error_log_text.h"
#include "cloud/cloud_operations.h"
#include "cloud/net/cloud_adapter_error.h"
#include "cloud/providers/own_key_prompts.h"
#include "cloud/providers/own_key_replies.h"
#include "cloud/providers/prompt_port.h"
#include "common/async.h"
#include "common/logging.h"

PARLAVENT_LOGGER(lcPredictRoad, "PredictClient")

namespace {

constexpr int predictTokenBudget = 48;
// Counts repeats, not requests: with 5, one run of the hosted operation can post up to six times.
constexpr int inFlightResendLimit = 5;
constexpr std::chrono::seconds busyDefault{60};

}  // namespace

// Picks the route: a refused client or an unreadable configuration gets the default reply before
// anything is sent, a selected own provider goes to predictOwnKey, and all else goes to
// predictHosted. The configuration is read strictly here, so an unreadable one is not replaced by
// defaults.
QCoro::Task<PredictReply> CloudOperations::predict(PredictRequest request, std::stop_token token) const
{
    if (floor().state())
        co_return PredictReply{};
    std::optional<Persisted> configuration;
    try {
        configuration = providerConfiguration();
    } catch (const CloudCheckError&) {
        co_return PredictReply{};
    }
    if (auto selected = selectedProvider(*configuration))
        co_return co_await predictOwnKey(std::move(request), std::move(selected->first), std::move(selected->second),
                                         std::move(*configuration), std::move(token));
    co_return co_await predictHosted(std::move(request), std::move(token));
}

QCoro::Task<PredictReply> CloudOperations::predictHosted(PredictRequest request, std::stop_token token) const
{
    using Outcome = PredictClient::Outcome;
    // Checked before the token is fetched, so a prediction that is switched off or on hold costs
    // no account work and no request.
    if (!request.hostedOn || predictHold().busyUntil(clock().now()))
        co_return PredictReply{};
    QString accessToken;
    try {
        accessToken = co_await accountToken();
    } catch (const CloudCheckError&) {
        co_return PredictReply{};
    }

    // The operation holds copies of the operations, the request and the stop token, so it does not
    // depend on this object while it is suspended.
    const CloudOperations self = *this;
    const Operation<Outcome> ask = [self, request, token](QString current, CreditsReport::Sink credits) -> QCoro::Task<Outcome> {
        if (current.isEmpty())
            co_return Outcome{};
        const HostedCall call = self.hostedCall(current, credits);
        bool refused = false;
        try {
            co_await call.validate(call.endpoint(QStringLiteral("predict")));
        } catch (...) {
            refused = true;
        }
        if (refused)
            co_return Outcome{};
        // Posts the same request again while inFlightDelay gives a wait. With resends at 0 to 4
        // the wait is honoured; at 5 it is ignored and the sixth answer is read as it stands, so
        // the loop ends.
        for (int resends = 0;; ++resends) {
            std::pair<QByteArray, HttpResponse> reply;
            std::exception_ptr failure;
            try {
                reply = co_await call.data(PredictClient::request(request, call), token);
            } catch (...) {
                failure = std::current_exception();
            }
            if (failure) {
                // A cancelled prediction ends quietly; only a real transport failure is logged.
                if (!CloudAdapterError::isCancellation(failure, token))
                    qCCritical(lcPredictRoad).noquote() << "Predict transport error:" << cloudErrorLogText(failure);
                co_return Outcome{};
            }
            const auto& [body, response] = reply;
            const auto wait = resends < inFlightResendLimit ? inFlightDelay(response, body, self.clock().now()) : std::nullopt;
            if (!wait)
                co_return PredictClient::predict(body, response, self.clock().now(), credits);
            bool cancelled = false;
            try {
                co_await self.clock().sleep(*wait, token);
            } catch (const Cancelled&) {
                cancelled = true;
            }
            if (cancelled)
                co_return Outcome{};
        }
    };

    Outcome outcome;
    std::exception_ptr failure;
    try {
        outcome = co_await authorized<Outcome>(accessToken, true, ask);
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        // Rethrown only to sort it by type. An outdated client raises the floor, after which
        // predict returns at its first check for the rest of the process; other errors just become
        // a failed reply.
        try {
            std::rethrow_exception(failure);
        } catch (const CloudAdapterError& error) {
            if (error.kind() == CloudAdapterError::Kind::clientOutdated)
                floor().refuse(error.message());
        } catch (...) {
        }
        co_return PredictReply{PredictReply::Kind::failed, {}};
    }
    // Read after the answer has come, so a hold runs from the answer and not from the moment of
    // asking.
    const QDateTime now = clock().now();
    switch (outcome.kind) {
    case Outcome::Case::words: co_return PredictReply::wordsReply(outcome.words);
    case Outcome::Case::busy: {
        // Without a retry time the hold lasts 60 seconds: a busy answer at 12:00:00 holds until
        // 12:01:00.
        const auto wait = std::chrono::duration_cast<std::chrono::seconds>(outcome.retryAfter.value_or(busyDefault));
        predictHold().extend(now.addSecs(wait.count()), false);
        co_return PredictReply{};
    }
    case Outcome::Case::spent:
        // Spent credits hold predictions until the service's reset time or, when it gave none,
        // until the next midnight UTC.
        predictHold().extend(outcome.spent.resetsAt.value_or(PredictHold::nextMidnightUTC(now)), true);
        storeCreditsSpent(outcome.spent);
        co_return PredictReply{};
    case Outcome::Case::failed: break;
    }
    co_return PredictReply{PredictReply::Kind::failed, {}};
}

QCoro::Task<PredictReply> CloudOperations::predictOwnKey(PredictRequest request, ResolvedProvider provider, QString modelID,
                                                         Persisted configuration, std::stop_token token) const
{
    if (!request.ownKeyOn)
        co_return PredictReply{};
    // The hosted request body is reused as the prompt's content, with a fresh marker for each
    // prediction.
    const ModelPrompt prompt{OwnKeyPrompts::predictInstructions(),
                             OwnKeyPrompts::predictPrompt(PredictClient::body(request), OwnKeyPrompts::randomMarker()),
                             predictTokenBudget};
    std::exception_ptr failure;
    try {
        const std::unique_ptr<PromptPort> port = co_await ownKeyPromptPort(provider, modelID, configuration);
        const QString reply = co_await port->complete(prompt, token);
        // The raw reply is cleaned against the end of the user's text, cut with a limit of 1000,
        // before it counts as words.
        co_return PredictReply::wordsReply(OwnKeyPrompts::cleanPrediction(reply, suffixUTF16(request.text, 1000)));
    } catch (const CloudCheckError& error) {
        // Being signed out is an expected state: it gives the default reply and skips
        // ownKeyFailure, unlike every other error here.
        if (error.kind() == CloudCheckError::Case::ownKeySignedOut)
            co_return PredictReply{};
        failure = std::current_exception();
    } catch (...) {
        failure = std::current_exception();
    }
    ownKeyFailure(failure, token);
    co_return PredictReply{PredictReply::Kind::failed, {}};
}
