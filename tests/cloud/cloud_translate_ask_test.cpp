// Translate and Ask through the coordinator, against the fake hosted service and the fake
// OpenAI-format provider on 127.0.0.1: both roads, their failure mappings, what the own key's
// prompt carries and what its reply becomes.
#include "cloud/cloud_operations.h"

#include "support/cloud/cloud_operations_fixture.h"
#include "support/common/run_task.h"

#include <gtest/gtest.h>

using TranslateCase = TranslateError::Case;
using AskCase = AskError::Case;

namespace {

// The error of type E that a call throws; none when it returns.
template <class E, class Call> std::optional<E> textServiceError(Call&& call)
{
    // Only E is caught. Another exception type passes through and fails the running test, so a
    // wrong error type is never mistaken for a call that returned.
    try {
        call();
    } catch (const E& error) {
        return error;
    }
    return std::nullopt;
}

TranslationRequest frenchGreeting()
{
    TranslationRequest request;
    request.text = QStringLiteral("Bonjour à tous");
    request.target = QStringLiteral("en");
    // Two is the number the own-key tests lean on: of the variations a model replies with, the
    // first two are considered and the rest are ignored.
    request.variations = 2;
    return request;
}

QByteArray translateEventData(const Json& value)
{
    return json::serialize(value);
}

// The system text, user message and token budget of a provider request.
struct SentPrompt {
    QString system;
    QString user;
    qint64 budget = 0;
};
// Reads the prompt back out of the JSON that the provider received. A message with the role
// "system" fills the system text and one with another role fills the user text, so a second
// message of the same kind would overwrite the first. A body that is not JSON, or has no
// "messages", throws and fails the test.
SentPrompt sentPrompt(const ReceivedRequest& request)
{
    const Json body = Json::parse(request.body.toStdString());
    SentPrompt prompt;
    for (const Json& message : body.at("messages")) {
        const QString content = QString::fromStdString(message.at("content").get<std::string>());
        (message.at("role") == "system" ? prompt.system : prompt.user) = content;
    }
    // Either name for the token limit is accepted, with "max_tokens" first. 0 means that the
    // request carried neither.
    prompt.budget = body.contains("max_tokens") ? body.at("max_tokens").get<qint64>() : body.value("max_completion_tokens", 0);
    return prompt;
}

// Both steps are needed for the own-key road: with the provider selected but nobody signed in, a
// call ends in ownKeySignedOut before anything is sent, as OwnKeyNeedsASignedInAccount shows.
struct OwnKeyCloud : CloudOperationsFixture {
    OwnKeyCloud()
    {
        signIn();
        selectOpenAI();
    }
};

}  // namespace

// ---- Translate: hosted ------------------------------------------------------------------------------

TEST(CloudTranslate, HostedTranslationStreamsUnderTheCallersKey)
{
    CloudOperationsFixture f;
    f.signIn();
    // The handler runs while the call below is in progress, so it can ask the fixture for its
    // credits at that moment. The texts come first and "done" closes the stream with the source
    // language.
    f.hosted.route("translate", [&](const ReceivedRequest&) {
        return FakeHostedService::events({
            FakeHostedService::event("translation", translateEventData({{"text", "Hello everyone"}})),
            FakeHostedService::event("translation", translateEventData({{"text", "Hi all"}})),
            FakeHostedService::event("done", translateEventData({{"source", "fr"}, {"target", "en"}, {"credits", f.hosted.creditsEcho()}})),
        });
    });
    QStringList arrived;
    const QUuid key = QUuid::createUuid();
    const TranslationResult result =
        runTask(f.cloud.translate(frenchGreeting(), key, [&](const QString& text) { arrived.append(text); }));
    // Each "translation" event reaches the handler once, in stream order, and the result holds the
    // same two texts again.
    EXPECT_EQ(arrived, QStringList({"Hello everyone", "Hi all"}));
    EXPECT_EQ(result.translations, (std::vector<QString>{"Hello everyone", "Hi all"}));
    EXPECT_EQ(result.source, "fr");
    EXPECT_TRUE(f.cloud.recentChecks().ids().empty());  // translations are not recorded
    const auto sent = f.hosted.requests("translate");
    // An assertion that stops the test, because the next line reads the first element.
    ASSERT_EQ(sent.size(), 1);
    // The key that the caller passed in travels as the header, written without braces. Whoever
    // calls translate therefore decides whether two calls count as the same request.
    EXPECT_EQ(sent[0].headers.value("idempotency-key"), key.toString(QUuid::WithoutBraces).toUtf8());
}

