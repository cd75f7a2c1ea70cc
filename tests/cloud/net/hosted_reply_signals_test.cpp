// The readers of what hosted replies signal: Retry-After, the in-flight and in-progress waits, the
// credits refusal and echo, the outdated-client refusal and the provider error body.
#include "cloud/net/hosted_reply_signals.h"

#include "cloud/net/retry_after.h"
#include "common/async.h"

#include <gtest/gtest.h>

using namespace std::chrono_literals;
using std::chrono::milliseconds;

namespace {

// A fixed present makes date headers give exact waits: 08:31:00 on this day is 60 seconds ahead.
const QDateTime signalsNow(QDate(2026, 3, 1), QTime(8, 30), Qt::UTC);

// Without a value the header is left out altogether, which is a different case from a header with
// empty text.
HttpResponse withRetryAfter(int status, std::optional<QString> value)
{
    HttpResponse response;
    response.status = status;
    if (value)
        response.headers.append(QStringLiteral("retry-after"), *value);
    return response;
}

}  // namespace

TEST(HostedReplySignals, RetryAfterReadsSecondsOrDatesWithinAnHour)
{
    // Waits are clamped to between zero and an hour: 7200 becomes 3600 seconds, while -5 and a
    // date half an hour past become 0. Text that is neither a finite number nor a date gives no
    // wait rather than a zero one.
    const struct {
        std::optional<QString> header;
        std::optional<milliseconds> wait;
    } cases[] = {
        {"7200", 3600s},
        {"-5", 0s},
        {" \t30 ", 30s},
        {"1.5", 1500ms},
        {"2e1", 20s},
        {"Sun, 01 Mar 2026 08:31:00 GMT", 60s},
        {"Sun, 01 Mar 2026 08:00:00 GMT", 0s},
        {"soon", std::nullopt},
        {"nan", std::nullopt},
        {"inf", std::nullopt},
        {"", std::nullopt},
        {std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.header.value_or("(none)").toStdString());
        EXPECT_EQ(retryAfterWait(withRetryAfter(503, c.header), signalsNow), c.wait);
    }
}

TEST(HostedReplySignals, InFlightDelayOnlyForTheInFlightScope)
{
    const QByteArray inFlight = R"({"scope":"in_flight"})";
    // Without a header the wait defaults to one second, and a longer one is cut to three, so 10
    // becomes 3 while 0.5 and 0 stand.
    EXPECT_EQ(inFlightDelay(withRetryAfter(429, std::nullopt), inFlight, signalsNow), milliseconds(1s));
    EXPECT_EQ(inFlightDelay(withRetryAfter(429, "10"), inFlight, signalsNow), milliseconds(3s));
    EXPECT_EQ(inFlightDelay(withRetryAfter(429, "0.5"), inFlight, signalsNow), milliseconds(500ms));
    EXPECT_EQ(inFlightDelay(withRetryAfter(429, "0"), inFlight, signalsNow), milliseconds(0ms));
    // Status 429 and a "scope" of exactly that text are both required; the same word under "error"
    // is not enough.
    EXPECT_EQ(inFlightDelay(withRetryAfter(429, std::nullopt), R"({"error":"in_flight"})", signalsNow), std::nullopt);
    EXPECT_EQ(inFlightDelay(withRetryAfter(429, std::nullopt), R"({"scope":5})", signalsNow), std::nullopt);
    EXPECT_EQ(inFlightDelay(withRetryAfter(503, std::nullopt), inFlight, signalsNow), std::nullopt);
}

TEST(HostedReplySignals, InProgressWaitIsAPlainNumberUpToThreeSeconds)
{
    // Stricter than retryAfterWait: a leading space or a date is unreadable and gives the default
    // of one second. With whole seconds asked for, 2.5 is unreadable too and falls back to 1
    // instead of being rounded, while 10 is still cut to 3.
    const struct {
        std::optional<QString> header;
        milliseconds wait;
        milliseconds wholeSecondsWait;
    } cases[] = {
        {"2.5", 2500ms, 1s}, {"10", 3s, 3s},  {"-1", 0ms, 0ms},       {"0", 0ms, 0ms},
        {" 2", 1s, 1s},      {"NaN", 1s, 1s}, {std::nullopt, 1s, 1s}, {"Sun, 01 Mar 2026 08:31:00 GMT", 1s, 1s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.header.value_or("(none)").toStdString());
        EXPECT_EQ(inProgressWait(withRetryAfter(409, c.header)), c.wait);
        EXPECT_EQ(inProgressWait(withRetryAfter(409, c.header), true), c.wholeSecondsWait);
    }
}

