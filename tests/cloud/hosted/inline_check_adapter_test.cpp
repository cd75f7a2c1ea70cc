// The as-you-type check over real HTTP against the fake hosted service.
#include "cloud/hosted/inline_check_adapter.h"

#include "support/cloud/hosted/fake_hosted_service.h"
#include "support/common/recording_clock.h"
#include "support/common/run_task.h"

#include <gtest/gtest.h>

using namespace std::chrono_literals;
using Kind = CloudAdapterError::Kind;

namespace {

// These tests drive InlineCheckAdapter over HTTP against a fake service whose "check" replies are
// set beforehand, either by a route or by a queue. The request builder gives each check a fresh
// idempotency key, and the fixture supplies the call with its token, clock and credits callback. A
// test then looks at the decoded reply or the kind of the thrown error, and after that at what the
// fake received and which sleeps the clock recorded. Requests and sleeps pile up during a test, so
// the order of the checks matters.
InlineCheckRequest paragraph(bool force = false)
{
    return InlineCheckRequest{.text = QStringLiteral("Their here."),
                              .steering = SuggestionSteeringContext(defaultDomainProfile),
                              .force = force,
                              .idempotencyKey = QUuid::createUuid(),
                              .languages = std::nullopt,
                              .supersedes = {}};
}

class InlineCheckAdapterTest : public ::testing::Test {
protected:
    InlineCheckAdapterTest() { service.acceptToken("token-1"); }

    InlineCheckAdapter adapter()
    {
        // The callback captures the fixture, so the adapter must not outlive it. Credits from a
        // reply end up in echoed, where a test can count them.
        return InlineCheckAdapter(service.call("token-1", clock, [this](const HostedCredits& c) { echoed.push_back(c); }));
    }
    Kind failureOf(InlineCheckRequest request)
    {
        // Another type of exception is not caught here and fails the test by itself. If nothing is
        // thrown, the failure is recorded first and network is returned just because a value is
        // needed.
        try {
            InlineCheckAdapter check = adapter();
            runTask(check.check(std::move(request)));
        } catch (const CloudAdapterError& error) {
            lastError = error;
            return error.kind();
        }
        ADD_FAILURE() << "the check did not fail";
        return Kind::network;
    }
    QStringList keysSent() const
    {
        QStringList keys;
        // Keys are listed in the order the fake lists its requests, resends included, which is
        // what lets a test compare the key of a retry with the one before it.
        for (const ReceivedRequest& request : service.requests("check"))
            keys.append(QString::fromUtf8(request.headers.value("idempotency-key")));
        return keys;
    }

    FakeHostedService service;
    RecordingClock clock;
    std::vector<HostedCredits> echoed;
    std::optional<CloudAdapterError> lastError;
};

}  // namespace

TEST_F(InlineCheckAdapterTest, EditsOfAParagraph)
{
    // The first edit runs backwards, from 5 to 3, and must be dropped. The second has no category
    // and a null spelling, which come out as grammar and false.
    service.route("check", [this](const ReceivedRequest&) {
        return FakeHostedService::json(
            200,
            {{"edits",
              Json::array(
                  {{{"start", 5}, {"end", 3}, {"original", "x"}, {"replacement", "y"}},
                   {{"start", 0}, {"end", 5}, {"original", "Their"}, {"replacement", "They're"}, {"spelling", nullptr}}})},
             {"language", "en"},
             {"credits", service.creditsEcho()}},
            {{"X-Request-Id", "req_inline-1"}});
    });
    InlineCheckRequest request = paragraph();
    // Twelve languages and seven superseded ids go in; the assertions below expect ten languages
    // and five ids to be sent.
    request.languages = std::vector<QString>{"en", "de", "fr", "es", "it", "pt", "nl", "sv", "da", "fi", "pl", "cs"};
    for (int i = 0; i < 7; ++i)
        request.supersedes.push_back(QUuid::createUuid());
    InlineCheckAdapter check = adapter();
    // The request is passed without a move because its supersedes list is read again below.
    const InlineCheckReply reply = runTask(check.check(request));
    ASSERT_TRUE(std::holds_alternative<InlineEditsReply>(reply));
    const InlineEditsReply& edits = std::get<InlineEditsReply>(reply);
    ASSERT_EQ(edits.edits.size(), 1u);
    // The item is 1 although this is the sole edit kept: it is the position in the reply's array,
    // counted from 0 before the backwards edit was dropped.
    EXPECT_EQ(edits.edits[0],
              (InlineEdit{.range = {0, 5},
                          .original = "Their",
                          .replacement = "They're",
                          .category = SuggestionCategory::grammar,
                          .item = 1,
                          .spelling = false}));
    EXPECT_EQ(edits.requestID, QStringLiteral("req_inline-1"));
    EXPECT_EQ(edits.language, QStringLiteral("en"));
    EXPECT_EQ(echoed.size(), 1u);

    // On an empty list value(0) gives a default request, so a missing request shows up as failed
    // expectations and not as a crash.
    const ReceivedRequest sent = service.requests("check").value(0);
    QStringList five;
    for (int i = 0; i < 5; ++i)
        five.append(hosted_request::keyText(request.supersedes[std::size_t(i)]));
    // The first five ids are kept, in their original order, and joined with a comma and a space.
    EXPECT_EQ(sent.headers.value("supersedes"), five.join(", ").toUtf8());
    const Json body = FakeHostedService::jsonBody(sent);
    EXPECT_EQ(body.value("source", ""), "inline");
    EXPECT_EQ(body["languages"].size(), 10u);
    EXPECT_FALSE(body.contains("instructions"));
}

