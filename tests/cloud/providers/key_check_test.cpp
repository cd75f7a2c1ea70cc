/*
 * Checks how a provider key is tested by asking for the provider's model list and judging the
 * answer. The early tests cover the pure parts: the verdict for a reply, the parsing of error
 * details, the request built for a destination and the destination chosen for a provider. The
 * later ones run whole checks against a local fake server, which hands out queued replies and
 * records what it received. Throughout, a key counts as refused only when the reply speaks against
 * it; anything inconclusive is unverified.
 */
#include "cloud/providers/key_check.h"

#include "cloud/net/cloud_adapter_error.h"
#include "cloud/net/transport_error.h"
#include "cloud/providers/provider_registry.h"
#include "support/cloud/providers/fake_provider_server.h"
#include "support/cloud/providers/loopback_transport.h"
#include "support/common/run_task.h"

#include <gtest/gtest.h>

namespace {

// Wrapped in an optional because judge also has to cope with having no response, which is passed
// as nullopt.
std::optional<HttpResponse> status(int code)
{
    HttpResponse response;
    response.status = code;
    return response;
}

}  // namespace

TEST(KeyCheck, Verdicts)
{
    using KeyCheck::Outcome;
    struct Case {
        int status;
        QByteArray body;
        Outcome outcome;
    };
    // A 401 refuses the key whatever the body holds. A 403 depends on its detail: missing scopes
    // or an unsupported region say nothing against the key itself, so they stay unverified. In the
    // last 403 the code is a number and the message an array, so the words "missing scopes" inside
    // it do not count and the key is refused.
    const Case cases[] = {
        {200, "{}", Outcome::accepted},
        {204, "", Outcome::accepted},
        {401, R"({"error":{"message":"Incorrect API key provided","code":"invalid_api_key"}})", Outcome::refused},
        {401, "<html>not json</html>", Outcome::refused},
        {403, R"({"error":{"message":"You have insufficient permissions. MISSING SCOPES: api.model.read"}})",
         Outcome::unverified},
        {403, R"({"error":{"code":"unsupported_country_region_territory","message":"Country not supported"}})",
         Outcome::unverified},
        {403, R"({"error":{"code":123,"message":["missing scopes"]}})", Outcome::refused},
        {404, "", Outcome::unverified},
        {429, "", Outcome::unverified},
        {500, "", Outcome::unverified},
    };
    for (const auto& c : cases)
        EXPECT_EQ(KeyCheck::judge(c.body, status(c.status)), c.outcome) << c.status << " " << c.body.constData();
    // Without a response the body is no evidence, even though "{}" was accepted with status 200
    // above.
    EXPECT_EQ(KeyCheck::judge("{}", std::nullopt), Outcome::unverified);
    EXPECT_EQ(KeyCheck::noAnswer(std::make_exception_ptr(TransportError(TransportError::Kind::timedOut, 5, "timed out"))),
              Outcome::unverified);
}

TEST(KeyCheck, ProviderErrorDetail)
{
    // The unknown member "x" is skipped and a null param becomes nullopt, while the other fields
    // are kept.
    EXPECT_EQ(CloudAdapterError::providerDetail(R"({"error":{"type":"t","code":"c","param":null,"message":"m","x":1}})"),
              (ProviderErrorDetail{.type = "t", .code = "c", .param = std::nullopt, .message = "m"}));
    // A detail needs an object under "error"; a plain string there, an array at the root or text
    // that is not JSON gives none.
    EXPECT_EQ(CloudAdapterError::providerDetail(R"({"error":"flat"})"), std::nullopt);
    EXPECT_EQ(CloudAdapterError::providerDetail("[]"), std::nullopt);
    EXPECT_EQ(CloudAdapterError::providerDetail("nope"), std::nullopt);
}

