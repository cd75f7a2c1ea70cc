// The hosted translations and explanations over real HTTP against the fake hosted service.
#include "cloud/hosted/translate_client.h"

#include "support/cloud/hosted/fake_hosted_service.h"
#include "support/common/recording_clock.h"
#include "support/common/run_task.h"

#include <gtest/gtest.h>

using namespace std::chrono_literals;
using TranslateCase = TranslateError::Case;

namespace {

// The tests run translations and explanations through TranslateClient against the fake service, as
// event streams and as plain JSON. This builder supplies the usual request, which tests alter as
// needed. The fixture sends it with a new key, gathers each text as it arrives, the echoed credits
// and the last TranslateError, and leaves the sent requests to be read from the fake. Replies are
// routed or queued before the call, and requests and sleeps accumulate through a test.
TranslationRequest translation()
{
    TranslationRequest request;
    request.text = QStringLiteral("Bonjour");
    request.target = QStringLiteral("en");
    request.variations = 2;
    request.receipt = QStringLiteral("r-1");  // never sent with a translation
    return request;
}

QByteArray translateBody(const Json& value)
{
    return json::serialize(value);
}

class TranslateClientTest : public ::testing::Test {
protected:
    TranslateClientTest() { service.acceptToken("token-1"); }

    QCoro::Task<TranslationResult> translate(TranslationRequest request, std::stop_token token = {})
    {
        const TranslateClient::OnArrival onArrival = [this](const QString& text) { arrivals.append(text); };
        // A new key is made for each call, so two equal keys could come just from a resend within
        // one call. The callbacks write to the fixture, which therefore has to outlive the task.
        return TranslateClient::translate(std::move(request), QUuid::createUuid(), onArrival,
                                          service.call("token-1", clock, [this](const HostedCredits& c) { echoed.push_back(c); }),
                                          token);
    }
    std::string failureOf(TranslationRequest request = translation())
    {
        // The returned string names the error type and case, or says "translated" if nothing was
        // thrown. lastError is replaced just for a TranslateError; after a CloudAdapterError or a
        // success it still holds the earlier one.
        try {
            runTask(translate(std::move(request)));
        } catch (const TranslateError& error) {
            lastError = error;
            return std::string("TranslateError.") + error.what();
        } catch (const CloudAdapterError& error) {
            return std::string("CloudAdapterError.") + error.what();
        }
        return "translated";
    }
    QStringList keysSent() const
    {
        QStringList keys;
        // Resends appear as separate entries, in the order the fake lists its requests.
        for (const ReceivedRequest& request : service.requests("translate"))
            keys.append(QString::fromUtf8(request.headers.value("idempotency-key")));
        return keys;
    }

    FakeHostedService service;
    RecordingClock clock;
    QStringList arrivals;
    std::vector<HostedCredits> echoed;
    std::optional<TranslateError> lastError;
};

}  // namespace

TEST_F(TranslateClientTest, VariationsArriveOneByOne)
{
    // Five events are sent but two texts count: the translation without "text" and the event
    // without a name are both passed over, and neither ends the stream.
    service.route("translate", [this](const ReceivedRequest&) {
        FakeReply reply = FakeHostedService::events({
            FakeHostedService::event("translation", translateBody({{"text", "Hello"}})),
            FakeHostedService::event("translation", translateBody({{"words", "no text"}})),
            FakeHostedService::event("", translateBody({{"text", "unnamed"}})),
            FakeHostedService::event("translation", translateBody({{"text", "Good day"}})),
            FakeHostedService::event(
                "done", translateBody({{"source", "fr"}, {"target", "en"}, {"receipt", ""}, {"credits", service.creditsEcho()}})),
        });
        // Small pieces with a pause between them break event lines in the middle, so the client
        // has to join what it reads before it can parse an event.
        reply.pieceDelayMs = 10;
        return reply.splitEvery(7);
    });
    const TranslationResult result = runTask(translate(translation()));
    EXPECT_EQ(result.translations, (std::vector<QString>{"Hello", "Good day"}));
    // The callback got the same texts in the same order as the final result, so what was shown on
    // arrival agrees with what is returned.
    EXPECT_EQ(arrivals, QStringList({"Hello", "Good day"}));
    EXPECT_EQ(result.source, "fr");
    // The "done" event carries an empty receipt, which is treated as none at all.
    EXPECT_EQ(result.receipt, std::nullopt);
    EXPECT_EQ(result.requestID, QStringLiteral("req_stream-1"));
    EXPECT_EQ(echoed.size(), 1u);
    const Json body = FakeHostedService::jsonBody(service.requests("translate").value(0));
    // Comparing the whole object also proves what is absent: the receipt set in the request does
    // not appear, nor does an explain flag.
    EXPECT_EQ(body, (Json{{"text", "Bonjour"}, {"target", "en"}, {"variations", 2}, {"stream", true}}));
}