TEST(CloudTranslate, HostedFailuresMapToTranslateErrors)
{
    // Nothing sent: the floor is closed, or nobody is signed in.
    {
        CloudOperationsFixture f;
        // Nobody is signed in here either, and the own key is selected. Getting clientOutdated
        // rather than a signed-out error shows that the floor is looked at before the account, and
        // that it holds for the own-key road too.
        f.cloud.floor().refuse(QStringLiteral("Update"));
        f.selectOpenAI();
        EXPECT_EQ(textServiceError<TranslateError>([&] { runTask(f.cloud.translate(frenchGreeting(), QUuid::createUuid())); }),
                  TranslateError(TranslateCase::clientOutdated));
        EXPECT_TRUE(f.openai.requests().isEmpty());
    }
    {
        // No provider is selected, so this is the hosted road. Its signed-out error is the plain
        // case, not the ownKey one that carries a provider name.
        CloudOperationsFixture f;
        EXPECT_EQ(textServiceError<TranslateError>([&] { runTask(f.cloud.translate(frenchGreeting(), QUuid::createUuid())); }),
                  TranslateError(TranslateCase::signedOut));
        EXPECT_TRUE(f.hosted.requests().isEmpty());
    }
    // The service refuses.
    struct Row {
        const char* name;
        FakeReply reply;
        TranslateCase expected;
    };
    // The 400 row is told apart by its "client_outdated" error code. A 401 that comes back again
    // after the retry is a plain failure; signInEnded is kept for a renewal that yields no token,
    // as ARenewalThatYieldsNoTokenEndsTheSignIn shows.
    const std::vector<Row> rows{
        {"rate limited", FakeHostedService::refusal(429, "rate_limited"), TranslateCase::rateLimited},
        {"token refused twice", FakeHostedService::refusal(401, "invalid_token"), TranslateCase::failed},
        {"client outdated", FakeHostedService::json(400, Json{{"error", "client_outdated"}, {"message", "Please update."}}),
         TranslateCase::clientOutdated},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        CloudOperationsFixture f;
        f.signIn();
        // The reply is queued twice because a refused token leads to a second try, which has to
        // meet the same refusal. Each row builds its own fixture, so a reply left in the queue
        // cannot reach the next row.
        f.hosted.enqueue("translate", row.reply);
        f.hosted.enqueue("translate", row.reply);
        const auto error = textServiceError<TranslateError>([&] { runTask(f.cloud.translate(frenchGreeting(), QUuid::createUuid())); });
        ASSERT_TRUE(error);
        EXPECT_EQ(error->kind(), row.expected);
        // The outdated answer does more than raise an error: it also closes the floor. The other
        // two refusals must leave the floor without a state.
        EXPECT_EQ(f.cloud.floor().state().has_value(), row.expected == TranslateCase::clientOutdated);
    }
}

TEST(CloudTranslate, UsedUpCreditsAreRecordedBeforeTheErrorArrives)
{
    CloudOperationsFixture f;
    f.signIn();
    f.hosted.enqueue("translate", FakeHostedService::json(402, Json{{"error", "credits_exhausted"}, {"limit", 50}}));
    const auto error = textServiceError<TranslateError>([&] { runTask(f.cloud.translate(frenchGreeting(), QUuid::createUuid())); });
    ASSERT_TRUE(error);
    EXPECT_EQ(error->kind(), TranslateCase::creditsExhausted);
    // Read after the error has been caught: by then the pause is already in the stored
    // configuration, so code that handles the error can rely on it.
    const auto stored = f.cloud.configurationOrDefault();
    EXPECT_EQ(stored.inlinePausedLimit, 50);
    // The reply names a limit but no end time, so the test only holds that the pause ends later
    // than the fixture's clock.
    EXPECT_TRUE(stored.inlinePausedUntil && *stored.inlinePausedUntil > f.clock.now());
}

TEST(CloudTranslate, ARenewalThatYieldsNoTokenEndsTheSignIn)
{
    CloudOperationsFixture f;
    const QString first = f.signIn();
    // No reply is queued for "translate". The revoked token itself brings the refusal that makes
    // the call ask for a new one.
    f.hosted.revokeToken(first);
    f.accountService.tokenStatus = 400;  // the refresh is refused: the session is over
    const auto error = textServiceError<TranslateError>([&] { runTask(f.cloud.translate(frenchGreeting(), QUuid::createUuid())); });
    ASSERT_TRUE(error);
    EXPECT_EQ(error->kind(), TranslateCase::signInEnded);
}

