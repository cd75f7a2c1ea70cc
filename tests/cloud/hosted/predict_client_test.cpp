// Predictions and their hold; the reply mapping over real HTTP against the fake hosted service.
#include "cloud/hosted/predict_client.h"

#include "support/cloud/hosted/fake_hosted_service.h"
#include "support/common/recording_clock.h"
#include "support/common/run_task.h"

#include <gtest/gtest.h>

using namespace std::chrono_literals;
using PredictCase = PredictClient::Outcome::Case;

namespace {

// The tests send prediction requests to the fake service and map each reply to an outcome, then
// exercise the hold that keeps predictions back. Sending and mapping are separate steps: the call
// returns body and response, and PredictClient::predict turns them into words, busy, spent or
// failed, or throws. This fixed time, 09:00 UTC, stands for now in both tests, so no result
// depends on the real clock.
const QDateTime predictNow(QDate(2026, 3, 1), QTime(9, 0), Qt::UTC);

PredictRequest typing(const QString& text)
{
    PredictRequest request;
    request.text = text;
    // The text before is nothing but whitespace, which the request must leave out; the body is
    // checked for that below.
    request.before = QStringLiteral("   \n ");
    return request;
}

}  // namespace

TEST(PredictClientTest, RequestAndOutcomesOverHttp)
{
    FakeHostedService service;
    service.acceptToken("token-1");
    RecordingClock clock;
    std::vector<HostedCredits> echoed;
    const HostedCall call = service.call("token-1", clock, [&](const HostedCredits& c) { echoed.push_back(c); });
    const auto outcomeOf = [&](FakeReply reply, const QString& text = QStringLiteral("We should meet")) {
        service.enqueue("predict", std::move(reply));
        // The refusal statuses used here come back from data() as ordinary responses, so that
        // predict() can map them.
        auto [body, response] = runTask(call.data(PredictClient::request(typing(text), call), {}));
        return PredictClient::predict(body, response, predictNow, call.credits);
    };

    const PredictClient::Outcome words =
        outcomeOf(FakeHostedService::json(200, {{"text", "tomorrow at noon. Then lunch"}, {"credits", service.creditsEcho()}}),
                  QString(500, u'a') + QStringLiteral("😀") + QString(999, u'a'));
    EXPECT_EQ(words.kind, PredictCase::words);
    EXPECT_EQ(words.words, QStringLiteral("tomorrow at noon."));
    EXPECT_EQ(echoed.size(), 1u);
    const Json body = FakeHostedService::jsonBody(service.requests("predict").value(0));
    EXPECT_EQ(QString::fromStdString(body["text"].get<std::string>()).size(), 999);  // the emoji is not split
    EXPECT_FALSE(body.contains("before"));
    EXPECT_FALSE(body.contains("instructions"));
    EXPECT_FALSE(body.contains("languages"));
    // A UUID written with hyphens and without braces has 36 characters.
    EXPECT_EQ(service.requests("predict").value(0).headers.value("idempotency-key").size(), 36);

    EXPECT_EQ(outcomeOf(FakeHostedService::json(200, {{"words", "x"}})).kind, PredictCase::failed);
    EXPECT_EQ(outcomeOf(FakeReply{204, {}, {}}).kind, PredictCase::failed);
    EXPECT_EQ(outcomeOf(FakeHostedService::refusal(429, "busy", "30")).retryAfter, std::optional(std::chrono::milliseconds(30s)));
    // Without a Retry-After the outcome is still busy, but it offers no delay of its own.
    const PredictClient::Outcome busy = outcomeOf(FakeHostedService::refusal(503, "down"));
    EXPECT_EQ(busy.kind, PredictCase::busy);
    EXPECT_EQ(busy.retryAfter, std::nullopt);
    // A 402 counts as spent even when its body cannot be parsed; the details then keep their
    // default values.
    const PredictClient::Outcome spent = outcomeOf(FakeReply{402, {}, {"not json"}});
    EXPECT_EQ(spent.kind, PredictCase::spent);
    EXPECT_EQ(spent.spent, CreditsSpent{});
    EXPECT_EQ(outcomeOf(FakeHostedService::refusal(404, "nope")).kind, PredictCase::failed);
    // An outdated client is thrown and not returned as an outcome, unlike the plain 404 above. The
    // revoked token below is thrown too.
    EXPECT_THROW(outcomeOf(FakeHostedService::json(400, {{"error", "client_outdated"}})), CloudAdapterError);
    service.revokeToken("token-1");
    EXPECT_THROW(outcomeOf(FakeReply{}), CloudAdapterError);
}

TEST(PredictHoldTest, BusyMovesForwardSpentIsOverwritten)
{
    PredictHold hold;
    const QDateTime ten(QDate(2026, 3, 1), QTime(10, 0), Qt::UTC);
    // This is half past nine, later than predictNow, so both times lie ahead when the hold is
    // asked.
    const QDateTime nine(QDate(2026, 3, 1), QTime(9, 30), Qt::UTC);
    hold.extend(ten, false);
    // A busy hold does not move back: after 10:00, extending to 9:30 leaves it at 10:00.
    hold.extend(nine, false);
    EXPECT_EQ(hold.busyUntil(predictNow), ten);
    // This call leaves the busy hold standing. The same call further down, made after a spent hold
    // was added, does drop it.
    hold.clearIfChanged();
    EXPECT_EQ(hold.busyUntil(predictNow), ten);
    hold.extend(nine, true);
    EXPECT_EQ(hold.spentUntil(predictNow), nine);
    EXPECT_EQ(hold.busyUntil(predictNow), ten);
    // At 10:00 the spent hold of 9:30 has passed, so there is nothing left to report.
    EXPECT_EQ(hold.spentUntil(ten), std::nullopt);
    hold.clearIfChanged();
    EXPECT_EQ(hold.busyUntil(predictNow), std::nullopt);

    EXPECT_EQ(PredictHold::nextMidnightUTC(QDateTime(QDate(2026, 3, 1), QTime(23, 59, 59), Qt::UTC)),
              QDateTime(QDate(2026, 3, 2), QTime(0, 0), Qt::UTC));
    // Exactly midnight counts as the start of its day, so the result is a full 24 hours later and
    // not the same moment.
    EXPECT_EQ(PredictHold::nextMidnightUTC(QDateTime(QDate(2026, 3, 1), QTime(0, 0), Qt::UTC)),
              QDateTime(QDate(2026, 3, 2), QTime(0, 0), Qt::UTC));
}
