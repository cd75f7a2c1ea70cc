// Own-key checks through both adapters against the fake providers: streamed groups while the
// model writes, whole replies without an observer, and the failures of either.
#include "cloud/providers/prompt_check.h"

#include "cloud/providers/anthropic_model_port_adapter.h"
#include "cloud/providers/openai_model_port_adapter.h"
#include "support/cloud/providers/fake_anthropic_server.h"
#include "support/cloud/providers/fake_openai_server.h"
#include "support/cloud/providers/loopback_transport.h"
#include "support/cloud/providers/prompt_port_fixture.h"
#include "support/common/run_task.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using Kind = CloudAdapterError::Kind;

enum class Format { openAI, anthropic };

const QString sentencesToCheck = QStringLiteral("Their here. It go well.");

QString joined(const std::vector<Suggestion>& suggestions)
{
    QStringList texts;
    for (const Suggestion& suggestion : suggestions)
        texts.append(suggestion.replacement);
    return texts.join(u'|');
}

class PromptCheckTest : public PromptPortFixture, public ::testing::WithParamInterface<Format> {
protected:
    std::unique_ptr<PromptPort> adapter()
    {
        if (GetParam() == Format::openAI) {
            OpenAIModelPortAdapter::Configuration config;
            config.clock = &Clock::system();
            config.apiKey = "sk-test-key";
            config.model = "gpt-test";
            config.providerID = "custom-one";
            config.baseURL = server.url("/v1");
            config.validateDestination = [](QUrl) -> QCoro::Task<> { co_return; };
            config.tokenFields = &fields;
            config.transport = loopbackDataTransport();
            config.streamTransport = loopbackStreamTransport();
            return std::make_unique<OpenAIModelPortAdapter>(std::move(config));
        }
        AnthropicModelPortAdapter::Configuration config;
        config.clock = &Clock::system();
        config.apiKey = "sk-ant-test";
        config.model = "claude-test";
        config.custom = AnthropicModelPortAdapter::Custom{server.url("/proxy"), {}, CustomAuthStyle::xAPIKey};
        config.validateDestination = [](QUrl) -> QCoro::Task<> { co_return; };
        config.transport = loopbackDataTransport();
        config.streamTransport = loopbackStreamTransport();
        config.tokenFields = &fields;
        return std::make_unique<AnthropicModelPortAdapter>(std::move(config));
    }

    QString label() const { return GetParam() == Format::openAI ? "custom-one:gpt-test" : "anthropic:claude-test"; }

    FakeReply streamed(const QStringList& deltas) const
    {
        return GetParam() == Format::openAI ? fake_openai::stream(deltas) : fake_anthropic::stream(deltas);
    }
    FakeReply whole(const QString& text) const
    {
        return GetParam() == Format::openAI ? fake_openai::completion(text) : fake_anthropic::message(text);
    }

    // Every observer call, in order: "group:a|b" or "tone".
    CheckObservers recording(bool tone = false)
    {
        CheckObservers observers;
        observers.suggestions = [this](const std::vector<Suggestion>& group) { events.append("group:" + joined(group)); };
        if (tone)
            observers.tone = [this](const ToneReading&) { events.append("tone"); };
        return observers;
    }

    std::variant<SuggestionResponse, Kind> check(const QString& text, CheckObservers observers = {})
    {
        auto port = adapter();
        const SuggestionRequest request{text, SuggestionSteeringContext(defaultDomainProfile, {}, ReplacementScope::sentence)};
        try {
            return runTask(port->suggestions(request, std::move(observers)));
        } catch (const CloudAdapterError& error) {
            return error.kind();
        }
    }

    QStringList events;
};

TEST_P(PromptCheckTest, GroupsArriveAsTheirAnswersCompleteAtAnySplit)
{
    for (qsizetype split : {1, 5, 1000}) {
        SCOPED_TRACE(split);
        events.clear();
        server.enqueue(streamed({R"(Sure: [{"id":0,"replacement":"They're here."},)", R"({"id":1,"repla)",
                                 R"(cement":"It goes well. ☕"})", "]"})
                           .splitEvery(split));
        const auto outcome = check(sentencesToCheck, recording());
        ASSERT_TRUE(std::holds_alternative<SuggestionResponse>(outcome));
        const SuggestionResponse& response = std::get<SuggestionResponse>(outcome);
        EXPECT_EQ(events, (QStringList{"group:They're here.", "group:It goes well. ☕"}));
        EXPECT_EQ(joined(response.suggestions), "They're here.|It goes well. ☕");
        EXPECT_EQ(response.suggestions[1].sourceModel, label());
        EXPECT_EQ(response.suggestions[1].range, (SuggestionRange{12, 11}));
        const Json sent = json::parse(server.requests().last().body);
        EXPECT_EQ(sent["stream"], true);
        EXPECT_EQ(sent["max_tokens"], GetParam() == Format::openAI ? 8192 : 10650);
        EXPECT_EQ(json::parse(sent["messages"].back()["content"].get<std::string>())["sentences"].size(), 2u);
    }
}

