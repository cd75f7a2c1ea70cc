/*
 * Checks which providers and models are built in, which ways of authenticating each provider
 * offers, and when an environment variable may supply a key. The registry takes its variable
 * lookup as a function, so registryWith can hand it a fixed map and the authentication tests do
 * not depend on the real environment. Only the test of processEnvironmentValue changes the process
 * environment, and it removes its variable again at the end.
 */
#include "cloud/providers/provider_registry.h"

#include <gtest/gtest.h>

TEST(ProviderRegistry, EnvironmentVariablesServeTheirOwnerOnly)
{
    EXPECT_TRUE(ProviderRegistry::mayUseEnvironmentVariable("OPENAI_API_KEY", "openai"));
    EXPECT_FALSE(ProviderRegistry::mayUseEnvironmentVariable("OPENAI_API_KEY", "anthropic"));
    // A variable that belongs to one built-in provider is refused to a custom id as well, while
    // GITHUB_TOKEN, which none of them owns, is open to my-service.
    EXPECT_FALSE(ProviderRegistry::mayUseEnvironmentVariable("ANTHROPIC_API_KEY", "my-service"));
    EXPECT_TRUE(ProviderRegistry::mayUseEnvironmentVariable("GITHUB_TOKEN", "my-service"));
    EXPECT_TRUE(ProviderRegistry::mayUseEnvironmentVariable("openai_api_key", "anthropic"));  // exact names only
    EXPECT_EQ(ProviderRegistry::hostedProviderID, QStringLiteral("parlavent"));
}

TEST(ProviderRegistry, EnvironmentIsReadAnewEachTime)
{
    // Unset first, because a value inherited from the shell would break the nullopt check.
    qunsetenv("PARLAVENT_TEST_PROVIDER_KEY");
    EXPECT_EQ(processEnvironmentValue("PARLAVENT_TEST_PROVIDER_KEY"), std::nullopt);
    // Set after a first read that found nothing, so a cached answer would fail the next check. The
    // surrounding spaces must come back untouched: trimming is not this function's job.
    qputenv("PARLAVENT_TEST_PROVIDER_KEY", " value ");
    EXPECT_EQ(processEnvironmentValue("PARLAVENT_TEST_PROVIDER_KEY"), QStringLiteral(" value "));
    qunsetenv("PARLAVENT_TEST_PROVIDER_KEY");
}

namespace {

ProviderRegistry registryWith(std::map<QString, QString> variables)
{
    // The map is captured by copy, so the returned registry does not refer to the parameter once
    // this function ends. An absent name gives nullopt, which stays distinct from a variable that
    // is present but blank.
    return ProviderRegistry(false, [variables](const QString& name) -> std::optional<QString> {
        const auto found = variables.find(name);
        return found == variables.end() ? std::nullopt : std::optional(found->second);
    });
}

CustomProviderDefinition definition(const QString& id, std::optional<QString> variable = std::nullopt)
{
    return {id,
            "Team models",
            QUrl("https://models.example.com/v1"),
            {{"m-1", "Model one"}, {"m-2", "Model two"}},
            {},
            std::move(variable),
            std::nullopt,
            std::nullopt,
            std::nullopt};
}

const CloudProviderDescriptor& builtIn(int index)
{
    // at() checks the index, so a catalogue shorter than expected throws instead of being read
    // past its end.
    return builtInProviderCatalog().at(std::size_t(index));
}

}  // namespace

TEST(ProviderRegistry, Catalogs)
{
    // ASSERT rather than EXPECT: the lines below index the catalogue and make no sense with
    // another size.
    ASSERT_EQ(builtInProviderCatalog().size(), 3u);
    EXPECT_EQ(builtIn(0).id, "parlavent");
    EXPECT_EQ(builtIn(0).name, "Parlavent Engine");
    EXPECT_FALSE(builtIn(0).apiKeyURL);
    EXPECT_EQ(builtIn(1).id, "openai");
    EXPECT_EQ(builtIn(2).adapterID, "anthropic");
    // Starts at 1 because entry 0 has no apiKeyURL, and dereferencing the empty optional would be
    // undefined.
    for (int i = 1; i < 3; ++i)
        EXPECT_EQ(builtIn(i).apiKeyURL->scheme(), "https");
    ASSERT_EQ(builtInModelCatalog().size(), 3u);
    EXPECT_EQ(builtInModelCatalog()[0].id, ProviderRegistry::hostedProviderID);
    EXPECT_EQ(builtInModelCatalog()[1],
              (CloudModelDescriptor{.id = "gpt-4o-mini", .providerID = "openai", .name = "GPT-4o mini", .enabled = true}));
    EXPECT_EQ(
        builtInModelCatalog()[2],
        (CloudModelDescriptor{.id = "claude-haiku-5-5", .providerID = "anthropic", .name = "Claude Haiku 5.5", .enabled = true}));
    EXPECT_FALSE(ProviderRegistry::live().ownKeysEnabled);
}

