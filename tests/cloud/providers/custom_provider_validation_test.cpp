/*
 * Exercises the rules a custom provider definition must meet, first through the whole validator
 * and then through its header and variable helpers. The tests start from one acceptable definition
 * and change it, so a refusal can be traced to that change. Name resolution and proxy detection
 * are passed in as functions, which keeps the outcome independent of the machine's network. Two
 * kinds of refusal are told apart: a malformed definition and an unsafe destination.
 */
#include "cloud/providers/custom_provider_validation.h"

#include "cloud/net/cloud_adapter_error.h"
#include "cloud/net/provider_registry_error.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

const ProviderDestinationValidator::Resolver publicAddress = [](const QString&) { return QStringList{"93.184.216.34"}; };
const ProviderDestinationValidator::ProxyTest direct = [](const QUrl&) { return false; };

// Has to pass every rule as it stands, since the invalid cases below alter it in one respect and
// blame the refusal on that. Its single model "m-1" and header "X-Team" are what the duplicate
// cases collide with.
CustomProviderDefinition valid()
{
    return {"team",
            "Team models",
            QUrl("https://models.example.com/v1"),
            {{"m-1", "Model one"}},
            {{"X-Team", "blue"}},
            QStringLiteral("TEAM_TOKEN"),
            std::nullopt,
            std::nullopt,
            std::nullopt};
}

// The kind of ProviderRegistryError thrown, or none.
std::optional<ProviderRegistryError::Kind> refusal(const CustomProviderDefinition& definition, const QSet<QString>& taken = {},
                                                   const ProviderDestinationValidator::Resolver& resolve = publicAddress)
{
    // Translates ProviderRegistryError into its kind and nothing else; a resolver's own exception
    // passes straight through to the caller.
    try {
        validateCustomProviderDefinition(definition, taken, resolve, direct);
        return std::nullopt;
    } catch (const ProviderRegistryError& error) {
        return error.kind();
    }
}

}  // namespace

TEST(CustomProviderValidation, Rules)
{
    using Change = std::function<void(CustomProviderDefinition&)>;
    struct Case {
        const char* what;
        Change change;
    };
    // Name length is measured in UTF-8 bytes, not characters: U+20AC takes three bytes, so 27 of
    // them make 81 and exceed 80.
    const Case invalid[] = {
        {"upper-case id", [](auto& d) { d.id = "Team"; }},
        {"empty id", [](auto& d) { d.id = ""; }},
        {"blank name", [](auto& d) { d.name = " \n "; }},
        {"name over 80 bytes", [](auto& d) { d.name = QString(27, QChar(0x20AC)); }},
        {"no models", [](auto& d) { d.models.clear(); }},
        {"101 models",
         [](auto& d) {
             // The definition already holds one model, so a hundred more bring it to 101. The
             // generated ids differ, which leaves the count as the reason for refusal.
             for (int i = 0; i < 100; ++i)
                 d.models.push_back({QString("x%1").arg(i), "X"});
         }},
        {"repeated model id",
         [](auto& d) {
             d.models.push_back({"m-1", "Again"});
         }},
        {"model without name", [](auto& d) { d.models[0].name = ""; }},
        {"model id over 128 bytes", [](auto& d) { d.models[0].id = QString(129, u'a'); }},
        {"auth header", [](auto& d) { d.headers.insert("X-Auth-Team", "blue"); }},
        {"bearer value", [](auto& d) { d.headers.insert("X-Org", "Bearer abc"); }},
        {"headers differing in case", [](auto& d) { d.headers.insert("x-team", "red"); }},
        {"reserved header", [](auto& d) { d.headers.insert("Host", "other"); }},
        {"foreign built-in variable", [](auto& d) { d.environmentVariable = "OPENAI_API_KEY"; }},
        {"variable not like a key", [](auto& d) { d.environmentVariable = "TEAM_SECRET"; }},
        {"lower-case variable", [](auto& d) { d.environmentVariable = "team_token"; }},
    };
    for (const auto& c : invalid) {
        // A fresh copy for each case keeps one change from leaking into the next.
        CustomProviderDefinition definition = valid();
        c.change(definition);
        EXPECT_EQ(refusal(definition), ProviderRegistryError::Kind::invalidCustomProvider) << c.what;
    }

    EXPECT_EQ(refusal(valid()), std::nullopt);
    // Sits on the accepted side of two rules: 80 ASCII letters are exactly 80 bytes, and
    // GITHUB_TOKEN is allowed although OPENAI_API_KEY is not.
    CustomProviderDefinition github = valid();
    github.environmentVariable = "GITHUB_TOKEN";
    github.name = QString(80, u'n');
    EXPECT_EQ(refusal(github), std::nullopt);
    // The definition is unchanged; its id "team" being among the taken ones is enough to refuse
    // it.
    EXPECT_EQ(refusal(valid(), {"parlavent", "openai", "team"}), ProviderRegistryError::Kind::invalidCustomProvider);
}

