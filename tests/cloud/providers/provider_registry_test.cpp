#include "cloud/providers/provider_registry.h"

#include <gtest/gtest.h>

TEST(ProviderRegistry, EnvironmentVariablesServeTheirOwnerOnly)
{
    EXPECT_TRUE(ProviderRegistry::mayUseEnvironmentVariable("OPENAI_API_KEY", "openai"));
    EXPECT_FALSE(ProviderRegistry::mayUseEnvironmentVariable("OPENAI_API_KEY", "anthropic"));
    EXPECT_FALSE(ProviderRegistry::mayUseEnvironmentVariable("ANTHROPIC_API_KEY", "my-service"));
    EXPECT_TRUE(ProviderRegistry::mayUseEnvironmentVariable("GITHUB_TOKEN", "my-service"));
    EXPECT_TRUE(ProviderRegistry::mayUseEnvironmentVariable("openai_api_key", "anthropic"));  // exact names only
    EXPECT_EQ(ProviderRegistry::hostedProviderID, QStringLiteral("parlavent"));
}

TEST(ProviderRegistry, EnvironmentIsReadAnewEachTime)
{
    qunsetenv("PARLAVENT_TEST_PROVIDER_KEY");
    EXPECT_EQ(processEnvironmentValue("PARLAVENT_TEST_PROVIDER_KEY"), std::nullopt);
    qputenv("PARLAVENT_TEST_PROVIDER_KEY", " value ");
    EXPECT_EQ(processEnvironmentValue("PARLAVENT_TEST_PROVIDER_KEY"), QStringLiteral(" value "));
    qunsetenv("PARLAVENT_TEST_PROVIDER_KEY");
}