TEST_F(TranslateClientTest, ExplanationIsOnePlainAnswer)
{
    service.route("translate", [](const ReceivedRequest&) {
        return FakeHostedService::json(200,
                                       {{"source", "fr"},
                                        {"target", "en"},
                                        {"translations", Json::array({"Hello"})},
                                        {"receipt", "r-2"},
                                        {"explanation", {{"kind", "word"}, {"meaning", "A greeting."}}}});
    });
    TranslationRequest explain = translation();
    // This flag turns the same request into a question about a given translation: no stream is
    // asked for, and the receipt "r-1" is now sent along.
    explain.explain = true;
    explain.translation = QStringLiteral("Hello");
    // The request is copied into the call, so it can be used again for the second reply below.
    const TranslationResult result = runTask(translate(explain));
    ASSERT_TRUE(result.explanation);
    EXPECT_EQ(result.explanation->meaning, "A greeting.");
    // The receipt returned is the one from the reply, "r-2", not the "r-1" that was sent.
    EXPECT_EQ(result.receipt, QStringLiteral("r-2"));
    // A plain answer does not go through the arrival callback, even though it lists a translation.
    EXPECT_TRUE(arrivals.isEmpty());
    const Json body = FakeHostedService::jsonBody(service.requests("translate").value(0));
    EXPECT_EQ(body.value("explain", false), true);
    EXPECT_FALSE(body.contains("stream"));
    EXPECT_EQ(body.value("receipt", ""), "r-1");

    // An explanation that does not decode is left out, and alone it is no answer.
    service.enqueue(
        "translate",
        FakeHostedService::json(
            200, {{"source", "fr"}, {"target", "en"}, {"translations", Json::array()}, {"explanation", {{"kind", "word"}}}}));
    // The explanation has a kind but no meaning, so it is dropped. With the translations empty
    // too, nothing is left to return.
    EXPECT_EQ(failureOf(explain), "TranslateError.failed");
}