TEST(CustomProviderValidation, DestinationFailuresPassThrough)
{
    CustomProviderDefinition plain = valid();
    plain.baseURL = QUrl("http://models.example.com/v1");
    EXPECT_EQ(refusal(plain), ProviderRegistryError::Kind::unsafeDestination);

    const ProviderDestinationValidator::Resolver privateAddress = [](const QString&) { return QStringList{"10.0.0.7"}; };
    EXPECT_EQ(refusal(valid(), {}, privateAddress), ProviderRegistryError::Kind::unsafeDestination);
    // The same private address is accepted once the definition declares a private network.
    CustomProviderDefinition office = valid();
    office.privateNetwork = true;
    EXPECT_EQ(refusal(office, {}, privateAddress), std::nullopt);

    const ProviderDestinationValidator::Resolver failing = [](const QString&) -> QStringList {
        throw CloudAdapterError::network();
    };
    // Calls the validator directly because the lookup error must arrive with its own type, not
    // turned into a refusal of the definition.
    EXPECT_THROW(validateCustomProviderDefinition(valid(), {}, failing, direct), CloudAdapterError);

    // The destination is checked before the model list's finer rules.
    CustomProviderDefinition both = plain;
    // With the checks in the other order, the repeated "m-1" would give invalidCustomProvider
    // instead.
    both.models.push_back({"m-1", "Again"});
    EXPECT_EQ(refusal(both), ProviderRegistryError::Kind::unsafeDestination);
}

TEST(CustomProviderValidation, SecretLookingHeaders)
{
    // Either half can give a header away: the name in the first and fourth cases, the value in the
    // second and third.
    EXPECT_TRUE(looksLikeSecretHeader("X-Auth-Team", "blue"));
    EXPECT_TRUE(looksLikeSecretHeader("X-Org", "Bearer abc"));
    EXPECT_TRUE(looksLikeSecretHeader("X-Org", "sk-abc"));
    EXPECT_TRUE(looksLikeSecretHeader("X-Session-Token", "x"));
    EXPECT_FALSE(looksLikeSecretHeader("X-Org", "team-blue"));
    // The sizes are pinned, so adding or dropping an entry in either list has to be matched here.
    EXPECT_EQ(reservedHeaderNames().size(), 15);
    EXPECT_EQ(foreignServiceVariables().size(), 9);
}

TEST(CustomProviderValidation, DefinitionHeaderAndVariableRules)
{
    using Headers = QList<QPair<QString, QString>>;
    EXPECT_TRUE(areAcceptableCustomHeaders({{"X-Team", "blue"}, {"OpenAI-Organization", "org-1"}}));
    EXPECT_FALSE(areAcceptableCustomHeaders({{"X-Auth-Team", "blue"}}));
    EXPECT_FALSE(areAcceptableCustomHeaders({{"X-Org", "Bearer abc"}}));
    EXPECT_FALSE(areAcceptableCustomHeaders({{"X-Team", "a"}, {"x-team", "b"}}));
    EXPECT_FALSE(areAcceptableCustomHeaders({{"Content-Type", "text/plain"}}));
    // A space or line break in a name, and a line break or NUL in a value, are refused, as they
    // could corrupt the header block.
    EXPECT_FALSE(areAcceptableCustomHeaders({{"X Team", "a"}}));
    EXPECT_FALSE(areAcceptableCustomHeaders({{"X-Team\n", "a"}}));
    EXPECT_FALSE(areAcceptableCustomHeaders({{"X-Team", "a\nb"}}));
    EXPECT_FALSE(areAcceptableCustomHeaders({{"X-Team", QString("a") + QChar(0) + "b"}}));
    EXPECT_FALSE(areAcceptableCustomHeaders({{"X-Team", QString(1025, u'a')}}));
    Headers many;
    // Names X-H0 to X-H32 are distinct, so only their number is at fault: 33 are refused, and 32
    // pass after the last is removed.
    for (int i = 0; i < 33; ++i)
        many.append({QStringLiteral("X-H%1").arg(i), "v"});
    EXPECT_FALSE(areAcceptableCustomHeaders(many));
    many.removeLast();
    EXPECT_TRUE(areAcceptableCustomHeaders(many));

    EXPECT_TRUE(isAcceptableEnvironmentVariable("GITHUB_TOKEN", "my-service"));
    EXPECT_TRUE(isAcceptableEnvironmentVariable("MY_SERVICE_KEY", "my-service"));
    // The ending alone does not decide: this name ends in _KEY like the accepted one above, but
    // belongs to a built-in provider.
    EXPECT_FALSE(isAcceptableEnvironmentVariable("OPENAI_API_KEY", "my-service"));
    EXPECT_FALSE(isAcceptableEnvironmentVariable("my_service_key", "my-service"));
    EXPECT_FALSE(isAcceptableEnvironmentVariable("MY_SERVICE_SECRET", "my-service"));
}
