/*
 * Checks the provider records and their JSON: identifiers, sign-in methods, models, connections
 * and the snapshot that holds them all. Two helpers do the decoding, one for records that must
 * parse and one that turns a refusal into text. Decoding is strict about required keys and known
 * values, but tolerates extra keys. The last test builds a snapshot from a decoded provider and
 * one made by hand, then changes single fields to see that equality notices.
 */
#include "model/provider_catalog.h"

#include <gtest/gtest.h>

namespace {

template <typename T> T decode(const char* text)
{
    return Json::parse(text).get<T>();
}

// Returns the error's message, or "decoded" if nothing was thrown. Comparing with "decoded"
// therefore checks for a refusal without fixing its wording. Other kinds of exception pass through
// and fail the test.
template <typename T> std::string failure(const char* text)
{
    try {
        decode<T>(text);
    } catch (const JsonDecodeError& error) {
        return error.what();
    }
    return "decoded";
}

// A view with every optional part filled in, so that the round trip below covers them.
const char* fullView = R"({"provider":{"id":"acme","adapterID":"openai-compatible","name":"Acme"},
    "models":[{"id":"m1","providerID":"acme","name":"M1","enabled":true}],
    "methods":[{"apiKey":{}},{"environment":{"variableNames":["ACME_KEY"]}}],
    "connection":{"connected":true,"source":"keyless","label":"No key"},
    "selectedModelID":"m1","selected":true,
    "customDefinition":{"id":"acme","name":"Acme","baseURL":"http://127.0.0.1:8080/v1",
        "models":[{"id":"m1","name":"M1"}],"headers":{}}})";

TEST(ProviderCatalog, IdentifierRule)
{
    struct Case {
        QString text;
        bool valid;
    };
    // Lower-case ASCII letters, digits, hyphens and underscores are allowed, from 1 to 64
    // characters. The trailing newline is listed because a pattern ending in "$" can let one
    // through.
    const Case cases[] = {
        {QString(64, QLatin1Char('a')), true}, {QString(65, QLatin1Char('a')), false}, {QString(), false},
        {QStringLiteral("OpenAI"), false},     {QStringLiteral("open ai"), false},     {QStringLiteral("caf\u00e9"), false},
        {QStringLiteral("my-llm_2"), true},    {QStringLiteral("a\n"), false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CloudProviderDescriptor::isValidID(c.text), c.valid) << c.text.toStdString();
        // Building a provider applies the same rule and gives no value instead of throwing.
        EXPECT_EQ(CloudProvider::make(c.text).has_value(), c.valid) << c.text.toStdString();
    }
    const auto builtIn = CloudProvider::allBuiltIn();
    ASSERT_EQ(builtIn.size(), 3u);
    EXPECT_EQ(builtIn[0].rawValue(), QStringLiteral("parlavent"));
    EXPECT_EQ(builtIn[2], CloudProvider::anthropic());
}

TEST(ProviderCatalog, ProviderIdentifierJson)
{
    EXPECT_EQ(Json(CloudProvider::openai()), Json("openai"));
    EXPECT_EQ(decode<CloudProvider>(R"("anthropic")"), CloudProvider::anthropic());
    // The identifier rule also holds for JSON, where breaking it throws.
    EXPECT_EQ(failure<CloudProvider>(R"("OpenAI")"), "Invalid provider ID");
    EXPECT_NE(failure<CloudProvider>("3"), "decoded");
}

TEST(ProviderCatalog, AuthenticationMethodIsAOneKeyObject)
{
    // Without a label the key is left out, not written as null.
    EXPECT_EQ(Json(AuthenticationMethod{AuthenticationMethod::ApiKey{}}), Json::parse(R"({"apiKey":{}})"));
    EXPECT_EQ(Json(AuthenticationMethod{AuthenticationMethod::ApiKey{QStringLiteral("OpenAI API key")}}),
              Json::parse(R"({"apiKey":{"label":"OpenAI API key"}})"));
    EXPECT_EQ(failure<AuthenticationMethod>("{}"), "Invalid number of keys found, expected one.");
    // Two known methods in one object are ambiguous and are refused, as is an empty object.
    EXPECT_EQ(failure<AuthenticationMethod>(R"({"apiKey":{},"environment":{"variableNames":[]}})"),
              "Invalid number of keys found, expected one.");
    // An unknown key isn't counted, so exactly one known key remains.
    EXPECT_EQ(decode<AuthenticationMethod>(R"({"apiKey":{"label":"L"},"other":1})"),
              AuthenticationMethod{AuthenticationMethod::ApiKey{QStringLiteral("L")}});
    EXPECT_NE(failure<AuthenticationMethod>(R"({"environment":{}})"), "decoded");
    // No label and an empty label are different values.
    EXPECT_NE(AuthenticationMethod{AuthenticationMethod::ApiKey{}},
              AuthenticationMethod{AuthenticationMethod::ApiKey{QString()}});
}