TEST(HostedReplySignals, CreditsRefusal)
{
    // Status 402 alone makes the refusal; the body only adds detail.
    EXPECT_EQ(CreditsRefusal::decode(402, ""), CloudAdapterError::creditsExhausted({}));
    EXPECT_EQ(CreditsRefusal::decode(402, R"({"limit":50,"resetsAt":"2026-03-02T00:00:00Z","tier":"free"})"),
              CloudAdapterError::creditsExhausted(
                  {.resetsAt = QDateTime(QDate(2026, 3, 2), QTime(0, 0), Qt::UTC), .tier = AccountTier::free, .limit = 50}));
    // A limit given as text and the tier "paid" leave no detail behind, yet the refusal still
    // stands.
    EXPECT_EQ(CreditsRefusal::decode(402, R"({"limit":"50","tier":"paid"})"), CloudAdapterError::creditsExhausted({}));
    EXPECT_EQ(CreditsRefusal::decode(429, R"({"limit":50})"), std::nullopt);
}

TEST(HostedReplySignals, CreditsEchoReachesABoundSinkOnly)
{
    std::vector<HostedCredits> echoed;
    const CreditsReport::Sink sink = [&](const HostedCredits& credits) { echoed.push_back(credits); };
    // Only this read and the one with resetsAt should reach the sink: credits must be an object
    // holding both used and limit. Other replies are passed over without an error.
    CreditsReport::read(R"({"content":"[]","credits":{"used":3,"limit":50}})", sink);
    CreditsReport::read(R"({"credits":"3 of 50"})", sink);
    CreditsReport::read(R"({"credits":{"used":3}})", sink);
    CreditsReport::read("not json", sink);
    CreditsReport::read(R"({"credits":{"used":4,"limit":50,"resetsAt":"2026-03-02T00:00:00.250Z"}})", sink);
    // The empty sink must be tested before use, because calling an empty std::function throws.
    CreditsReport::read(R"({"credits":{"used":5,"limit":50}})", {});
    // Stops the test here on a wrong count, since the indexing below would run past the end.
    ASSERT_EQ(echoed.size(), 2u);
    EXPECT_EQ(echoed[0], (HostedCredits{.used = 3, .limit = 50, .resetsAt = std::nullopt}));
    EXPECT_EQ(echoed[1].resetsAt, QDateTime(QDate(2026, 3, 2), QTime(0, 0, 0, 250), Qt::UTC));
}

TEST(HostedReplySignals, OutdatedClientAndProviderDetail)
{
    EXPECT_EQ(CloudAdapterError::fromHTTPStatus(400, R"({"error":"client_outdated"})"), CloudAdapterError::clientOutdated({}));
    // The message is the first line that is not blank, trimmed; what follows it is dropped.
    EXPECT_EQ(CloudAdapterError::fromHTTPStatus(400, R"({"error":"client_outdated","message":"\n\r\n  Please update.  \nmore"})"),
              CloudAdapterError::clientOutdated(QStringLiteral("Please update.")));
    // A long message is cut to 140 characters: 200 go in and 140 come out.
    EXPECT_EQ(CloudAdapterError::fromHTTPStatus(400, R"({"error":"client_outdated","message":")" + QByteArray(200, 'a') + "\"}")
                  ->message()
                  ->size(),
              140);
    EXPECT_EQ(CloudAdapterError::fromHTTPStatus(400, R"({"error":"other"})"), std::nullopt);
    // The same body under another status is not read as an outdated client.
    EXPECT_EQ(CloudAdapterError::fromHTTPStatus(426, R"({"error":"client_outdated"})"), std::nullopt);

    EXPECT_EQ(CloudAdapterError::providerDetail(R"({"error":{"type":"t","message":"m"}})"),
              (ProviderErrorDetail{.type = "t", .code = std::nullopt, .param = std::nullopt, .message = "m"}));
    // The error must be an object. An empty one still gives a detail, with each field unset, which
    // is distinct from no detail at all.
    EXPECT_EQ(CloudAdapterError::providerDetail(R"({"error":"text"})"), std::nullopt);
    EXPECT_EQ(CloudAdapterError::providerDetail(R"({"error":{}})"), ProviderErrorDetail{});
}

TEST(HostedReplySignals, Cancellation)
{
    std::stop_source stopped;
    stopped.request_stop();
    const auto cancelled = std::make_exception_ptr(Cancelled());
    const auto network = std::make_exception_ptr(CloudAdapterError::network());
    // Cancelled counts whatever the token says. A network error counts only once a stop was
    // requested, so a failure after a stop is taken as the cancellation and not reported as a
    // network fault.
    EXPECT_TRUE(CloudAdapterError::isCancellation(cancelled, {}));
    EXPECT_FALSE(CloudAdapterError::isCancellation(network, {}));
    EXPECT_TRUE(CloudAdapterError::isCancellation(network, stopped.get_token()));
}
