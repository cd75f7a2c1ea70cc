// The hosted Ask over real HTTP against the fake hosted service.
#include "cloud/hosted/ask_client.h"

#include "support/cloud/hosted/fake_hosted_service.h"
#include "support/common/recording_clock.h"
#include "support/common/run_task.h"

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {

// Both literals come back in the body that StreamedAnswerArrivesAsEvents compares, so changing
// either one here breaks that test.
AskRequest question(const QString& text = QStringLiteral("Is this clear?"))
{
    AskRequest request;
    request.text = QStringLiteral("Draft text.");
    request.ask = text;
    return request;
}

QByteArray askBody(const Json& value)
{
    return json::serialize(value);
}

class AskClientTest : public ::testing::Test {
protected:
    AskClientTest() { service.acceptToken("token-1"); }

    // The default key is evaluated anew at each call, so two asks by one test go out under
    // different keys unless the test passes one. Events and echoed credits pile up in the fixture
    // across calls, and nothing here clears them.
    QCoro::Task<AskAnswer> ask(AskRequest request, QUuid key = QUuid::createUuid(), std::stop_token token = {})
    {
        const AskClient::OnEvent onEvent = [this](const AskEvent& event) { events.append(event); };
        return AskClient::ask(std::move(request), key, onEvent,
                              service.call("token-1", clock, [this](const HostedCredits& c) { echoed.push_back(c); }), token);
    }
    // The failure of an ask, as the case name of whichever error it threw.
    std::string failureOf(AskRequest request)
    {
        // Folding the error type and its case into one string lets a table row state both at once:
        // a refused token has to surface as CloudAdapterError, for example, and not as an AskError
        // of similar meaning.
        try {
            runTask(ask(std::move(request)));
        } catch (const AskError& error) {
            // The whole error is kept because its name doesn't show its payload, such as the
            // length of a pause. The other catch leaves this value alone, so after a
            // CloudAdapterError it still holds the AskError of an earlier ask.
            lastError = error;
            return std::string("AskError.") + error.what();
        } catch (const CloudAdapterError& error) {
            return std::string("CloudAdapterError.") + error.what();
        }
        // This matches none of the expected names, so an ask that wrongly succeeds fails the
        // comparison and shows why.
        return "answered";
    }

    FakeHostedService service;
    RecordingClock clock;
    QList<AskEvent> events;
    std::vector<HostedCredits> echoed;
    std::optional<AskError> lastError;
};

}  // namespace

TEST_F(AskClientTest, StreamedAnswerArrivesAsEvents)
{
    // Written without braces, the form in which the id has to survive the trip through the done
    // event into the answer. The next test sends an id that is no UUID and gets none back.
    const QString id = QUuid::createUuid().toString(QUuid::WithoutBraces);
    service.route("ask", [&](const ReceivedRequest&) {
        // The two deltas around the ping join to "  Clearer text.\n", which the answer trims to
        // "Clearer text.". The delta after done must change neither the answer nor the events.
        FakeReply reply = FakeHostedService::events({
            FakeHostedService::event("kind", askBody({{"kind", "edit"}})),
            FakeHostedService::event("delta", askBody({{"text", "  Clearer "}})),
            FakeHostedService::event("ping", "{}"),
            FakeHostedService::event("delta", askBody({{"text", "text.\n"}})),
            FakeHostedService::event("done", askBody({{"id", id}, {"credits", service.creditsEcho()}})),
            FakeHostedService::event("delta", askBody({{"text", "never read"}})),
        });
        // Upper case and a charset parameter: the client has to recognise an event stream by its
        // media type regardless of case, or it would take this reply for a whole one.
        reply.headers[0].second = "TEXT/EVENT-STREAM; charset=utf-8";
        reply.headDelayMs = 200;  // a slow first byte
        return reply;
    });
    const AskAnswer answer = runTask(ask(question()));
    // The request id is not set in this test; it comes with the fake's event reply.
    EXPECT_EQ(answer, (AskAnswer{.kind = AnswerKind::edit, .answer = "Clearer text.", .requestID = "req_stream-1", .id = id}));
    // Deltas are passed on untrimmed, unlike the final answer, so a caller that joins them itself
    // gets the outer blanks too. The ping and the done event produce no event of their own.
    EXPECT_EQ(
        events,
        (QList<AskEvent>{AskEvent::ofKind(AnswerKind::edit), AskEvent::ofDelta("  Clearer "), AskEvent::ofDelta("text.\n")}));
    // The assertion stops the test before echoed[0] is read from an empty vector.
    ASSERT_EQ(echoed.size(), 1u);
    EXPECT_EQ(echoed[0].used, 1);

    // value(0) yields a default-constructed request if none was received, so a missing request
    // shows up as failed comparisons instead of an out-of-range access.
    const ReceivedRequest sent = service.requests("ask").value(0);
    EXPECT_EQ(sent.headers.value("authorization"), "Bearer token-1");
    // The whole body is compared, so this also proves that preset, conversation and style are left
    // out when the request doesn't set them.
    EXPECT_EQ(FakeHostedService::jsonBody(sent),
              (Json{{"stream", true},
                    {"text", "Draft text."},
                    {"messages", Json::array({{{"role", "user"}, {"content", "Is this clear?"}}})}}));
}

