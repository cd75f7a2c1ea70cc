#include "cloud/providers/model_port_adapter_factory.h"

#include "cloud/net/provider_registry_error.h"
#include "cloud/providers/anthropic_model_port_adapter.h"
#include "cloud/providers/openai_model_port_adapter.h"

#include <gtest/gtest.h>

namespace {

// Keeps the token readable so the test can see what the maker was given; its suggestions are an
// empty response that finishes at once.
class HostedStandIn : public ModelPort {
public:
    explicit HostedStandIn(QString token) : token(std::move(token)) {}
    QCoro::Task<SuggestionResponse> suggestions(SuggestionRequest, CheckObservers, std::stop_token) override
    {
        co_return SuggestionResponse{};
    }
    QString token;
};

const HostedCheckAdapterMaker hosted = [](const QString& token) { return std::make_unique<HostedStandIn>(token); };

}  // namespace

TEST(ModelPortAdapterFactory, BuildsTheAdapterOfEachProvider)
{
    const auto openai = makeModelPortAdapter(CloudProvider::openai(), "sk-1", "gpt-4o-mini", hosted, Clock::system());
    const auto* openaiAdapter = dynamic_cast<OpenAIModelPortAdapter*>(openai.get());
    ASSERT_TRUE(openaiAdapter);
    EXPECT_EQ(openaiAdapter->endpoint(), QUrl("https://api.openai.com/v1/chat/completions"));
    // Builds a request without sending it, to show that the key passed to the factory ends up in
    // the bearer header.
    EXPECT_EQ(openaiAdapter->makeRequest({"s", "u", 10}, "max_tokens", false).headers.value(u"Authorization"), "Bearer sk-1");

    const auto anthropic = makeModelPortAdapter(CloudProvider::anthropic(), "sk-a", "claude-haiku-5-5", hosted, Clock::system());
    const auto* anthropicAdapter = dynamic_cast<AnthropicModelPortAdapter*>(anthropic.get());
    ASSERT_TRUE(anthropicAdapter);
    EXPECT_EQ(anthropicAdapter->messagesURL(), AnthropicModelPortAdapter::anthropicMessagesURL());

    // The hosted adapter takes the access token; the model name does not matter.
    const auto hostedAdapter = makeModelPortAdapter(CloudProvider::parlavent(), "token-1", "anything", hosted, Clock::system());
    ASSERT_TRUE(dynamic_cast<HostedStandIn*>(hostedAdapter.get()));
    // The static_cast relies on the assertion above having confirmed the type.
    EXPECT_EQ(static_cast<HostedStandIn*>(hostedAdapter.get())->token, "token-1");

    // Both adapters live until the comparison ends, so different pointers prove that each call
    // builds a new object.
    EXPECT_NE(makeModelPortAdapter(CloudProvider::openai(), "k", "m", hosted, Clock::system()),
              makeModelPortAdapter(CloudProvider::openai(), "k", "m", hosted, Clock::system()));
}

TEST(ModelPortAdapterFactory, OtherIdsAreUnknown)
{
    // "openai2" and "openai-compatible" show that the id must match exactly, not merely begin with
    // a known one.
    for (const QString& id : {QString("openai-compatible"), QString("team"), QString("openai2")}) {
        try {
            makeModelPortAdapter(*CloudProvider::make(id), "k", "m", hosted, Clock::system());
            ADD_FAILURE() << id.toStdString();
        } catch (const ProviderRegistryError& error) {
            EXPECT_EQ(error.kind(), ProviderRegistryError::Kind::unknownProvider);
        }
    }
    // An empty maker leaves the hosted provider impossible to build, which is reported as a
    // registry error.
    EXPECT_THROW(makeModelPortAdapter(CloudProvider::parlavent(), "k", "m", {}, Clock::system()), ProviderRegistryError);
}
