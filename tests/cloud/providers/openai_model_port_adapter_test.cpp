#include "cloud/providers/openai_model_port_adapter.h"

#include "support/cloud/providers/fake_openai_server.h"
#include "support/cloud/providers/loopback_transport.h"
#include "support/cloud/providers/prompt_port_fixture.h"
#include "support/common/run_task.h"

#include <gtest/gtest.h>

namespace {

using Kind = CloudAdapterError::Kind;

class OpenAIAdapterTest : public PromptPortFixture {
protected:
    OpenAIAdapterTest() { prompt.system = "Be brief."; }

    OpenAIModelPortAdapter adapter(const QString& providerID = "custom-one", bool streams = true)
    {
        OpenAIModelPortAdapter::Configuration config;
        config.clock = &Clock::system();
        config.apiKey = "sk-test-key";
        config.model = "gpt-4o-mini";
        config.providerID = providerID;
        config.baseURL = server.url("/v1");
        config.auth = CustomAuthStyle::bearer;
        config.validateDestination = [](QUrl) -> QCoro::Task<> { co_return; };
        config.tokenFields = &fields;
        config.transport = loopbackDataTransport();
        if (streams)
            config.streamTransport = loopbackStreamTransport();
        return OpenAIModelPortAdapter(std::move(config));
    }
};

TEST(OpenAIEndpointTest, PathRule)
{
    const auto path = [](const char* base, const char* word = "chat/completions") {
        return OpenAIModelPortAdapter::endpointURL(QUrl(base), word).toString();
    };
    EXPECT_EQ(path("https://api.example.com/v1"), "https://api.example.com/v1/chat/completions");
    EXPECT_EQ(path("https://api.example.com/v1/"), "https://api.example.com/v1/chat/completions");
    EXPECT_EQ(path("https://api.example.com/v1/chat/completions"), "https://api.example.com/v1/chat/completions");
    EXPECT_EQ(path("https://api.example.com/v1/chat/completions/", "models"), "https://api.example.com/v1/models");
    EXPECT_EQ(path("https://api.example.com/api?x=1#frag"), "https://api.example.com/api/chat/completions?x=1");
}

TEST_F(OpenAIAdapterTest, OpenAIRequestsAreNeverRetried)
{
    server.enqueue(fake_openai::completion("Hi there"));
    server.enqueue(fake_openai::error(400, "invalid_request_error", "null", "\"max_tokens\""));
    auto port = adapter("openai");
    EXPECT_EQ(complete(port), (std::variant<QString, Kind>(QString("Hi there"))));
    const Json sent = body(0);
    EXPECT_EQ(sent["max_tokens"], 8192);
    EXPECT_EQ(sent["temperature"], 0);
    EXPECT_FALSE(sent.contains("thinking"));
    EXPECT_EQ(sent["messages"][0]["role"], "system");
    EXPECT_EQ(sent["messages"][1]["content"], "Hello");
    EXPECT_EQ(server.requests()[0].headers.value("authorization"), "Bearer sk-test-key");
    EXPECT_EQ(server.requests()[0].path, "/v1/chat/completions");
    EXPECT_EQ(complete(port), (std::variant<QString, Kind>(Kind::unexpectedStatus)));
    EXPECT_EQ(server.requests().size(), 2);
}

TEST_F(OpenAIAdapterTest, CustomProviderLearnsTheTokenField)
{
    server.enqueue(fake_openai::error(400, "invalid_request_error", "null", "\"max_tokens\""));
    server.enqueue(
        fake_openai::error(400, "invalid_request_error", "null", "null", "\"Unsupported parameter: 'max_completion_tokens'.\""));
    server.enqueue(fake_openai::completion("ok"));
    server.enqueue(fake_openai::completion("again"));
    auto port = adapter();
    EXPECT_EQ(complete(port), (std::variant<QString, Kind>(QString("ok"))));
    ASSERT_EQ(server.requests().size(), 3);
    EXPECT_EQ(body(0)["max_tokens"], 8192);
    EXPECT_EQ(body(0)["thinking"], (Json{{"type", "disabled"}}));
    EXPECT_FALSE(body(0).contains("temperature"));
    EXPECT_EQ(body(1)["max_completion_tokens"], 8192);
    EXPECT_FALSE(body(2).contains("max_tokens") || body(2).contains("max_completion_tokens"));
    auto later = adapter();
    EXPECT_EQ(complete(later), (std::variant<QString, Kind>(QString("again"))));
    EXPECT_FALSE(body(3).contains("max_tokens") || body(3).contains("max_completion_tokens"));
    EXPECT_TRUE(body(3).contains("thinking"));
}

TEST_F(OpenAIAdapterTest, CustomProviderDropsThinkingOnlyWhenRefused)
{
    FakeReply unreadable{422, {}, {"<html>bad</html>"}};
    server.enqueue(unreadable);
    server.enqueue(fake_openai::completion("fine"));
    server.enqueue(fake_openai::error(400, "invalid_request_error", "null", "\"top_p\"", "\"top_p is wrong\""));
    auto port = adapter();
    EXPECT_EQ(complete(port), (std::variant<QString, Kind>(QString("fine"))));
    EXPECT_FALSE(body(1).contains("thinking"));
    EXPECT_TRUE(fields.thinkingRefused(port.endpoint()));
    EXPECT_EQ(complete(port), (std::variant<QString, Kind>(Kind::unexpectedStatus)));
    EXPECT_FALSE(body(2).contains("thinking"));
    EXPECT_EQ(server.requests().size(), 3);
}

TEST_F(OpenAIAdapterTest, StatusesAndReplies)
{
    struct Case {
        FakeReply reply;
        std::variant<QString, Kind> expected;
    };
    FakeReply retry = fake_openai::error(429, "rate_limit_exceeded");
    retry.headers.append(QPair<QByteArray, QByteArray>("Retry-After", "7200"));
    FakeReply parts = fake_openai::completion("");
    parts.pieces = {R"({"choices":[{"message":{"role":"assistant","content":[{"type":"text","text":"a"},)"
                    R"({"type":"image_url","image_url":{"url":"x"}},{"type":"text","text":"b"}]},"finish_reason":"stop"}]})"};
    const QList<Case> cases = {
        {fake_openai::error(401, "invalid_request_error", "\"invalid_api_key\""), Kind::invalidKey},
        {fake_openai::error(402, "billing"), Kind::billing},
        {fake_openai::error(403, "request_forbidden", "\"unsupported_country_region_territory\""), Kind::unexpectedStatus},
        {fake_openai::error(403, "forbidden"), Kind::invalidKey},
        {fake_openai::error(404, "invalid_request_error", "\"model_not_found\""), Kind::modelNotFound},
        {fake_openai::error(429, "insufficient_quota", "\"insufficient_quota\""), Kind::billing},
        {fake_openai::error(500, "server_error"), Kind::unexpectedStatus},
        {FakeReply{429, {}, {R"({"error":{"code":"rate_limit_exceeded"},"retry_after":1e400})"}}, Kind::rateLimited},
        {FakeReply{400, {}, {R"({"error":"client_outdated","message":"\n\n  Please update.  \nmore"})"}}, Kind::clientOutdated},
        {parts, QString("ab")},
        {fake_openai::completion("text", "stop", "\"\""), QString("text")},
        {fake_openai::completion("", "stop", "\"I can't help with that.\""), Kind::declined},
        {fake_openai::completion("half", "length"), Kind::malformedResponse},
        {fake_openai::completion("x", "content_filter"), Kind::declined},
        {FakeReply{200, {}, {R"({"error":{"message":"oops"}})"}}, Kind::unexpectedStatus},
        {FakeReply{200, {}, {R"({"choices":[]})"}}, Kind::malformedResponse},
    };
    auto port = adapter("openai");
    for (const Case& c : cases) {
        server.enqueue(c.reply);
        EXPECT_EQ(complete(port), c.expected) << c.reply.body().toStdString();
    }
    server.enqueue(retry);
    try {
        runTask(port.complete(prompt));
        ADD_FAILURE();
    } catch (const CloudAdapterError& error) {
        EXPECT_EQ(error, CloudAdapterError::rateLimited(std::chrono::seconds(3600)));
    }
    server.enqueue(FakeReply{400, {}, {R"({"error":"client_outdated","message":"\n\n  Please update.  \nmore"})"}});
    try {
        runTask(port.complete(prompt));
    } catch (const CloudAdapterError& error) {
        EXPECT_EQ(error.message(), "Please update.");
    }
}

TEST_F(OpenAIAdapterTest, StreamsDeltasSplitAtAwkwardBytes)
{
    for (qsizetype split : {1, 3, 7, 1000}) {
        server.enqueue(fake_openai::stream({"Grüße, ", "\"wörld\" 😀", "!"}).splitEvery(split));
        auto port = adapter("openai");
        QStringList deltas;
        EXPECT_EQ(stream(port, &deltas), (std::variant<QString, Kind>(QString("Grüße, \"wörld\" 😀!")))) << split;
        EXPECT_EQ(deltas, (QStringList{"Grüße, ", "\"wörld\" 😀", "!"}));
        EXPECT_EQ(json::parse(server.requests().last().body)["stream"], true);
        EXPECT_EQ(server.requests().last().headers.value("accept"), "text/event-stream");
    }
}

TEST_F(OpenAIAdapterTest, StreamFailuresAndWholeReplies)
{
    auto port = adapter("openai");
    QStringList deltas;
    FakeReply refused = fake_openai::stream({});
    refused.pieces = {fake_openai::chunk(R"({"role":"assistant","content":null,"refusal":"I can't"})")
                      + fake_openai::chunk("{}", "\"stop\"") + "data: [DONE]\n\n"};
    server.enqueue(refused);
    EXPECT_EQ(stream(port, &deltas), (std::variant<QString, Kind>(Kind::declined)));

    FakeReply cut = fake_openai::stream({"partial"}, "null", false);
    cut.cutOff = true;
    cut.pieceDelayMs = 20;
    cut.splitEvery(40);
    server.enqueue(cut);
    EXPECT_EQ(stream(port, &deltas), (std::variant<QString, Kind>(Kind::network)));

    deltas.clear();
    server.enqueue(fake_openai::completion("whole"));
    EXPECT_EQ(stream(port, &deltas), (std::variant<QString, Kind>(QString("whole"))));
    EXPECT_EQ(deltas, QStringList{"whole"});

    server.enqueue(fake_openai::error(401, "invalid_request_error"));
    EXPECT_EQ(stream(port, &deltas), (std::variant<QString, Kind>(Kind::invalidKey)));

    FakeReply length = fake_openai::stream({"a"}, "\"length\"");
    server.enqueue(length);
    EXPECT_EQ(stream(port, &deltas), (std::variant<QString, Kind>(Kind::malformedResponse)));
}

TEST_F(OpenAIAdapterTest, StreamWithoutStreamTransportSendsWholeTextOnce)
{
    server.enqueue(fake_openai::completion("all at once"));
    auto port = adapter("openai", false);
    QStringList deltas;
    EXPECT_EQ(stream(port, &deltas), (std::variant<QString, Kind>(QString("all at once"))));
    EXPECT_EQ(deltas, QStringList{"all at once"});
    EXPECT_FALSE(json::parse(server.requests().last().body).contains("stream"));
}

TEST_F(OpenAIAdapterTest, RefusedDestinationSendsNothing)
{
    OpenAIModelPortAdapter::Configuration config;
    config.clock = &Clock::system();
    config.providerID = "custom";
    config.baseURL = server.url("/v1");
    config.validateDestination = [](QUrl) -> QCoro::Task<> {
        throw CloudAdapterError(Kind::network);
        co_return;
    };
    config.tokenFields = &fields;
    config.transport = loopbackDataTransport();
    OpenAIModelPortAdapter port(std::move(config));
    EXPECT_EQ(complete(port), (std::variant<QString, Kind>(Kind::network)));
    EXPECT_TRUE(server.requests().isEmpty());
    EXPECT_EQ(runTask(port.suggestions(SuggestionRequest{" \n\t", {}})), SuggestionResponse{});
}

}  // namespace