namespace {

// The live validator's shape, answering every host with this machine.
ProviderDestinationValidator loopbackValidator()
{
    ProviderDestinationValidator validator;
    validator.resolve = [](const QString&) { return QStringList{"127.0.0.1"}; };
    validator.proxied = [](const QUrl&) { return false; };
    return validator;
}

// Built-in listings go to the fake server instead of the provider's host.
KeyCheck::Transports toServer(const FakeProviderServer& server)
{
    KeyCheck::Transports transports = KeyCheck::Transports::live(Clock::system());
    // Keeps only the path of the original URL and takes the rest from the fake server; method and
    // headers travel unchanged. The server is captured by reference, so it must outlive the
    // returned transports.
    transports.builtIn = [&server](HttpRequest request, std::stop_token token) {
        QUrl url = server.url(request.url.path());
        request.url = url;
        return loopbackDataTransport()(std::move(request), std::move(token));
    };
    return transports;
}

KeyCheck::Custom custom(const QUrl& base, CustomWireFormat format = CustomWireFormat::openai)
{
    // The auth style follows the format, so the key is expected in "api-key" for the openai format
    // and in "x-api-key" for anthropic. The closing true allows private networks, without which
    // the loopback server would be refused.
    return {base,
            {{"X-Team", "blue"}},
            format == CustomWireFormat::openai ? CustomAuthStyle::apiKey : CustomAuthStyle::xAPIKey,
            format,
            true};
}

FakeReply reply(int status, QByteArray body = "{}")
{
    return FakeReply{status, {}, {std::move(body)}};
}

}  // namespace

TEST(KeyCheck, Requests)
{
    const HttpRequest openai = KeyCheck::request(KeyCheck::OpenAI{}, "sk-1");
    EXPECT_EQ(openai.url, QUrl("https://api.openai.com/v1/models"));
    EXPECT_EQ(openai.method, "GET");
    EXPECT_EQ(openai.timeoutInterval, 15);
    // Compares the complete header set, so an extra header would fail as well. With an empty key
    // the Authorization header is left out rather than sent blank.
    EXPECT_EQ(openai.headers, (HttpHeaders{{"Authorization", "Bearer sk-1"}}));
    EXPECT_TRUE(KeyCheck::request(KeyCheck::OpenAI{}, "").headers.isEmpty());

    const HttpRequest anthropic = KeyCheck::request(KeyCheck::Anthropic{}, "sk-a");
    EXPECT_EQ(anthropic.url.path(), "/v1/models");
    EXPECT_EQ(anthropic.headers, (HttpHeaders{{"x-api-key", "sk-a"}, {"anthropic-version", "2023-06-01"}}));

    // The listing address is derived from whatever base was entered: a trailing
    // "/chat/completions/" is cut before "/models" is added. For the anthropic format a base
    // without a version gains one, so "/api" becomes "/api/v1/models".
    EXPECT_EQ(KeyCheck::request(custom(QUrl("https://m.example/v1/chat/completions/")), "k").url,
              QUrl("https://m.example/v1/models"));
    EXPECT_EQ(KeyCheck::request(custom(QUrl("https://m.example/api"), CustomWireFormat::anthropic), "k").url,
              QUrl("https://m.example/api/v1/models"));
    EXPECT_EQ(KeyCheck::request(custom(QUrl("https://m.example/v1")), "k").headers,
              (HttpHeaders{{"X-Team", "blue"}, {"api-key", "k"}}));
}

TEST(KeyCheck, Destinations)
{
    ResolvedProvider provider;
    provider.descriptor.id = "openai";
    EXPECT_EQ(KeyCheck::destination(provider), KeyCheck::Destination(KeyCheck::OpenAI{}));
    provider.descriptor.id = "anthropic";
    EXPECT_EQ(KeyCheck::destination(provider), KeyCheck::Destination(KeyCheck::Anthropic{}));
    // The hosted provider has no destination, so there is no key check to run for it.
    provider.descriptor.id = ProviderRegistry::hostedProviderID;
    EXPECT_EQ(KeyCheck::destination(provider), std::nullopt);
    // An id that is not built in becomes a custom destination made from the provider's own fields,
    // with isPrivate carried over as privateNetwork. No wire format is set here, and openai is the
    // expected result.
    provider.descriptor.id = "team";
    provider.baseURL = QUrl("https://m.example/v1");
    provider.auth = CustomAuthStyle::xAPIKey;
    provider.isPrivate = true;
    EXPECT_EQ(KeyCheck::destination(provider),
              KeyCheck::Destination(KeyCheck::Custom{.baseURL = *provider.baseURL,
                                                     .headers = {},
                                                     .auth = CustomAuthStyle::xAPIKey,
                                                     .format = CustomWireFormat::openai,
                                                     .privateNetwork = true}));
}