TEST(ProviderRegistry, AuthenticationMethods)
{
    const AuthenticationMethod openAIKey{AuthenticationMethod::ApiKey{"OpenAI API key"}};
    const AuthenticationMethod bareKey{AuthenticationMethod::ApiKey{}};
    const AuthenticationMethod openAIVariable{AuthenticationMethod::Environment{{"OPENAI_API_KEY"}}};

    EXPECT_TRUE(registryWith({}).authenticationMethods(builtIn(0), {}).empty());
    // A value of nothing but white space counts as no value, so only the typed key is offered.
    EXPECT_EQ(registryWith({{"OPENAI_API_KEY", " \n\t "}}).authenticationMethods(builtIn(1), {}),
              std::vector<AuthenticationMethod>{openAIKey});
    // Vectors compare element by element, so this also fixes the order: the typed key first, then
    // the environment.
    EXPECT_EQ(registryWith({{"OPENAI_API_KEY", "sk-1"}}).authenticationMethods(builtIn(1), {}),
              (std::vector<AuthenticationMethod>{openAIKey, openAIVariable}));

    const CloudProviderDescriptor team{
        .id = "team", .adapterID = "openai-compatible", .name = "Team models", .apiKeyURL = std::nullopt};
    const auto variables = registryWith({{"ANTHROPIC_API_KEY", "a"}, {"TEAM_TOKEN", "t"}});
    // ANTHROPIC_API_KEY has a value here, but it belongs to another provider, so the custom one is
    // left with the plain key. TEAM_TOKEN below has no such owner and is offered.
    EXPECT_EQ(variables.authenticationMethods(team, {definition("team", "ANTHROPIC_API_KEY")}),
              std::vector<AuthenticationMethod>{bareKey});
    EXPECT_EQ(variables.authenticationMethods(team, {definition("team", "TEAM_TOKEN")}),
              (std::vector<AuthenticationMethod>{bareKey, {AuthenticationMethod::Environment{{"TEAM_TOKEN"}}}}));
    // With no definition for its id, a custom provider has no method at all, not even a typed key.
    EXPECT_TRUE(variables.authenticationMethods(team, {}).empty());

    // Only the variables with a value now are kept, in order.
    const auto usable =
        registryWith({{"B", "x"}})
            .usableMethods(
                {bareKey, {AuthenticationMethod::Environment{{"A", "B", "C"}}}, {AuthenticationMethod::Environment{{"A"}}}});
    // Of A, B and C only B has a value, so that method shrinks to B. The method that names A alone
    // disappears rather than staying with an empty list.
    EXPECT_EQ(usable, (std::vector<AuthenticationMethod>{bareKey, {AuthenticationMethod::Environment{{"B"}}}}));
}

TEST(ProviderRegistry, Models)
{
    // A custom definition that reuses a built-in id does not replace or extend the built-in
    // models: one model comes back, not m-1 and m-2.
    const auto openai = ProviderRegistry::models("openai", {definition("openai")});
    ASSERT_EQ(openai.size(), 1u);
    EXPECT_EQ(openai[0].id, "gpt-4o-mini");
    EXPECT_TRUE(ProviderRegistry::models("unknown", {definition("team")}).empty());
    EXPECT_EQ(ProviderRegistry::models("team", {definition("team")}),
              (std::vector<CloudModelDescriptor>{{"m-1", "team", "Model one", true}, {"m-2", "team", "Model two", true}}));
}
