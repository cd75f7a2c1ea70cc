// The hosted check over real HTTP against the fake hosted service: streamed and whole replies, the
// waits and resends of temporary refusals, key renewal, the status mapping and broken streams.
#include "cloud/hosted/hosted_check_adapter.h"

#include "cloud/hosted/account_tokens.h"
#include "cloud/net/provider_registry_error.h"
#include "support/cloud/hosted/fake_check_replies.h"
#include "support/common/recording_clock.h"
#include "support/common/run_task.h"

#include <gtest/gtest.h>

using namespace std::chrono_literals;
using Kind = CloudAdapterError::Kind;

namespace {

// The ids in the two fixes count these sentences from 0: id 0 corrects "Their here." and id 1
// corrects "It go well.".
const QString twoSentences = QStringLiteral("Their here. It go well.");
const QString firstFix = QStringLiteral(R"({"id":0,"replacement":"They're here."})");
const QString secondFix = QStringLiteral(R"({"id":1,"replacement":"It goes well."})");

// The scope and the 3 variations reappear in the body that the streaming test compares, so they
// have to change together.
SuggestionRequest checkOf(const QString& text, SuggestionMode mode = SuggestionMode::check)
{
    return {text, SuggestionSteeringContext(defaultDomainProfile, {}, ReplacementScope::sentence, 3, mode)};
}

QStringList replacements(const std::vector<Suggestion>& suggestions)
{
    QStringList texts;
    for (const Suggestion& suggestion : suggestions)
        texts.append(suggestion.replacement);
    return texts;
}

class HostedCheckAdapterTest : public ::testing::Test {
protected:
    HostedCheckAdapterTest() { service.acceptToken("token-1"); }

    // Without a key the adapter picks its own. Tests about reused keys pass one to stand for a
    // check that was started before.
    HostedCheckAdapter adapter(std::optional<QUuid> key = std::nullopt)
    {
        return HostedCheckAdapter(service.call("token-1", clock, [this](const HostedCredits& c) { echoed.push_back(c); }), key);
    }
    CheckObservers recording()
    {
        CheckObservers observers;
        // Each observer call becomes one entry, with its suggestions joined by "|". The size of
        // groups is therefore the number of calls, and two corrections delivered together would
        // show as a single entry.
        observers.suggestions = [this](const std::vector<Suggestion>& group) { groups.append(replacements(group).join(u'|')); };
        return observers;
    }
    // Also keeps the error in lastError, for tests that compare its message or wait and not just
    // its kind.
    Kind failureOf(const SuggestionRequest& request, CheckObservers observers = {})
    {
        try {
            HostedCheckAdapter check = adapter();
            runTask(check.suggestions(request, observers));
        } catch (const CloudAdapterError& error) {
            lastError = error;
            return error.kind();
        }
        ADD_FAILURE() << "the check did not fail";
        // Only satisfies the return type; the failure recorded above has already failed the test.
        return Kind::network;
    }
    // In the order of arrival and over the whole test, so later parts of a test must count the
    // requests of the earlier ones.
    QStringList keysSent() const
    {
        QStringList keys;
        for (const ReceivedRequest& request : service.requests("check"))
            keys.append(QString::fromUtf8(request.headers.value("idempotency-key")));
        return keys;
    }

    FakeHostedService service;
    RecordingClock clock;
    std::vector<HostedCredits> echoed;
    QStringList groups;
    std::optional<CloudAdapterError> lastError;
};

}  // namespace

TEST_F(HostedCheckAdapterTest, AnEndlessSuggestionStopsAtTheReplyCap)
{
    // One suggestion whose replacement never closes, in a stream that never ends, read as it streams.
    const auto unclosed = [](const ReceivedRequest&) {
        // The first event opens the array and a replacement string, and the second, 4000 letters
        // long, adds to that string without closing it. The parser thus never has a complete
        // suggestion to hand over, and only a limit on the reply's size can end the read.
        return FakeHostedService::endlessEvents(
            {FakeHostedService::event({}, fake_hosted::checkChunk(R"([{"id":0,"replacement":")"))},
            FakeHostedService::event({}, fake_hosted::checkChunk(QString(4000, u'a'))));
    };
    service.route("check", unclosed);
    service.route("rewrite", unclosed);
    for (const SuggestionMode mode : {SuggestionMode::check, SuggestionMode::rewrite}) {
        try {
            HostedCheckAdapter check = adapter();
            // Run with an explicit bound of 20 s, because the stream doesn't end by itself.
            runTask(check.suggestions(checkOf(twoSentences, mode), recording()), std::chrono::seconds(20));
            ADD_FAILURE() << "an endless answer was taken whole";
        } catch (const CloudAdapterError&) {
        }
    }
    // One request for each mode: hitting the cap is final and doesn't lead to a resend.
    EXPECT_EQ(service.requests("check").size(), 1);
    EXPECT_EQ(service.requests("rewrite").size(), 1);
    EXPECT_TRUE(groups.isEmpty());
}

TEST_F(HostedCheckAdapterTest, StreamedCheckShowsEachCorrectionAsItCompletes)
{
    // The array arrives in pieces that cut both elements; each correction is shown on its own.
    service.route("check", [this](const ReceivedRequest&) {
        // The first piece is [{"id":0,"r and the second brings the rest of that correction, so the
        // parser has to carry an unfinished element from one event to the next.
        FakeReply reply = fake_hosted::checkStream(service, {"[" + firstFix.left(10), firstFix.mid(10) + ",", secondFix + "]"});
        // Spaces the pieces out so that they don't all arrive in one read.
        reply.pieceDelayMs = 20;
        return reply;
    });
    HostedCheckAdapter check = adapter();
    const SuggestionResponse response = runTask(check.suggestions(checkOf(twoSentences), recording()));
    EXPECT_EQ(replacements(response.suggestions), QStringList({"They're here.", "It goes well."}));
    // Two entries instead of one joined by "|": the observer was called as soon as each correction
    // was complete.
    EXPECT_EQ(groups, QStringList({"They're here.", "It goes well."}));
    EXPECT_EQ(response.requestID, QStringLiteral("req_stream-1"));
    ASSERT_EQ(echoed.size(), 1u);
    EXPECT_EQ(echoed[0], (HostedCredits{.used = 1, .limit = 50, .resetsAt = std::nullopt}));

    const ReceivedRequest sent = service.requests("check").value(0);
    EXPECT_EQ(sent.method, "POST");
    EXPECT_EQ(sent.headers.value("authorization"), "Bearer token-1");
    EXPECT_TRUE(sent.headers.value("parlavent-client").startsWith("linux; v="));
    // Parsing the key and writing it again gives the same text only if it was already a lower-case
    // UUID with hyphens and no braces. Anything else would come back changed, or as the null UUID.
    EXPECT_TRUE(QUuid::fromString(QString::fromUtf8(sent.headers.value("idempotency-key"))).toString(QUuid::WithoutBraces)
                == QString::fromUtf8(sent.headers.value("idempotency-key")));
    const Json body = FakeHostedService::jsonBody(sent);
    // Compared as a whole, so an extra key fails as well. "stream" is there because an observer
    // was passed.
    EXPECT_EQ(body,
              (Json{{"text", twoSentences.toStdString()},
                    {"scope", "sentence"},
                    {"variations", 3},
                    {"context", json::rawValue(defaultDomainProfile).toStdString()},
                    {"markdown", false},
                    {"source", "manual"},
                    {"stream", true}}));
}

TEST_F(HostedCheckAdapterTest, WholeReplyWithoutObserverAndRewriteEndpoint)
{
    service.route("check", [this](const ReceivedRequest&) { return fake_hosted::checkWhole(service, "[" + firstFix + "]"); });
    service.route("rewrite", [this](const ReceivedRequest&) { return fake_hosted::checkWhole(service, "[]"); });
    HostedCheckAdapter check = adapter();
    // No observer is passed, so the client doesn't ask for a stream at all: the key is missing
    // from the body, not set to false.
    const SuggestionResponse response = runTask(check.suggestions(checkOf(twoSentences)));
    EXPECT_EQ(replacements(response.suggestions), QStringList({"They're here."}));
    EXPECT_EQ(response.requestID, QStringLiteral("req_whole-1"));
    EXPECT_FALSE(FakeHostedService::jsonBody(service.requests("check").value(0)).contains("stream"));
    EXPECT_EQ(echoed.size(), 1u);

    // A rewrite goes to its own endpoint and names neither source nor tone.
    HostedCheckAdapter rewrite = adapter();
    runTask(rewrite.suggestions(checkOf(twoSentences, SuggestionMode::rewrite), recording()));
    const Json body = FakeHostedService::jsonBody(service.requests("rewrite").value(0));
    EXPECT_FALSE(body.contains("source"));
    EXPECT_FALSE(body.contains("tone"));
    // A JSON reply to a streaming request is read whole: the observer is never called.
    EXPECT_TRUE(groups.isEmpty());
}

TEST_F(HostedCheckAdapterTest, NothingIsSentForBlankOrOversizedText)
{
    HostedCheckAdapter check = adapter();
    // Blank text is no error: the caller gets an empty list without spending a request.
    EXPECT_TRUE(runTask(check.suggestions(checkOf(QStringLiteral(" \n\t ")))).suggestions.empty());
    EXPECT_EQ(failureOf(checkOf(QString(40000, u'a'))), Kind::requestTooLong);
    EXPECT_TRUE(service.requests().isEmpty());
}

TEST_F(HostedCheckAdapterTest, LiveDestinationCheckRefusesThisMachine)
{
    HostedCall call = service.call("token-1", clock);
    // The live check turns down the address of the fake service. Here the caller sees the
    // ProviderRegistryError itself, whereas the ask client reports the same case as its own
    // network error.
    call.destinations = ProviderDestinationValidator::live();
    HostedCheckAdapter check(call);
    EXPECT_THROW(runTask(check.suggestions(checkOf(twoSentences))), ProviderRegistryError);
    EXPECT_TRUE(service.requests().isEmpty());
}

TEST_F(HostedCheckAdapterTest, InProgressRefusalsWaitAndResendWithTheSameKey)
{
    service.enqueue("check", FakeHostedService::refusal(409, "in_progress", "0.5"));
    service.enqueue("check", FakeHostedService::refusal(409, "in_progress", "10"));
    // The route answers once the two queued refusals are used up.
    service.route("check", [this](const ReceivedRequest&) { return fake_hosted::checkWhole(service, "[]"); });
    HostedCheckAdapter check = adapter();
    runTask(check.suggestions(checkOf(twoSentences)));
    // "0.5" is honoured as 500 ms, where the ask client takes only whole seconds. 10 s is cut to
    // the same limit of 3 s.
    EXPECT_EQ(clock.sleeps, (std::vector<std::chrono::milliseconds>{500ms, 3s}));
    const QStringList keys = keysSent();
    // Asserted before keys[0] is read. The same key on all three requests lets the service see
    // them as one check and not as three.
    ASSERT_EQ(keys.size(), 3);
    EXPECT_EQ(keys.count(keys[0]), 3);

    // Missing, negative and unreadable headers; a third refusal is final.
    clock.sleeps.clear();
    service.enqueue("check", FakeHostedService::refusal(409, "in_progress"));
    service.enqueue("check", FakeHostedService::refusal(409, "in_progress", "-2"));
    service.enqueue("check", FakeHostedService::refusal(409, "in_progress", " 1"));
    EXPECT_EQ(failureOf(checkOf(twoSentences)), Kind::unexpectedStatus);
    // No header means 1 s and a negative one means no wait. The " 1" belongs to the third refusal,
    // after which there is no further wait.
    EXPECT_EQ(clock.sleeps, (std::vector<std::chrono::milliseconds>{1s, 0ms}));
}

TEST_F(HostedCheckAdapterTest, InFlightRefusalsResendFiveTimesThenBusy)
{
    // This kind of refusal has its own allowance: five resends, against two for a check in
    // progress. Six replies cover the first try and all the resends.
    FakeReply inFlight = FakeHostedService::json(429, Json{{"scope", "in_flight"}}, {{"Retry-After", "2"}});
    for (int i = 0; i < 6; ++i)
        service.enqueue("check", inFlight);
    EXPECT_EQ(failureOf(checkOf(twoSentences)), Kind::busy);
    // The wait named by the last refusal is passed on, so the caller knows when another try makes
    // sense.
    EXPECT_EQ(lastError->retryAfter(), std::optional(std::chrono::milliseconds(2s)));
    EXPECT_EQ(clock.sleeps, std::vector<std::chrono::milliseconds>(5, 2s));
    EXPECT_EQ(keysSent().size(), 6);
    EXPECT_EQ(keysSent().count(keysSent()[0]), 6);
}

TEST_F(HostedCheckAdapterTest, UsedKeyIsRenewedOnce)
{
    // The caller's key was answered before: the service refuses it, the adapter renews it once.
    const QUuid pending = QUuid::createUuid();
    // The handler answers each accepted check, so the refusal of the reused key comes from the
    // fake's own bookkeeping and not from this test.
    service.route("check", [this](const ReceivedRequest&) { return fake_hosted::checkWhole(service, "[]"); });
    HostedCheckAdapter first = adapter(pending);
    runTask(first.suggestions(checkOf(twoSentences)));
    // A new adapter with the same key, as after a restart that forgot the first answer.
    HostedCheckAdapter again = adapter(pending);
    runTask(again.suggestions(checkOf(twoSentences)));
    QStringList keys = keysSent();
    // One request from the first adapter and two from the second: the refused one with the old key
    // and the resend with a new one.
    ASSERT_EQ(keys.size(), 3);
    EXPECT_EQ(keys[1], hosted_request::keyText(pending));
    EXPECT_NE(keys[2], keys[1]);

    // Renewed once only: a second refusal of that kind is final.
    service.enqueue("check", FakeHostedService::refusal(409, "already_answered"));
    // Different names for the same situation: either makes the key unusable, and together they use
    // up the single renewal.
    service.enqueue("check", FakeHostedService::refusal(409, "key_reused"));
    EXPECT_EQ(failureOf(checkOf(twoSentences)), Kind::unexpectedStatus);
    keys = keysSent();
    // Three requests came before, so 3 and 4 are the two refused here. The new key was tried once
    // before the check gave up.
    EXPECT_NE(keys[3], keys[4]);
}

TEST_F(HostedCheckAdapterTest, RefusalsMapToTheirErrors)
{
    // The tier and limit of a 402 count here even though the body names no error, unlike in the
    // ask client. A message from the service is trimmed before it is kept. A 503 is busy only when
    // its body says so; a bare one is just an unexpected status.
    const struct {
        const char* name;
        FakeReply reply;
        CloudAdapterError expected;
    } cases[] = {
        {"402 credits", FakeHostedService::json(402, Json{{"limit", 50}, {"tier", "velto"}}),
         CloudAdapterError::creditsExhausted({.resetsAt = std::nullopt, .tier = AccountTier::paid, .limit = 50})},
        {"outdated", FakeHostedService::json(400, Json{{"error", "client_outdated"}, {"message", "\n Update now. \n"}}),
         CloudAdapterError::clientOutdated(QStringLiteral("Update now."))},
        {"403", FakeHostedService::refusal(403, "forbidden"), CloudAdapterError(Kind::invalidKey)},
        {"429", FakeHostedService::refusal(429, "rate_limited", "120"), CloudAdapterError::rateLimited(120s)},
        {"503 busy", FakeHostedService::refusal(503, "upstream_busy", "7"), CloudAdapterError::busy(7s)},
        {"503 bare", FakeReply{503, {}, {}}, CloudAdapterError(Kind::unexpectedStatus)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        service.enqueue("check", c.reply);
        // The returned kind is dropped because the next line compares the complete error, with its
        // wait, message or credits.
        failureOf(checkOf(twoSentences));
        EXPECT_EQ(lastError, c.expected);
    }
}

TEST_F(HostedCheckAdapterTest, RefusedTokenIsRenewedOnceThroughTheAccount)
{
    // The account hands out token-1, which the service no longer accepts, then token-2.
    struct Tokens : AccountTokens {
        int renewals = 0;
        // Hands out the old token each time, even after a renewal, so each run below starts with a
        // token that the service refuses.
        QCoro::Task<QString> accessToken(std::stop_token) override { co_return QStringLiteral("token-1"); }
        QCoro::Task<QString> renewedAccessToken(std::stop_token) override
        {
            ++renewals;
            co_return QStringLiteral("token-2");
        }
    } tokens;
    service.route("check", [this](const ReceivedRequest&) { return fake_hosted::checkWhole(service, "[" + firstFix + "]"); });
    service.revokeToken("token-1");
    service.acceptToken("token-2");
    const std::function<QCoro::Task<SuggestionResponse>(QString)> check =
        [this](QString accessToken) -> QCoro::Task<SuggestionResponse> {
        // The adapter lives in this coroutine's frame, so the co_await below is needed: returning
        // the inner task directly would destroy the adapter before the check has run.
        HostedCheckAdapter adapter(service.call(accessToken, clock));
        SuggestionRequest request = checkOf(twoSentences);
        co_return co_await adapter.suggestions(std::move(request));
    };
    const SuggestionResponse response = runTask(withAccountToken(tokens, check));
    EXPECT_EQ(replacements(response.suggestions), QStringList({"They're here."}));
    EXPECT_EQ(tokens.renewals, 1);
    const QList<ReceivedRequest> sent = service.requests("check");
    // The refused request and its repetition with the new token; nothing is sent a third time.
    ASSERT_EQ(sent.size(), 2);
    EXPECT_EQ(sent[0].headers.value("authorization"), "Bearer token-1");
    EXPECT_EQ(sent[1].headers.value("authorization"), "Bearer token-2");

    // Refused again after the renewal: the refusal reaches the caller.
    service.revokeToken("token-2");
    // Now token-2 is refused as well. The count of 2 is one renewal for each run, so the second
    // refusal did not trigger another.
    EXPECT_THROW(runTask(withAccountToken(tokens, check)), CloudAdapterError);
    EXPECT_EQ(tokens.renewals, 2);
}

TEST_F(HostedCheckAdapterTest, StreamsThatBreakOff)
{
    const QString both = "[" + firstFix + "," + secondFix + "]";
    // The kind depends on whether the user has already seen a correction. With nothing shown, a
    // filtered reply is declined and a truncated one malformed; after the first correction a
    // broken stream is an unexpected status. The first row fails although its array is complete,
    // because the done event is missing, and the last fails although done arrived, because the
    // array is still open.
    const struct {
        const char* name;
        QStringList pieces;
        bool done;
        QByteArray finish;
        Kind expected;
        // The number of observer calls expected before the failure: corrections that were complete
        // are shown even if the check then fails.
        int shown;
    } cases[] = {
        {"no done event", {both}, false, "stop", Kind::unexpectedStatus, 2},
        {"filtered, nothing shown", {"[]"}, true, "content_filter", Kind::declined, 0},
        {"cut at the limit, nothing shown", {"["}, true, "length", Kind::malformedResponse, 0},
        {"cut at the limit after one", {"[" + firstFix + ","}, true, "length", Kind::unexpectedStatus, 1},
        {"array never closed", {"[" + firstFix}, true, "stop", Kind::unexpectedStatus, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Emptied for each row, since the size check below counts this row's calls only.
        groups.clear();
        service.enqueue("check", fake_hosted::checkStream(service, c.pieces, c.done, c.finish));
        EXPECT_EQ(failureOf(checkOf(twoSentences), recording()), c.expected);
        EXPECT_EQ(groups.size(), c.shown);
    }
    // A connection that closes midway, after the head and one piece.
    groups.clear();
    FakeReply cut = fake_hosted::checkStream(service, {"[" + firstFix + ",", secondFix}, true);
    // Keeps only the first piece, which holds the whole first correction and the comma after it.
    cut.pieces = cut.pieces.mid(0, 1);
    cut.cutOff = true;
    service.enqueue("check", cut);
    EXPECT_EQ(failureOf(checkOf(twoSentences), recording()), Kind::unexpectedStatus);
    // What was shown before the connection closed is not taken back; the failure is reported in
    // addition.
    EXPECT_EQ(groups, QStringList({"They're here."}));
}

TEST_F(HostedCheckAdapterTest, MalformedEventsAreSkipped)
{
    // Field names are case-sensitive, so "Data:" adds nothing and "Event: done" doesn't end the
    // stream, while "event:done" does even without a space. Only the first choice of a chunk is
    // read, so "garbage" is dropped. What remains is [not json at all, followed by the first fix
    // and the closing bracket.
    const QList<QByteArray> events{
        FakeHostedService::event({}, "not json"),
        FakeHostedService::event({}, R"({"choices":[{"delta":{"content":5}}]})"),
        FakeHostedService::event({}, R"({"choices":[{"delta":{"content":"["}},{"delta":{"content":"garbage"}}]})"),
        ": a comment\nid: 7\nData: ignored\n\n",
        FakeHostedService::event({}, fake_hosted::checkChunk("not json at all,", "stop")),
        FakeHostedService::event({}, fake_hosted::checkChunk(firstFix + "]")),
        "Event: done\n\n",
        "event:done\ndata: {}\n\n",
        FakeHostedService::event({}, fake_hosted::checkChunk("never read")),
    };
    // The media type is matched without regard to case here too.
    service.enqueue("check", FakeHostedService::events(events, "Text/Event-Stream; charset=utf-8"));
    HostedCheckAdapter check = adapter();
    // The element that is not JSON is dropped; the finish reason of an earlier chunk is kept.
    const SuggestionResponse response = runTask(check.suggestions(checkOf(twoSentences), recording()));
    EXPECT_EQ(replacements(response.suggestions), QStringList({"They're here."}));
    EXPECT_EQ(groups, QStringList({"They're here."}));
}

TEST_F(HostedCheckAdapterTest, CancellingEndsTheCall)
{
    // During a wait: the wait's own cancellation.
    std::stop_source stop;
    // The recording clock calls this when the client starts to wait, so the stop arrives during
    // the wait without any real time passing.
    clock.onSleep = [&] { stop.request_stop(); };
    service.enqueue("check", FakeHostedService::refusal(409, "in_progress"));
    HostedCheckAdapter check = adapter();
    // Cancelling a wait surfaces as Cancelled and not as a CloudAdapterError, so callers must be
    // ready for both.
    EXPECT_THROW(runTask(check.suggestions(checkOf(twoSentences), {}, stop.get_token())), Cancelled);

    // While the reply is awaited (a slow first byte): network.
    std::stop_source inFlight;
    FakeReply slow = fake_hosted::checkWhole(service, "[]");
    // Long enough that the stop after 100 ms reliably falls before the first byte of the reply.
    slow.headDelayMs = 2000;
    service.enqueue("check", slow);
    QTimer::singleShot(100, [&] { inFlight.request_stop(); });
    HostedCheckAdapter slowCheck = adapter();
    try {
        runTask(slowCheck.suggestions(checkOf(twoSentences), {}, inFlight.get_token()));
        ADD_FAILURE() << "not cancelled";
    } catch (const CloudAdapterError& error) {
        // Once the request is under way, a stop looks like a lost connection. A Cancelled would
        // not be caught here and would fail the test.
        EXPECT_EQ(error.kind(), Kind::network);
    }
}