TEST(ProviderCatalog, StrictRecords)
{
    // "enabled" is required, with no default when it is missing.
    EXPECT_NE(failure<CloudModelDescriptor>(R"({"id":"m","providerID":"p","name":"M"})"), "decoded");
    EXPECT_NE(failure<CloudProviderDescriptor>(R"({"id":"p","adapterID":"a","name":"P","apiKeyURL":3})"), "decoded");
    // An empty address is refused, although leaving the key out is allowed.
    EXPECT_NE(failure<CloudProviderDescriptor>(R"({"id":"p","adapterID":"a","name":"P","apiKeyURL":""})"), "decoded");
    EXPECT_NE(failure<ConnectionSummary>(R"({"connected":true,"source":"magic","label":"x"})"), "decoded");
    // A fault deep inside fails the whole snapshot: the connection may be absent, but a bad one
    // isn't treated as absent.
    EXPECT_NE(failure<CloudProviderCatalogSnapshot>(R"({"providers":[{"provider":{"id":"p","adapterID":"a","name":"P"},
        "models":[],"methods":[],"selected":false,"connection":{"connected":true,"source":"magic","label":"x"}}]})"),
              "decoded");
    EXPECT_NE(failure<CloudProviderCatalogSnapshot>("{}"), "decoded");
}

TEST(ProviderCatalog, OptionalKeysMayBeMissingOrNull)
{
    const auto bare = decode<ProviderConnectionView>(R"({"provider":{"id":"p","adapterID":"a","name":"P"},
        "models":[],"methods":[],"selected":false,"ignored":1})");
    EXPECT_FALSE(bare.connection);
    EXPECT_FALSE(bare.selectedModelID);
    EXPECT_FALSE(bare.customDefinition);
    const auto nulls = decode<ProviderConnectionView>(R"({"provider":{"id":"p","adapterID":"a","name":"P"},
        "models":[],"methods":[],"selected":false,"connection":null,"selectedModelID":null,"customDefinition":null})");
    // Null and missing decode to the same value.
    EXPECT_EQ(nulls, bare);
    // Encoding leaves out unset keys, so a view decoded from nulls is written back without them.
    EXPECT_EQ(Json(bare), Json::parse(R"({"provider":{"id":"p","adapterID":"a","name":"P"},"models":[],"methods":[],
        "selected":false})"));
}

TEST(ProviderCatalog, SnapshotRoundTripAndEquality)
{
    CloudProviderCatalogSnapshot snapshot;
    snapshot.providers.push_back(decode<ProviderConnectionView>(fullView));
    ProviderConnectionView hosted;
    hosted.provider = {.id = QStringLiteral("parlavent"),
                       .adapterID = QStringLiteral("parlavent"),
                       .name = QStringLiteral("Parlavent"),
                       .apiKeyURL = {}};
    hosted.connection = ConnectionSummary{true, CloudCredentialSource::hosted, QStringLiteral("Your account")};
    // Goes in front, which moves the decoded provider to index 1; the model disabled below relies
    // on that.
    snapshot.providers.insert(snapshot.providers.begin(), hosted);
    snapshot.account =
        AccountSummary{.email = QString(), .tier = AccountTier::free, .credits = {}, .chatAgreed = {}, .plans = {}};

    EXPECT_EQ(Json(snapshot).get<CloudProviderCatalogSnapshot>(), snapshot);

    auto reordered = snapshot;
    std::swap(reordered.providers[0], reordered.providers[1]);
    // The order of providers is part of the value.
    EXPECT_NE(reordered, snapshot);
    auto disabled = snapshot;
    disabled.providers[1].models[0].enabled = false;
    EXPECT_NE(disabled, snapshot);
    auto signedOut = snapshot;
    signedOut.account.reset();
    EXPECT_NE(signedOut, snapshot);

    // Texts compare as canonical equivalents.
    auto decomposed = snapshot;
    // Here the accented letter is one code point, and in the other copy it is "e" followed by a
    // combining accent. A plain comparison of code units would call them different.
    decomposed.providers[0].provider.name = QStringLiteral("Parlavent Caf\u00e9");
    auto composedName = snapshot;
    composedName.providers[0].provider.name = QStringLiteral("Parlavent Cafe\u0301");
    EXPECT_EQ(decomposed, composedName);
}

}  // namespace