TEST_F(AskClientTest, BodyOfPresetsAndChats)
{
    // A plain JSON reply to a request that asked for a stream. The client must accept it, trim the
    // answer and drop an id that doesn't parse as a UUID.
    service.route("ask", [](const ReceivedRequest&) {
        return FakeHostedService::json(200, {{"kind", "reply"}, {"answer", " Fine. "}, {"id", "not-a-uuid"}});
    });
    // With a preset set, the typed question doesn't reach the body below, and neither does the
    // empty draft text. The second message has no time, so its "at" key is left out instead of
    // being sent as null; its empty sender is still sent.
    AskRequest chat;
    chat.ask = QStringLiteral("What did Ann ask?");
    chat.preset = AskPreset::summarizeChat;
    chat.style = SummaryStyle::todos;
    chat.conversation =
        Conversation{ChatSite::telegram, "unread", {{"Ann", QString("9:00"), "Lunch?", false}, {"", std::nullopt, "Yes", true}}};
    const AskAnswer answer = runTask(ask(chat));
    EXPECT_EQ(answer, (AskAnswer{.kind = AnswerKind::reply, .answer = "Fine.", .requestID = std::nullopt, .id = std::nullopt}));
    // Events come from streamed replies only; a whole reply is delivered just through the returned
    // answer.
    EXPECT_TRUE(events.isEmpty());
    EXPECT_EQ(FakeHostedService::jsonBody(service.requests("ask").value(0)),
              (Json{{"stream", true},
                    {"preset", "summarize_chat"},
                    {"conversation",
                     {{"site", "telegram"},
                      {"scope", "unread"},
                      {"messages",
                       Json::array({{{"from", "Ann"}, {"text", "Lunch?"}, {"at", "9:00"}}, {{"from", ""}, {"text", "Yes"}}})}}},
                    {"style", "todos"}}));
}

