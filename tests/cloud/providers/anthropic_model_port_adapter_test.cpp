#include "cloud/providers/anthropic_model_port_adapter.h"

#include "support/cloud/providers/fake_anthropic_server.h"
#include "support/cloud/providers/loopback_transport.h"
#include "support/cloud/providers/prompt_port_fixture.h"
#include "support/common/run_task.h"

#include <gtest/gtest.h>

namespace {

using Kind = CloudAdapterError::Kind;
using AdapterOutcome = std::variant<QString, Kind>;

class AnthropicAdapterTest : public PromptPortFixture {
protected:
    AnthropicModelPortAdapter adapter(bool custom = true, bool streams = true)
    {
        AnthropicModelPortAdapter::Configuration config;
        config.clock = &Clock::system();
        config.apiKey = "sk-ant-test";
        config.model = "claude-test";
        // Anthropic itself is reached here through a custom base pointing at the fake; the
        // built-in rules are tested on the request builder.
        AnthropicModelPortAdapter::Custom destination{server.url("/proxy"),
                                                      {{"anthropic-version", "1999-01-01"}, {"X-Team", "a"}},
                                                      custom ? CustomAuthStyle::bearer : CustomAuthStyle::xAPIKey};
        config.custom = destination;
        config.validateDestination = [](QUrl) -> QCoro::Task<> { co_return; };
        config.transport = loopbackDataTransport();
        if (streams)
            config.streamTransport = loopbackStreamTransport();
        config.tokenFields = &fields;
        return AnthropicModelPortAdapter(std::move(config));
    }
};

TEST(AnthropicEndpointTest, PathRuleAndBuiltInRequests)
{
    const auto path = [](const char* base, const char* word = "messages") {
        return AnthropicModelPortAdapter::endpointURL(QUrl(base), word).toString();
    };
    EXPECT_EQ(path("https://h.example"), "https://h.example/v1/messages");
    EXPECT_EQ(path("https://h.example/v1/"), "https://h.example/v1/messages");
    EXPECT_EQ(path("https://h.example/api"), "https://h.example/api/v1/messages");
    EXPECT_EQ(path("https://h.example/v1/messages/", "models"), "https://h.example/v1/models");
    EXPECT_EQ(path("https://h.example/proxy/v1"), "https://h.example/proxy/v1/messages");
    EXPECT_EQ(path("https://h.example/v1?q=1#f", "models"), "https://h.example/v1/models?q=1");

    for (auto [budget, sent] : {std::pair{8192, 10650}, {2048, 2663}, {2000, 2600}, {48, 63}})
        EXPECT_EQ(AnthropicModelPortAdapter::maxTokensFor(budget), sent);

    AnthropicModelPortAdapter::Configuration config;

    config.clock = &Clock::system();
    config.apiKey = "k";
    config.model = "m";
    AnthropicModelPortAdapter builtIn(config);
    const HttpRequest request = builtIn.messagesRequest({"sys", "user", 48}, builtIn.disablesThinking());
    EXPECT_EQ(request.url, AnthropicModelPortAdapter::anthropicMessagesURL());
    EXPECT_EQ(request.headers.value(u"x-api-key"), "k");
    EXPECT_EQ(request.headers.value(u"anthropic-version"), "2023-06-01");
    const Json sent = json::parse(*request.body);
    EXPECT_EQ(sent["thinking"], (Json{{"type", "disabled"}}));
    EXPECT_EQ(sent["max_tokens"], 63);
    EXPECT_EQ(sent["system"], "sys");
    EXPECT_EQ(sent["messages"], (Json::array({Json{{"role", "user"}, {"content", "user"}}})));

    const HttpRequest models = AnthropicModelPortAdapter::modelsRequest("k", std::nullopt);
    EXPECT_EQ(models.url, AnthropicModelPortAdapter::anthropicModelsURL());
    EXPECT_EQ(models.method, "GET");
    EXPECT_EQ(models.timeoutInterval, 15);
    EXPECT_FALSE(models.body);
}

TEST_F(AnthropicAdapterTest, CustomProviderRequestAndThinkingFallback)
{
    server.enqueue(fake_anthropic::error(400, "invalid_request_error", "thinking: Extra inputs are not permitted"));
    server.enqueue(fake_anthropic::message("Hi"));
    server.enqueue(fake_anthropic::message("Again"));
    auto port = adapter();
    EXPECT_EQ(complete(port), AdapterOutcome(QString("Hi")));
    ASSERT_EQ(server.requests().size(), 2);
    const ReceivedRequest& first = server.requests()[0];
    EXPECT_EQ(first.path, "/proxy/v1/messages");
    EXPECT_EQ(first.headers.value("anthropic-version"), "2023-06-01");
    EXPECT_EQ(first.headers.value("authorization"), "Bearer sk-ant-test");
    EXPECT_EQ(first.headers.value("x-team"), "a");
    EXPECT_TRUE(body(0).contains("thinking"));
    EXPECT_EQ(body(0)["max_tokens"], 10650);
    EXPECT_FALSE(body(1).contains("thinking"));
    auto later = adapter();
    EXPECT_EQ(complete(later), AdapterOutcome(QString("Again")));
    EXPECT_FALSE(body(2).contains("thinking"));
}

TEST_F(AnthropicAdapterTest, StatusesAndReplies)
{
    FakeReply limited = fake_anthropic::error(429, "rate_limit_error");
    FakeReply noText = fake_anthropic::message("");
    noText.pieces = {R"({"content":[{"type":"tool_use","id":"t","name":"n","input":{}}],"stop_reason":"end_turn"})"};
    FakeReply emptyText = fake_anthropic::message("");
    const QList<std::pair<FakeReply, AdapterOutcome>> cases = {
        {fake_anthropic::error(401, "billing_error"), Kind::billing},
        {fake_anthropic::error(402, "invalid_request_error"), Kind::billing},
        {fake_anthropic::error(401, "authentication_error"), Kind::invalidKey},
        {fake_anthropic::error(403, "permission_error"), Kind::invalidKey},
        {fake_anthropic::error(404, "not_found_error"), Kind::modelNotFound},
        {limited, Kind::rateLimited},
        {fake_anthropic::error(529, "overloaded_error"), Kind::unexpectedStatus},
        {fake_anthropic::message("x", "refusal"), Kind::declined},
        {fake_anthropic::message("x", "max_tokens"), Kind::malformedResponse},
        {noText, Kind::malformedResponse},
        {emptyText, QString()},
        {FakeReply{200, {}, {"not json"}}, Kind::malformedResponse},
    };
    auto port = adapter(false);
    for (const auto& [reply, expected] : cases) {
        server.enqueue(reply);
        EXPECT_EQ(complete(port), expected) << reply.body().toStdString();
    }
}

TEST_F(AnthropicAdapterTest, Streams)
{
    for (qsizetype split : {1, 5, 4096}) {
        server.enqueue(fake_anthropic::stream({"[{\"id\":0,", "\"replacement\":\"Café ☕\"}]"}).splitEvery(split));
        auto port = adapter(false);
        QStringList deltas;
        EXPECT_EQ(stream(port, &deltas), AdapterOutcome(QString("[{\"id\":0,\"replacement\":\"Café ☕\"}]"))) << split;
        EXPECT_EQ(deltas.size(), 2);
    }
    auto port = adapter(false);
    QStringList deltas;
    server.enqueue(fake_anthropic::stream({"cut"}, "end_turn", false));
    EXPECT_EQ(stream(port, &deltas), AdapterOutcome(Kind::network));
    server.enqueue(fake_anthropic::stream({"long"}, "max_tokens"));
    EXPECT_EQ(stream(port, &deltas), AdapterOutcome(Kind::malformedResponse));
    FakeReply overloaded = fake_anthropic::stream({"a"});
    overloaded.pieces = {
        fake_anthropic::event("error", R"({"type":"error","error":{"type":"overloaded_error","message":"Overloaded"}})")};
    server.enqueue(overloaded);
    EXPECT_EQ(stream(port, &deltas), AdapterOutcome(Kind::unexpectedStatus));
    deltas.clear();
    server.enqueue(fake_anthropic::message("whole"));
    EXPECT_EQ(stream(port, &deltas), AdapterOutcome(QString("whole")));
    EXPECT_EQ(deltas, QStringList{"whole"});
}

}  // namespace