// ---- Translate: own key -----------------------------------------------------------------------------

TEST(CloudTranslate, OwnKeyNeedsASignedInAccount)
{
    // The flag tells a sign-in that never was from one that has ended. Both stop the call before
    // the provider is reached, but the flag goes into the error, so the two cases stay distinct
    // for the caller.
    for (const bool ended : {false, true}) {
        CloudOperationsFixture f;
        f.selectOpenAI();
        f.configure([&](ProviderConfigurationStore::Persisted& p) { p.accountEnded = ended; });
        const auto error = textServiceError<TranslateError>([&] { runTask(f.cloud.translate(frenchGreeting(), QUuid::createUuid())); });
        EXPECT_EQ(error, TranslateError::ownKey(CloudCheckError::ownKeySignedOut(ended), "OpenAI"));
        EXPECT_TRUE(f.openai.requests().isEmpty());
    }
}

TEST(CloudTranslate, OwnKeyTranslationKeepsNewVariationsOnly)
{
    OwnKeyCloud f;
    TranslationRequest request = frenchGreeting();
    request.instructions = QStringLiteral("  Keep it short.\n");
    // The model put words in front of its JSON. The object is still found inside the reply, so
    // only a reply with no object at all fails, as at the end of this test.
    f.openai.enqueue(fake_openai::completion(
        R"(Here: {"source":"fr","translations":["BONJOUR à tous","Hello everyone","Hi all","Hey","Yo"]})"));
    bool arrived = false;
    const TranslationResult result =
        runTask(f.cloud.translate(request, QUuid::createUuid(), [&](const QString&) { arrived = true; }));
    EXPECT_FALSE(arrived);  // the own key answers whole
    // With two variations asked for, "BONJOUR à tous" and "Hello everyone" are taken. The first
    // repeats the text apart from case and is dropped, which leaves one. "Hi all" does not move up
    // to fill the gap, so a result can hold fewer variations than the request named.
    EXPECT_EQ(result.translations, std::vector<QString>{"Hello everyone"});
    // With a target in the request, the source named in the reply is reported. In
    // OwnKeySourceAndTarget, where no target is given, the recogniser's language wins instead.
    EXPECT_EQ(result.source, "fr");
    EXPECT_EQ(result.target, "en");
    EXPECT_FALSE(result.requestID);
    ASSERT_EQ(f.openai.requests().size(), 1);
    const SentPrompt prompt = sentPrompt(f.openai.requests()[0]);
    // Compared as an exact string, so the order of the keys counts. The instructions arrive
    // without their outer spaces and line break, and the target language is not part of the user
    // message.
    EXPECT_EQ(prompt.user, R"({"text":"Bonjour à tous","customInstructions":"Keep it short."})");
    EXPECT_EQ(prompt.budget, CloudOperations::translationTokenBudget);
    EXPECT_TRUE(f.hosted.requests().isEmpty());

    // Both kept variations repeat the text.
    f.openai.enqueue(fake_openai::completion(R"({"translations":["Bonjour à tous","bonjour À TOUS!","Hi"]})"));
    // "bonjour À TOUS!" counts as a repeat despite its case and added mark. "Hi" is the third
    // variation, beyond the two considered, so it does not save the translation.
    EXPECT_EQ(textServiceError<TranslateError>([&] { runTask(f.cloud.translate(request, QUuid::createUuid())); }),
              TranslateError::alreadyInTarget("en"));
    // No object in the reply.
    f.openai.enqueue(fake_openai::completion("Hello everyone"));
    EXPECT_EQ(textServiceError<TranslateError>([&] { runTask(f.cloud.translate(request, QUuid::createUuid())); }),
              TranslateError(TranslateCase::failed));
}