TEST_F(TranslateClientTest, StreamsThatFail)
{
    // A stream succeeds if at least one translation came and "done" closed it. The refusal
    // "already_in_target" keeps its meaning just while nothing has arrived; after "Hi" the same
    // event is a plain failure. A stream cut off before "done" fails although a text was already
    // delivered.
    const struct {
        const char* name;
        QList<QByteArray> events;
        bool cutOff;
        std::optional<TranslateError> expected;
    } cases[] = {
        {"done first",
         {FakeHostedService::event("done", translateBody({{"source", "fr"}, {"target", "en"}}))},
         false,
         TranslateError(TranslateCase::failed)},
        {"in target before any",
         {FakeHostedService::event("error", translateBody({{"error", "already_in_target"}, {"target", "en"}}))},
         false,
         TranslateError::alreadyInTarget("en")},
        {"in target after one",
         {FakeHostedService::event("translation", translateBody({{"text", "Hi"}})),
          FakeHostedService::event("error", translateBody({{"error", "already_in_target"}, {"target", "en"}}))},
         false,
         TranslateError(TranslateCase::failed)},
        {"ends without done",
         {FakeHostedService::event("translation", translateBody({{"text", "Hi"}}))},
         true,
         TranslateError(TranslateCase::failed)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FakeReply reply = FakeHostedService::events(c.events);
        reply.cutOff = c.cutOff;
        service.enqueue("translate", reply);
        // The returned name is ignored because the stored error, compared next, also holds details
        // such as the target language.
        failureOf();
        EXPECT_EQ(lastError, c.expected);
    }
}

TEST_F(TranslateClientTest, TemporaryRefusalsAndKeyReplay)
{
    // "2.5" is a wait of 2500 ms, and the date, which is not a number of seconds, falls back to
    // one second. The third refusal ends the attempts, so its "-1" never becomes a sleep.
    service.enqueue("translate", FakeHostedService::refusal(409, "in_progress", "2.5"));
    service.enqueue("translate", FakeHostedService::refusal(409, "in_progress", "Sun, 01 Mar 2026 08:31:00 GMT"));
    service.enqueue("translate", FakeHostedService::refusal(409, "in_progress", "-1"));
    EXPECT_EQ(failureOf(), "TranslateError.failed");
    // Checked before the next calls, since their waits would be added to the same list.
    EXPECT_EQ(clock.sleeps, (std::vector<std::chrono::milliseconds>{2500ms, 1s}));

    // A 429 with the scope "in_flight" ends as busy once the retries are used up, whereas a 429
    // without that scope is rateLimited in the refusal table below.
    for (int i = 0; i < 6; ++i)
        service.enqueue("translate", FakeHostedService::json(429, {{"scope", "in_flight"}}, {{"Retry-After", "1"}}));
    EXPECT_EQ(failureOf(), "TranslateError.busy");

    // Used twice: one replay with a fresh key, then the refusal is mapped.
    const qsizetype before = keysSent().size();
    service.enqueue("translate", FakeHostedService::refusal(409, "already_answered"));
    service.enqueue("translate", FakeHostedService::refusal(409, "already_answered"));
    EXPECT_EQ(failureOf(), "TranslateError.failed");
    // Just the keys sent since the count was taken: the first attempt and its one replay.
    const QStringList keys = keysSent().mid(before);
    ASSERT_EQ(keys.size(), 2);
    EXPECT_NE(keys[0], keys[1]);
}

TEST_F(TranslateClientTest, RefusalsMapToTranslateErrors)
{
    // The status can outweigh the code: "client_outdated" means invalidKey under 401 and
    // clientOutdated under 400. Details are needed in some rows and not in others:
    // "already_in_target" without a target is a plain failure, while a 402 with an empty body
    // still means exhausted credits. In the last row an event-stream content type does not make a
    // 409 a stream; it is still handled as a refusal.
    const struct {
        const char* name;
        FakeReply reply;
        const char* expected;
        std::optional<TranslateError> error;
    } cases[] = {
        {"401", FakeHostedService::json(401, {{"error", "client_outdated"}}), "CloudAdapterError.invalidKey", std::nullopt},
        {"outdated", FakeHostedService::json(400, {{"error", "client_outdated"}}), "CloudAdapterError.clientOutdated",
         std::nullopt},
        {"your language", FakeHostedService::refusal(400, "your_language_needed"), "TranslateError.yourLanguageNeeded",
         std::nullopt},
        {"too long", FakeHostedService::json(400, {{"error", "text_too_long"}, {"limit", 5000}}), "TranslateError.tooLong",
         TranslateError::tooLong(5000)},
        {"402 bare", FakeReply{402, {}, {}}, "TranslateError.creditsExhausted", TranslateError::creditsExhausted({})},
        {"in target without target", FakeHostedService::refusal(422, "already_in_target"), "TranslateError.failed", std::nullopt},
        {"in target", FakeHostedService::json(422, {{"error", "already_in_target"}, {"target", "fr"}}),
         "TranslateError.alreadyInTarget", TranslateError::alreadyInTarget("fr")},
        {"429", FakeHostedService::refusal(429, "slow"), "TranslateError.rateLimited", std::nullopt},
        {"409 stream type", FakeReply{409, {{"Content-Type", "text/event-stream"}}, {"{}"}}, "TranslateError.failed",
         std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        service.enqueue("translate", c.reply);
        EXPECT_EQ(failureOf(), c.expected);
        // Rows without an expected error skip this comparison, because lastError may still hold
        // the one from an earlier row.
        if (c.error) {
            EXPECT_EQ(lastError, c.error);
        }
    }
}

TEST_F(TranslateClientTest, CancelledWhileStreamingIsNetwork)
{
    FakeReply slow = FakeHostedService::events({FakeHostedService::event("translation", translateBody({{"text", "Hi"}})),
                                                FakeHostedService::event("done", translateBody({{"source", "fr"}, {"target", "en"}}))});
    // Pieces are three seconds apart and the stop comes after 200 ms, so the request is still open
    // when it is cancelled.
    slow.pieceDelayMs = 3000;
    service.enqueue("translate", slow);
    std::stop_source stop;
    // The timer fires while runTask is waiting. It uses stop by reference, so stop is declared
    // outside the try block and lives through the whole call.
    QTimer::singleShot(200, [&] { stop.request_stop(); });
    try {
        runTask(translate(translation(), stop.get_token()));
        ADD_FAILURE() << "not cancelled";
    } catch (const TranslateError& error) {
        // Cancelling has no case of its own here: it surfaces as a TranslateError of kind network,
        // so a caller cannot tell it from a lost connection by the kind alone.
        EXPECT_EQ(error.kind(), TranslateCase::network);
    }
}