TEST_F(AskClientTest, StreamsThatFail)
{
    // Each row is a complete stream. "Edit" with a capital is not a known kind, so that answer
    // fails although text arrived. An answer of blanks only also counts as failed, because nothing
    // is left after trimming. An error event whose data isn't JSON still ends the ask, as the
    // general failure.
    const struct {
        const char* name;
        QList<QByteArray> events;
        // Closes the connection after the listed events. That is what separates a network error
        // from a stream that ended by its own events.
        bool cutOff;
        const char* expected;
    } cases[] = {
        {"unknown kind only",
         {FakeHostedService::event("kind", askBody({{"kind", "Edit"}})), FakeHostedService::event("delta", askBody({{"text", "x"}})),
          FakeHostedService::event("done", "")},
         false,
         "AskError.failed"},
        {"blank answer",
         {FakeHostedService::event("kind", askBody({{"kind", "add"}})), FakeHostedService::event("delta", askBody({{"text", " \n "}})),
          FakeHostedService::event("done", "{}")},
         false,
         "AskError.failed"},
        {"off topic",
         {FakeHostedService::event("kind", askBody({{"kind", "add"}})),
          FakeHostedService::event("error", askBody({{"error", "off_topic"}}))},
         false,
         "AskError.offTopic"},
        {"other error", {FakeHostedService::event("error", "not json")}, false, "AskError.failed"},
        {"cut off midway",
         {FakeHostedService::event("kind", askBody({{"kind", "add"}})), FakeHostedService::event("delta", askBody({{"text", "Half"}}))},
         true,
         "AskError.network"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FakeReply reply = FakeHostedService::events(c.events);
        reply.cutOff = c.cutOff;
        // One reply is queued for each ask, so a row is answered by its own stream and leaves
        // nothing behind for the next.
        service.enqueue("ask", reply);
        EXPECT_EQ(failureOf(question()), c.expected);
    }
}

TEST_F(AskClientTest, RefusalsAndWaits)
{
    // In progress: whole seconds only, at most 3 s; the third refusal is final. Same key throughout.
    service.enqueue("ask", FakeHostedService::refusal(409, "in_progress", "10"));
    service.enqueue("ask", FakeHostedService::refusal(409, "in_progress", "0.5"));
    service.enqueue("ask", FakeHostedService::refusal(409, "in_progress"));
    EXPECT_EQ(failureOf(question()), "AskError.failed");
    // The first wait is 10 s capped to 3 s. "0.5" is not a whole number, so the second falls back
    // to 1 s. The third refusal has no entry because no wait follows it.
    EXPECT_EQ(clock.sleeps, (std::vector<std::chrono::milliseconds>{3s, 1s}));
    // A set collapses equal keys, so size 1 means that all three requests carried the same one.
    QSet<QByteArray> keys;
    for (const ReceivedRequest& request : service.requests("ask"))
        keys.insert(request.headers.value("idempotency-key"));
    EXPECT_EQ(keys.size(), 1);

    // One first try and five resends use up all six replies. If the client gave up sooner, the
    // leftovers would answer the cases below.
    for (int i = 0; i < 6; ++i)
        service.enqueue("ask", FakeHostedService::json(429, {{"scope", "in_flight"}}));
    EXPECT_EQ(failureOf(question()), "AskError.busy");

    // A pause without a readable number of seconds lasts 3600, and a date counts as unreadable.
    // For 402, tier and limit are taken only when the body also names an error: {"tier": "paid"}
    // alone gives the same bare error as an empty body.
    const struct {
        const char* name;
        FakeReply reply;
        const char* expected;
        // Empty where the name says enough or where the failure is not an AskError and so never
        // reaches lastError.
        std::optional<AskError> error;
    } cases[] = {
        {"paused, no header", FakeHostedService::refusal(429, "ask_paused"), "AskError.paused", AskError::paused(3600)},
        {"paused 120", FakeHostedService::refusal(429, "ask_paused", "120"), "AskError.paused", AskError::paused(120)},
        {"paused, date", FakeHostedService::refusal(429, "ask_paused", "Sun, 01 Mar 2026 08:31:00 GMT"), "AskError.paused",
         AskError::paused(3600)},
        {"429 other", FakeHostedService::refusal(429, "slow_down"), "AskError.rateLimited", std::nullopt},
        {"402 bare", FakeReply{402, {}, {}}, "AskError.creditsExhausted", AskError::creditsExhausted({})},
        {"402 paid", FakeHostedService::json(402, {{"error", "credits"}, {"tier", "paid"}, {"limit", 500}}),
         "AskError.creditsExhausted",
         AskError::creditsExhausted({.resetsAt = std::nullopt, .tier = AccountTier::paid, .limit = 500})},
        {"402 without error", FakeHostedService::json(402, {{"tier", "paid"}}), "AskError.creditsExhausted",
         AskError::creditsExhausted({})},
        {"422 not JSON", FakeReply{422, {}, {"oops"}}, "AskError.failed", std::nullopt},
        {"422 declined", FakeHostedService::refusal(422, "declined"), "AskError.declined", std::nullopt},
        {"503", FakeHostedService::refusal(503, "upstream_busy"), "AskError.failed", std::nullopt},
        {"401", FakeHostedService::refusal(401, "invalid_token"), "CloudAdapterError.invalidKey", std::nullopt},
        {"outdated", FakeHostedService::json(400, {{"error", "client_outdated"}}), "CloudAdapterError.clientOutdated",
         std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        service.enqueue("ask", c.reply);
        EXPECT_EQ(failureOf(question()), c.expected);
        // lastError is not reset between rows, so comparing it in the 401 row, for example, would
        // test the error of an earlier row.
        if (c.error) {
            EXPECT_EQ(lastError, c.error);
        }
    }
}

TEST_F(AskClientTest, NothingIsSentForAnInvalidRequestOrDestination)
{
    // Neither text nor question is set, so validation rejects it before a request is made.
    AskRequest nothing;
    EXPECT_EQ(failureOf(nothing), "AskError.nothingToAsk");
    HostedCall live = service.call("token-1", clock);
    // Replaces the destination check that came with the fake's call by the live one, which turns
    // down the address the fake listens on. The ask reports that as a network error.
    live.destinations = ProviderDestinationValidator::live();
    try {
        runTask(AskClient::ask(question(), QUuid::createUuid(), {}, live));
        ADD_FAILURE() << "sent";
    } catch (const AskError& error) {
        EXPECT_EQ(error.kind(), AskError::Case::network);
    }
    // Called without a path, this covers both attempts above.
    EXPECT_TRUE(service.requests().isEmpty());
}

TEST(AskRequestTest, Validation)
{
    const Conversation oneMessage{ChatSite::slack, "loaded", {{"Ann", std::nullopt, "Hi", false}}};
    // Only lengths matter to the limits, so text and question are filled with one repeated letter.
    // An askLength of nullopt leaves the question as a new request has it, which differs from
    // passing a length of 0.
    const auto make = [](bool reading, qsizetype textLength, std::optional<qsizetype> askLength, std::optional<AskPreset> preset,
                         std::optional<Conversation> conversation = std::nullopt) {
        AskRequest request;
        request.reading = reading;
        request.text = QString(textLength, u'a');
        if (askLength)
            request.ask = QString(*askLength, u'q');
        request.preset = preset;
        request.conversation = std::move(conversation);
        return request.validate();
    };
    using C = AskError::Case;
    // Reduces the error to its case, so that nullopt stands for a valid request and payloads don't
    // take part in the comparison.
    const auto is = [](const std::optional<AskError>& error) { return error ? std::optional(error->kind()) : std::nullopt; };
    EXPECT_EQ(is(make(false, 0, 1, std::nullopt, oneMessage)), std::nullopt);
    // A conversation and a draft text exclude each other: the same request with a text length of 0
    // passes just above.
    EXPECT_EQ(is(make(false, 5, 1, std::nullopt, oneMessage)), C::nothingToAsk);
    EXPECT_EQ(is(make(false, 0, std::nullopt, AskPreset::summarizeChat, oneMessage)), std::nullopt);
    // The 500-character limit on the question holds even with a preset that needs no question.
    EXPECT_EQ(is(make(false, 0, 501, AskPreset::summarizeChat, oneMessage)), C::tooLong);
    // summarizeChat needs a conversation; draft text doesn't stand in for one.
    EXPECT_EQ(is(make(false, 5, std::nullopt, AskPreset::summarizeChat)), C::nothingToAsk);
    EXPECT_EQ(is(make(false, 5, std::nullopt, AskPreset::simplify)), C::nothingToAsk);
    // The text limit depends on the preset: 19000 characters being read are accepted for
    // summarize, but the same length is too long for simplify. Simplify also needs reading to be
    // set, as the line above shows.
    EXPECT_EQ(is(make(true, 19000, std::nullopt, AskPreset::summarize)), std::nullopt);
    EXPECT_EQ(is(make(true, 19000, std::nullopt, AskPreset::simplify)), C::tooLong);
    EXPECT_EQ(is(make(false, 4001, std::nullopt, AskPreset::continue_)), C::tooLong);
    // Both values sit exactly on their limits, 4000 and 500, and pass; one more in either is
    // refused by the neighbouring checks.
    EXPECT_EQ(is(make(false, 4000, 500, std::nullopt)), std::nullopt);
    EXPECT_EQ(is(make(false, 10, 501, AskPreset::reply)), C::tooLong);
    // A bare question is enough when writing, but when reading there has to be a text to ask
    // about.
    EXPECT_EQ(is(make(false, 0, 5, std::nullopt)), std::nullopt);
    EXPECT_EQ(is(make(true, 0, 5, std::nullopt)), C::nothingToAsk);
}