TEST(CloudTranslate, OwnKeySourceAndTarget)
{
    OwnKeyCloud f;  // the recogniser reads German
    TranslationRequest request;
    request.text = QStringLiteral("Guten Morgen");
    // No target is set, so it follows from the two languages: the text is read as German, which is
    // not the writing language, and the result goes into English.
    request.writingLanguage = QStringLiteral("en");
    request.yourLanguage = QStringLiteral("de");
    f.openai.enqueue(fake_openai::completion(R"({"source":"fr","translations":["Good morning"]})"));
    const TranslationResult result = runTask(f.cloud.translate(request, QUuid::createUuid()));
    EXPECT_EQ(result.source, "de");  // the recogniser's word against the model's
    EXPECT_EQ(result.target, "en");

    // Text in the writing language and no other language of the user's: nothing to translate into.
    f.recognizer = FixedLanguageRecognizer{LanguageHypothesis{QStringLiteral("en"), 0.9}};
    request.text = QStringLiteral("Good morning");
    // Without this reset German would still be there as the other language, and the English text
    // would have somewhere to go.
    request.yourLanguage.reset();
    EXPECT_EQ(textServiceError<TranslateError>([&] { runTask(f.cloud.translate(request, QUuid::createUuid())); }),
              TranslateError(TranslateCase::yourLanguageNeeded));
    // Digits and marks only: no words.
    request.text = QStringLiteral("12-34 !!");
    EXPECT_EQ(textServiceError<TranslateError>([&] { runTask(f.cloud.translate(request, QUuid::createUuid())); }),
              TranslateError(TranslateCase::nothingToTranslate));
    // Only the first call reached the provider. Both errors above were raised before sending,
    // which is why no replies were queued for them.
    EXPECT_EQ(f.openai.requests().size(), 1);
}

TEST(CloudTranslate, OwnKeyExplanation)
{
    OwnKeyCloud f;
    TranslationRequest request;
    request.explain = true;
    // One character over the limit. The error carries the limit of 1000, not the length of the
    // text.
    request.text = QString(1001, u'a');
    EXPECT_EQ(textServiceError<TranslateError>([&] { runTask(f.cloud.translate(request, QUuid::createUuid())); }),
              TranslateError::tooLong(1000));
    EXPECT_TRUE(f.openai.requests().isEmpty());

    // Exactly 1000 characters still pass, so the limit is inclusive.
    request.text = QString(1000, u'a');
    request.around = QStringLiteral("  ");
    request.translation = QStringLiteral(" aaa ");
    f.openai.enqueue(fake_openai::completion(
        R"({"source":"it","translation":"Something","kind":"word","meaning":"A long cry."})"));
    const TranslationResult result = runTask(f.cloud.translate(request, QUuid::createUuid()));
    EXPECT_EQ(result.target, "en");  // no target: English
    EXPECT_EQ(result.source, "it");
    EXPECT_EQ(result.translations, std::vector<QString>{"Something"});
    ASSERT_TRUE(result.explanation);
    EXPECT_EQ(result.explanation->meaning, "A long cry.");
    // value(0) yields an empty request when none was sent. Its empty body then fails to parse, so
    // the test fails without reading past the end of the list.
    const SentPrompt prompt = sentPrompt(f.openai.requests().value(0));
    // The blank "around" is left out of the message altogether, and the translation is trimmed
    // from " aaa " to "aaa".
    EXPECT_EQ(prompt.user, QStringLiteral(R"({"text":"%1","translation":"aaa"})").arg(request.text));
    EXPECT_EQ(prompt.budget, CloudOperations::explanationTokenBudget);

    // A translation that repeats the text is not offered.
    request.text = QStringLiteral("Ciao");
    f.openai.enqueue(fake_openai::completion(R"({"translation":"ciao","kind":"word","meaning":"Hello or goodbye."})"));
    // "ciao" equals "Ciao" apart from case, so the list is empty, yet the call returns. A plain
    // translation with nothing new throws alreadyInTarget instead.
    EXPECT_TRUE(runTask(f.cloud.translate(request, QUuid::createUuid())).translations.empty());
}

// ---- Ask -------------------------------------------------------------------------------------------------

namespace {

AskRequest askAboutDraft(bool reading = false)
{
    AskRequest request;
    request.reading = reading;
    request.text = QStringLiteral("Me and him goes there.");
    request.ask = QStringLiteral("Fix the grammar");
    return request;
}

// Joins the answer text whatever the pieces were, so the tests do not depend on where the stream
// was cut. Kind events are skipped.
QString joinedDeltas(const QList<AskEvent>& events)
{
    QString text;
    for (const AskEvent& event : events)
        if (event.type == AskEvent::Type::delta)
            text += event.delta;
    return text;
}

}  // namespace