TEST(KeyCheck, ChecksBuiltInProviders)
{
    FakeProviderServer server;
    // Replies are handed out in the order queued, so these four must line up with the four checks
    // below.
    server.enqueue(reply(200, R"({"data":[]})"));
    server.enqueue(reply(401, R"({"error":{"code":"invalid_api_key"}})"));
    server.enqueue(reply(403, R"({"error":{"code":"unsupported_country_region_territory"}})"));
    server.enqueue(reply(429));
    using KeyCheck::Outcome;
    EXPECT_EQ(runTask(KeyCheck::check(KeyCheck::OpenAI{}, "sk-1", loopbackValidator(), toServer(server))), Outcome::accepted);
    EXPECT_EQ(runTask(KeyCheck::check(KeyCheck::OpenAI{}, "sk-1", loopbackValidator(), toServer(server))), Outcome::refused);
    EXPECT_EQ(runTask(KeyCheck::check(KeyCheck::Anthropic{}, "sk-a", loopbackValidator(), toServer(server))),
              Outcome::unverified);
    // An empty key still produces a request, only without authorization; the verdict comes from
    // the queued 429.
    EXPECT_EQ(runTask(KeyCheck::check(KeyCheck::OpenAI{}, "", loopbackValidator(), toServer(server))), Outcome::unverified);
    // Asserted rather than expected, because the lines below index into the list.
    ASSERT_EQ(server.requests().size(), 4);
    EXPECT_EQ(server.requests()[0].path, "/v1/models");
    EXPECT_EQ(server.requests()[0].headers.value("authorization"), "Bearer sk-1");
    EXPECT_EQ(server.requests()[2].headers.value("x-api-key"), "sk-a");
    EXPECT_FALSE(server.requests()[3].headers.contains("authorization"));
}

TEST(KeyCheck, ChecksCustomServicesOnThePinnedTransport)
{
    FakeProviderServer server;
    server.enqueue(reply(200));
    server.enqueue(reply(401, "not json"));
    using KeyCheck::Outcome;
    // Uses the live transports without rerouting, since the custom base URL already points at the
    // fake server.
    EXPECT_EQ(runTask(KeyCheck::check(custom(server.url("/v1/chat/completions/")), "k1", loopbackValidator(),
                                      KeyCheck::Transports::live(Clock::system()))),
              Outcome::accepted);
    EXPECT_EQ(runTask(KeyCheck::check(custom(server.url("/api"), CustomWireFormat::anthropic), "k2", loopbackValidator(),
                                      KeyCheck::Transports::live(Clock::system()))),
              Outcome::refused);
    ASSERT_EQ(server.requests().size(), 2);
    EXPECT_EQ(server.requests()[0].path, "/v1/models");
    EXPECT_EQ(server.requests()[0].headers.value("api-key"), "k1");
    EXPECT_EQ(server.requests()[0].headers.value("x-team"), "blue");
    EXPECT_EQ(server.requests()[1].path, "/api/v1/models");
    EXPECT_EQ(server.requests()[1].headers.value("x-api-key"), "k2");

    // No answer, and destinations the validator refuses, are no verdict; nothing is sent.
    KeyCheck::Custom closed = custom(QUrl("http://127.0.0.1:1/v1"));
    EXPECT_EQ(runTask(KeyCheck::check(closed, "k", loopbackValidator(), KeyCheck::Transports::live(Clock::system()))),
              Outcome::unverified);
    KeyCheck::Custom publicOnly = custom(server.url("/v1"));
    publicOnly.privateNetwork = false;  // loopback addresses are then refused
    EXPECT_EQ(runTask(KeyCheck::check(publicOnly, "k", loopbackValidator(), KeyCheck::Transports::live(Clock::system()))),
              Outcome::unverified);
    // The count is still two, so the destination refused by the validator was never contacted.
    EXPECT_EQ(server.requests().size(), 2);
}
