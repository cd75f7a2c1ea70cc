// The offered languages and the feedback refusal, against the fake hosted service.
#include "cloud/hosted/languages_client.h"

#include "support/cloud/hosted/fake_hosted_service.h"
#include "support/common/recording_clock.h"
#include "support/common/run_task.h"

#include <gtest/gtest.h>

using Kind = CloudAdapterError::Kind;

// The tests check how LanguagesClient tidies the offered tags, what it leaves out of its request
// and which replies it rejects, and how ReportClient reads a refusal body. The first goes through
// the fake service over HTTP; the second decodes byte strings directly.
TEST(LanguagesClientTest, FetchesCleanedTagsWithoutAnAccountToken)
{
    FakeHostedService service;
    RecordingClock clock;
    service.route("languages", [](const ReceivedRequest&) {
        // Tags are lowercased, repeats dropped and malformed ones skipped, with the order kept:
        // "EN", "en", "De", "not a tag" becomes en, de.
        return FakeHostedService::json(200, {{"check", Json::array({"EN", "en", "De", "not a tag"})}});
    });
    EXPECT_EQ(runTask(LanguagesClient::fetch(service.call("token-1", clock))), QStringList({"en", "de"}));
    const ReceivedRequest sent = service.requests("languages").value(0);
    // The call does hold a token, so its absence here shows that the fetch leaves it out.
    EXPECT_FALSE(sent.headers.contains("authorization"));
    EXPECT_FALSE(sent.headers.contains("content-type"));
    EXPECT_TRUE(sent.headers.value("user-agent").startsWith("Parlavent-Linux/"));

    const auto failure = [&](FakeReply reply) {
        // A queued reply is served ahead of the route set above.
        service.enqueue("languages", std::move(reply));
        try {
            runTask(LanguagesClient::fetch(service.call("token-1", clock)));
        } catch (const CloudAdapterError& error) {
            return error.kind();
        }
        // Reached when the fetch succeeds. No expectation below asks for network, so an accepted
        // reply fails the comparison.
        return Kind::network;
    };
    EXPECT_EQ(failure(FakeHostedService::json(200, {{"check", Json::array()}})), Kind::malformedResponse);
    EXPECT_EQ(failure(FakeHostedService::json(200, Json::object())), Kind::malformedResponse);
    EXPECT_EQ(failure(FakeHostedService::refusal(500, "down")), Kind::unexpectedStatus);
}

TEST(ReportClientTest, RefusalCode)
{
    // An object without an error code still decodes, with error empty. The assertion stops the
    // test before the result is dereferenced.
    ASSERT_TRUE(ReportClient::decodeRefusal("{}"));
    EXPECT_EQ(ReportClient::decodeRefusal("{}")->error, std::nullopt);
    EXPECT_EQ(ReportClient::decodeRefusal(R"({"error":"feedback_disabled"})")->error, QStringLiteral("feedback_disabled"));
}