TEST(CloudAsk, OwnKeyStreamsTheAnswerAfterItsKindLine)
{
    for (const bool reading : {false, true}) {
        SCOPED_TRACE(reading ? "reading" : "own text");
        OwnKeyCloud f;
        // The model says "edit" in both rounds. When the user is reading, the answer is still
        // reported as a reply, so the request can overrule the model's kind line.
        const AnswerKind kind = reading ? AnswerKind::reply : AnswerKind::edit;
        // The kind line is split over two pieces and has leading spaces, lower case and a colon: "
        // ed" and "it:" together are read as edit. The text after the line break is the answer.
        f.openai.enqueue(fake_openai::stream({"  ed", "it:\nBetter ", "sentence."}));
        QList<AskEvent> events;
        const AskAnswer answer = runTask(f.cloud.ask(askAboutDraft(reading), [&](const AskEvent& e) { events.append(e); }));
        ASSERT_FALSE(events.isEmpty());
        // The kind comes before the first delta and only once, so a handler knows what it is
        // showing before text arrives.
        EXPECT_EQ(events[0], AskEvent::ofKind(kind));
        EXPECT_EQ(std::count_if(events.begin(), events.end(), [](const AskEvent& e) { return e.type == AskEvent::Type::kind; }), 1);
        EXPECT_EQ(joinedDeltas(events), "Better sentence.");
        EXPECT_EQ(answer, (AskAnswer{.kind = kind, .answer = "Better sentence.", .requestID = std::nullopt, .id = std::nullopt}));
        const SentPrompt prompt = sentPrompt(f.openai.requests().value(0));
        // The system text opens with this marker. OwnKeyCanaryAndFences has the model repeat it to
        // show what happens when the prompt leaks into an answer.
        EXPECT_TRUE(prompt.system.startsWith("Marker: PV-7f3c1e92-ask-boundary\n\n"));
        EXPECT_EQ(prompt.budget, CloudOperations::askTokenBudget);
        EXPECT_TRUE(f.cloud.recentChecks().ids().empty());
    }
}

TEST(CloudAsk, OwnKeyRepliesThatAreNoAnswer)
{
    struct Row {
        const char* name;
        QStringList pieces;
        AskCase expected;
    };
    // The first two rows are refusals the model states by a word of its own. "REPLY" is a valid
    // kind, but with no text after it there is no answer, so it fails like a reply without a kind
    // line.
    const std::vector<Row> rows{
        {"off topic", {"OFF_TOPIC"}, AskCase::offTopic},
        {"harmful", {"HARMFUL\nI can't help with that."}, AskCase::declined},
        {"no kind line", {"Sure, here is my answer"}, AskCase::failed},
        {"kind alone", {"REPLY"}, AskCase::failed},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        OwnKeyCloud f;
        f.openai.enqueue(fake_openai::stream(row.pieces));
        QList<AskEvent> events;
        const auto error = textServiceError<AskError>([&] {
            runTask(f.cloud.ask(askAboutDraft(), [&](const AskEvent& e) { events.append(e); }));
        });
        EXPECT_EQ(error, AskError(row.expected));
        // The handler hears nothing in any row. For "REPLY" that means the kind is not announced
        // until answer text follows, and the sentence after "HARMFUL" is not passed on.
        EXPECT_TRUE(events.isEmpty());
    }
}

TEST(CloudAsk, OwnKeyCanaryAndFences)
{
    OwnKeyCloud f;
    // The canary stops the stream before its first character.
    f.openai.enqueue(fake_openai::stream({"ADD\nFine text. ", "Marker: PV-7f3c1e9", "2-ask-boundary and more"}));
    QList<AskEvent> events;
    EXPECT_EQ(textServiceError<AskError>([&] {
                  runTask(f.cloud.ask(askAboutDraft(), [&](const AskEvent& e) { events.append(e); }));
              }),
              AskError(AskCase::offTopic));
    // The canary is cut in two: the second piece ends at "PV-7f3c1e9" and the third completes it.
    // The unfinished part has to be held back until the next piece decides. The text before it
    // holds no capital P, so a single one here would mean that the canary's start had slipped out.
    EXPECT_FALSE(joinedDeltas(events).contains(u'P'));

    // A fenced body streams with its fence; the answer is unwrapped.
    events.clear();
    f.openai.enqueue(fake_openai::stream({"EDIT\n```text\nNew text\n```"}));
    const AskAnswer answer = runTask(f.cloud.ask(askAboutDraft(), [&](const AskEvent& e) { events.append(e); }));
    EXPECT_EQ(answer.answer, "New text");
    // The joined deltas and the returned answer differ here: the fence is streamed as it comes,
    // and only the finished answer has it removed.
    EXPECT_EQ(joinedDeltas(events), "```text\nNew text\n```");

    // Without a handler the reply is fetched whole.
    f.openai.enqueue(fake_openai::completion("ADD\nMore words."));
    EXPECT_EQ(runTask(f.cloud.ask(askAboutDraft())).answer, "More words.");
    // The third request of this test, after the canary and the fenced answer. A missing "stream"
    // counts as false.
    EXPECT_EQ(Json::parse(f.openai.requests().value(2).body.toStdString()).value("stream", false), false);
}