TEST_P(PromptCheckTest, WithoutAnObserverTheReplyIsReadWhole)
{
    server.enqueue(whole(R"(<think>[{"id":1,"replacement":"no"}]</think> [{"id":1,"replacement":"It goes well."},)"
                         R"( {"id":0,"replacement":"They're here."}])"));
    const auto outcome = check(sentencesToCheck);
    ASSERT_TRUE(std::holds_alternative<SuggestionResponse>(outcome));
    // Sorted by place in the text.
    EXPECT_EQ(joined(std::get<SuggestionResponse>(outcome).suggestions), "They're here.|It goes well.");
    EXPECT_FALSE(json::parse(server.requests().last().body).contains("stream"));
}

TEST_P(PromptCheckTest, WhatCouldNotBeReadWhileStreamingIsReadWholeAtTheEnd)
{
    // The splitter takes the array inside the reasoning block, which holds no answer; the whole
    // reply without it does. Those suggestions come with the response only.
    server.enqueue(streamed({"<think>maybe [x]</think>", R"([{"id":0,"replacement":"They're here."}])"}));
    const auto outcome = check(sentencesToCheck, recording());
    ASSERT_TRUE(std::holds_alternative<SuggestionResponse>(outcome));
    EXPECT_EQ(joined(std::get<SuggestionResponse>(outcome).suggestions), "They're here.");
    EXPECT_TRUE(events.isEmpty());

    // A reply that is not an event stream reaches the feed whole and is still delivered.
    server.enqueue(whole(R"([{"id":1,"replacement":"It goes well."}])"));
    EXPECT_TRUE(std::holds_alternative<SuggestionResponse>(check(sentencesToCheck, recording())));
    EXPECT_EQ(events, QStringList{"group:It goes well."});
}

TEST_P(PromptCheckTest, ToneReadingComesOnceAfterTheGroups)
{
    const QString text = QStringLiteral("Send me the report today, I have been waiting for it since Monday and "
                                        "nobody has answered any of my mails. This is now the third time I ask. Their late.");
    ASSERT_GE(text.size(), 150);
    server.enqueue(streamed(
        {R"([{"tone":{"labels":["Impatient"],"fits":false,"because":[]}},)", R"({"id":2,"replacement":"They're late."}])"}));
    const auto outcome = check(text, recording(true));
    ASSERT_TRUE(std::holds_alternative<SuggestionResponse>(outcome));
    EXPECT_EQ(events, (QStringList{"group:They're late.", "tone"}));
    EXPECT_EQ(std::get<SuggestionResponse>(outcome).suggestions[0].item, 1);
    EXPECT_TRUE(server.requests().last().body.contains("tone"));
}

TEST_P(PromptCheckTest, FailuresPassThrough)
{
    // No array, with and without an observer.
    server.enqueue(streamed({"I found nothing to fix."}));
    EXPECT_EQ(check(sentencesToCheck, recording()), (std::variant<SuggestionResponse, Kind>(Kind::malformedResponse)));
    server.enqueue(whole("Nothing."));
    EXPECT_EQ(check(sentencesToCheck), (std::variant<SuggestionResponse, Kind>(Kind::malformedResponse)));

    // A refusal after a delivered group fails the check; the group stays delivered.
    events.clear();
    FakeReply refused = streamed({R"([{"id":0,"replacement":"They're here."},)"});
    if (GetParam() == Format::openAI)
        refused.pieces = {fake_openai::chunk(R"({"content":"[{\"id\":0,\"replacement\":\"They're here.\"},"})")
                          + fake_openai::chunk(R"({"refusal":"I can't help with that."})") + fake_openai::chunk("{}", "\"stop\"")
                          + "data: [DONE]\n\n"};
    else
        refused = fake_anthropic::stream({R"([{"id":0,"replacement":"They're here."},)"}, "refusal");
    server.enqueue(refused.splitEvery(3));
    EXPECT_EQ(check(sentencesToCheck, recording()), (std::variant<SuggestionResponse, Kind>(Kind::declined)));
    EXPECT_EQ(events, QStringList{"group:They're here."});

    server.enqueue(GetParam() == Format::openAI ? fake_openai::error(401, "invalid_request_error")
                                                : fake_anthropic::error(401, "authentication_error"));
    EXPECT_EQ(check(sentencesToCheck, recording()), (std::variant<SuggestionResponse, Kind>(Kind::invalidKey)));

    // Nothing to check sends nothing.
    const qsizetype sent = server.requests().size();
    EXPECT_EQ(check(" \n\t", recording()), (std::variant<SuggestionResponse, Kind>(SuggestionResponse{})));
    EXPECT_EQ(server.requests().size(), sent);
}

INSTANTIATE_TEST_SUITE_P(BothFormats, PromptCheckTest, ::testing::Values(Format::openAI, Format::anthropic));

TEST(FeedStreamedSuggestionTextTest, DeliversWhatEachPieceCompletes)
{
    QStringList events;
    CheckObservers observers;
    observers.suggestions = [&](const std::vector<Suggestion>& group) { events.append(joined(group)); };
    const SuggestionRequest request{sentencesToCheck,
                                    SuggestionSteeringContext(defaultDomainProfile, {}, ReplacementScope::sentence)};
    auto state = std::make_shared<SuggestionFeedState>(request, "m", observers);
    const QStringList pieces{R"([{"id":0,"replace)", R"(ment":"They're here."}, {not json}, )", R"({"id":1,)",
                             R"("replacement":"It goes well."}])"};
    QList<qsizetype> after;
    for (const QString& piece : pieces) {
        runTask(feedStreamedSuggestionText(state, piece));
        after.append(events.size());
    }
    EXPECT_EQ(after, (QList<qsizetype>{0, 1, 1, 2}));
    EXPECT_EQ(events, (QStringList{"They're here.", "It goes well."}));
    EXPECT_EQ(state->reader.droppedElementShapes, QStringList{"null"});
    EXPECT_EQ(state->reader.elementCount, 3);
    EXPECT_EQ(joined(state->delivery.delivered()), "They're here.|It goes well.");
}

}  // namespace
