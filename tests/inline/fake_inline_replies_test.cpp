// The road tests' fake service speaks the as-you-type formats: its inline check and prediction
// replies, read by the real clients over HTTP.
#include "support/cloud/hosted/fake_inline_replies.h"

#include "cloud/hosted/inline_check_adapter.h"
#include "cloud/hosted/predict_client.h"
#include "support/common/recording_clock.h"
#include "support/common/run_task.h"

#include <gtest/gtest.h>

namespace {

// Runs the real inline check adapter and prediction client against the replies of a fake hosted
// service. Each test routes an endpoint to a reply builder, sends one request through the shared
// call, and compares what the client parsed with the expected edits or words. The call signs in
// with the token the constructor makes the service accept, and its callback collects the credits
// that come back with replies.
class FakeInlineRepliesTest : public ::testing::Test {
protected:
    FakeInlineRepliesTest() { service.acceptToken("token-1"); }

    FakeHostedService service;
    RecordingClock clock;
    std::vector<HostedCredits> echoed;
    // Declared last because members are initialised in order: the call takes the service and
    // clock, and its callback writes to echoed.
    HostedCall call = service.call("token-1", clock, [this](const HostedCredits& c) { echoed.push_back(c); });
};

// The range's length comes from the wrong word in UTF-16 units, so start must count in those units
// too.
InlineEdit spelling(qint64 start, const QString& wrong, const QString& right, qint64 item)
{
    return InlineEdit{.range = {start, wrong.size()},
                      .original = wrong,
                      .replacement = right,
                      .category = SuggestionCategory::grammar,
                      .item = item,
                      .spelling = true};
}

}  // namespace

TEST_F(FakeInlineRepliesTest, InlineCheckMarksWholeWordsInTextOrder)
{
    const std::vector<fake_hosted::WordFix> fixes{{"teh", "the"}, {"recieve", "receive"}};
    // The handler holds fixes by reference, so the list has to outlive the request.
    service.route("check", [&](const ReceivedRequest& request) {
        const Json body = FakeHostedService::jsonBody(request);
        return fake_hosted::inlineCheck(service, QString::fromStdString(body["text"].get<std::string>()), fixes);
    });
    InlineCheckAdapter adapter(call);
    // "😀" takes two UTF-16 units; "tehran" holds the wrong word but is not it.
    const InlineCheckReply reply = runTask(adapter.check(InlineCheckRequest{.text = u"😀 I recieve teh tehran recieve."_qs,
                                                                            .steering = {},
                                                                            .force = false,
                                                                            .idempotencyKey = QUuid::createUuid(),
                                                                            .languages = std::nullopt,
                                                                            .supersedes = {}}));
    ASSERT_TRUE(std::holds_alternative<InlineEditsReply>(reply));
    const InlineEditsReply& edits = std::get<InlineEditsReply>(reply);
    // The emoji fills units 0 and 1, so "recieve" starts at 5, "teh" at 13 and the second
    // "recieve" at 24. Items number the matches by place in the text, not by the order of fixes,
    // and a repeated word gets its own.
    EXPECT_EQ(edits.edits,
              (std::vector<InlineEdit>{spelling(5, u"recieve"_qs, u"receive"_qs, 0), spelling(13, u"teh"_qs, u"the"_qs, 1),
                                       spelling(24, u"recieve"_qs, u"receive"_qs, 2)}));
    EXPECT_EQ(edits.language, u"en"_qs);
    EXPECT_EQ(echoed.size(), 1u);
}

TEST_F(FakeInlineRepliesTest, PredictionContinuesTheText)
{
    service.route("predict", [&](const ReceivedRequest&) { return fake_hosted::prediction(service, u"quick reply. And"_qs); });
    PredictRequest typing;
    typing.text = u"Thanks for the "_qs;
    auto [body, response] = runTask(call.data(PredictClient::request(typing, call), {}));
    const PredictClient::Outcome outcome = PredictClient::predict(body, response, QDateTime::currentDateTimeUtc(), call.credits);
    EXPECT_EQ(outcome.kind, PredictClient::Outcome::Case::words);
    // The reply runs on into a second sentence; only the words up to the first full stop are kept.
    EXPECT_EQ(outcome.words, u"quick reply."_qs);
}