TEST(CloudAsk, OwnKeyFailuresBeforeAndAtTheProvider)
{
    // An invalid request fails before the session is even looked at.
    CloudOperationsFixture f;
    f.selectOpenAI();
    AskRequest empty;
    EXPECT_EQ(textServiceError<AskError>([&] { runTask(f.cloud.ask(empty)); }), AskError(AskCase::nothingToAsk));
    // The same signed-out state with a valid request. Only now does the account decide, which
    // shows the order of the two checks.
    EXPECT_EQ(textServiceError<AskError>([&] { runTask(f.cloud.ask(askAboutDraft())); }),
              AskError::ownKey(CloudCheckError::ownKeySignedOut(false), "OpenAI"));
    f.signIn();
    f.openai.enqueue(fake_openai::error(401, "invalid_request_error", "\"invalid_api_key\""));
    // The provider's 401 is about the user's key, not the account, so it becomes invalidKey with
    // the provider's name and the hosted service is not contacted.
    EXPECT_EQ(textServiceError<AskError>([&] { runTask(f.cloud.ask(askAboutDraft())); }),
              AskError::ownKey(CloudCheckError(CloudCheckError::Case::invalidKey), "OpenAI"));
    EXPECT_TRUE(f.hosted.requests().isEmpty());
}

TEST(CloudAsk, HostedAsksRecordTheirRequestAndUseFreshKeys)
{
    CloudOperationsFixture f;
    f.signIn();
    const QString id = QUuid::createUuid().toString(QUuid::WithoutBraces);
    f.hosted.route("ask", [&](const ReceivedRequest&) {
        return FakeHostedService::events({
            FakeHostedService::event("kind", translateEventData({{"kind", "add"}})),
            FakeHostedService::event("delta", translateEventData({{"text", "And more."}})),
            FakeHostedService::event("done", translateEventData({{"id", id}, {"credits", f.hosted.creditsEcho()}})),
        });
    });
    QList<AskEvent> events;
    const AskAnswer first = runTask(f.cloud.ask(askAboutDraft(), [&](const AskEvent& e) { events.append(e); }));
    // The same ask without a handler. The route serves it the same event stream, so on the hosted
    // road a caller without a handler still gets its answer.
    runTask(f.cloud.ask(askAboutDraft()));
    EXPECT_EQ(first.kind, AnswerKind::add);
    EXPECT_EQ(first.id, id);
    EXPECT_EQ(events, (QList<AskEvent>{AskEvent::ofKind(AnswerKind::add), AskEvent::ofDelta("And more.")}));
    ASSERT_TRUE(first.requestID);
    // Unlike translations and own-key asks, a hosted ask is recorded. The first ask's id is at the
    // front although a second ask has run since.
    EXPECT_EQ(f.cloud.recentChecks().ids().front(), *first.requestID);
    const auto sent = f.hosted.requests("ask");
    ASSERT_EQ(sent.size(), 2);
    // Translate is given its key by the caller, but ask takes none. Two asks with the same text
    // must still carry different keys, or the second could be taken for a repeat of the first.
    EXPECT_NE(sent[0].headers.value("idempotency-key"), sent[1].headers.value("idempotency-key"));

    // Credits used up: recorded, then reported.
    f.hosted.enqueue("ask", FakeHostedService::json(402, Json{{"error", "credits_exhausted"}, {"limit", 50}}));
    // The queued 402 is served ahead of the route set above, which would otherwise answer again.
    const auto error = textServiceError<AskError>([&] { runTask(f.cloud.ask(askAboutDraft())); });
    ASSERT_TRUE(error);
    EXPECT_EQ(error->kind(), AskCase::creditsExhausted);
    EXPECT_EQ(f.cloud.configurationOrDefault().inlinePausedLimit, 50);
}