TEST_F(InlineCheckAdapterTest, SkippedAndUnreadableReplies)
{
    service.enqueue("check",
                    FakeHostedService::json(200, {{"edits", Json::array()}, {"skipped", "not_english"}, {"language", "de"}}));
    InlineCheckAdapter check = adapter();
    EXPECT_EQ(runTask(check.check(paragraph())), InlineCheckReply(InlineSkippedReply{InlineSkip::notEnglish, QString("de")}));
    // This reply gives the same skip reason but has neither edits nor a language, and is rejected
    // as malformed.
    service.enqueue("check", FakeHostedService::json(200, {{"skipped", "not_english"}}));
    EXPECT_EQ(failureOf(paragraph()), Kind::malformedResponse);
    EXPECT_EQ(failureOf(InlineCheckRequest{.text = QString(2001, u'a'),
                                           .steering = {},
                                           .force = false,
                                           .idempotencyKey = QUuid::createUuid(),
                                           .languages = std::nullopt,
                                           .supersedes = {}}),
              Kind::requestTooLong);
    // Two requests for three checks: the text of 2001 characters was turned down before anything
    // was sent.
    EXPECT_EQ(service.requests("check").size(), 2);
}

TEST_F(InlineCheckAdapterTest, RefusalsWaitsAndKeys)
{
    // Three refusals give two sleeps, so the third one is final and is not waited on. They name no
    // delay, and each wait is one second.
    for (int i = 0; i < 3; ++i)
        service.enqueue("check", FakeHostedService::refusal(409, "in_progress"));
    EXPECT_EQ(failureOf(paragraph()), Kind::unexpectedStatus);
    EXPECT_EQ(clock.sleeps, (std::vector<std::chrono::milliseconds>{1s, 1s}));

    // Answered before: an unforced check fails at once, a forced one renews its key once.
    service.enqueue("check", FakeHostedService::refusal(409, "already_answered"));
    EXPECT_EQ(failureOf(paragraph()), Kind::alreadyAnswered);
    // The count is taken before the forced check, so that mid() below leaves just the keys of that
    // check.
    const qsizetype before = keysSent().size();
    service.enqueue("check", FakeHostedService::refusal(409, "already_answered"));
    service.enqueue("check", FakeHostedService::refusal(409, "already_answered"));
    // The second "already_answered" is not reported as alreadyAnswered here: once the key has been
    // renewed, the refusal counts as an unexpected status.
    EXPECT_EQ(failureOf(paragraph(true)), Kind::unexpectedStatus);
    const QStringList keys = keysSent().mid(before);
    ASSERT_EQ(keys.size(), 2);
    EXPECT_NE(keys[0], keys[1]);

    for (int i = 0; i < 6; ++i)
        service.enqueue("check", FakeHostedService::json(429, {{"scope", "in_flight"}}));
    EXPECT_EQ(failureOf(paragraph()), Kind::busy);
    // The replies carry no Retry-After, yet the error offers one second. lastError comes from the
    // failureOf call just above, so that call has to run first.
    EXPECT_EQ(lastError->retryAfter(), std::optional(std::chrono::milliseconds(1s)));

    service.enqueue("check", FakeHostedService::refusal(503, "upstream_busy", "30"));
    EXPECT_EQ(failureOf(paragraph()), Kind::busy);
    // Here the delay is the refusal's own: "30" is read as seconds and becomes 30000 ms.
    EXPECT_EQ(lastError->retryAfter(), std::optional(std::chrono::milliseconds(30s)));
    // Revoking comes last because the checks above need the token. No reply is queued, so the
    // refusal has to come from the token.
    service.revokeToken("token-1");
    EXPECT_EQ(failureOf(paragraph()), Kind::invalidKey);
}
