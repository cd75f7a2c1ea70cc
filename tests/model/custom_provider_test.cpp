/*
 * Checks the JSON form of a custom provider: which keys may be left out, which values stand in for
 * them, what is refused and what counts as equal. The tests start from one valid object and change
 * a copy of it, so a result can be traced to a single key.
 */
#include "model/custom_provider.h"

#include <gtest/gtest.h>

namespace {

// Leaves out the optional keys on purpose. It parses anew on each call, so a test may change the
// result freely.
Json minimal()
{
    return Json::parse(R"({"id":"local-llm","name":"Local","baseURL":"http://localhost:11434/v1",
        "models":[{"id":"a","name":"A"},{"id":"b","name":"B"}],"headers":{"X-One":"1","X-Two":"2"}})");
}

TEST(CustomProvider, OptionalKeysAndEffectiveValues)
{
    const auto definition = minimal().get<CustomProviderDefinition>();
    EXPECT_FALSE(definition.environmentVariable);
    EXPECT_FALSE(definition.authStyle);
    EXPECT_FALSE(definition.wireFormat);
    EXPECT_FALSE(definition.privateNetwork);
    EXPECT_EQ(definition.effectiveWireFormat(), CustomWireFormat::openai);
    EXPECT_EQ(definition.effectiveAuthStyle(), CustomAuthStyle::bearer);
    EXPECT_FALSE(definition.isPrivate());
    // An unset option is left out when encoding, so a round trip does not turn "not given" into
    // false.
    EXPECT_FALSE(Json(definition).contains("privateNetwork"));
    EXPECT_EQ(Json(definition).get<CustomProviderDefinition>(), definition);

    auto anthropic = definition;
    // With no auth style set, the default follows the wire format: changing the format alone moves
    // it from bearer to xAPIKey.
    anthropic.wireFormat = CustomWireFormat::anthropic;
    EXPECT_EQ(anthropic.effectiveAuthStyle(), CustomAuthStyle::xAPIKey);
    EXPECT_EQ(customKeyHeader(anthropic.effectiveAuthStyle(), QStringLiteral("k")),
              std::pair(QStringLiteral("x-api-key"), QStringLiteral("k")));
    EXPECT_EQ(customKeyHeader(CustomAuthStyle::bearer, QStringLiteral("k")),
              std::pair(QStringLiteral("Authorization"), QStringLiteral("Bearer k")));
    EXPECT_EQ(customKeyHeader(CustomAuthStyle::apiKey, QString()), std::nullopt);
}

TEST(CustomProvider, StrictDecoding)
{
    const auto failsWith = [](const char* key, Json value) {
        Json json = minimal();
        // A discarded value is the signal to remove the key, which null could not be, since null
        // is a value a key can hold.
        if (value.is_discarded())
            json.erase(key);
        else
            json[key] = value;
        EXPECT_THROW(json.get<CustomProviderDefinition>(), JsonDecodeError) << key << " " << value.dump();
    };
    failsWith("authStyle", "Bearer");
    failsWith("wireFormat", "gemini");
    failsWith("headers", Json(Json::value_t::discarded));
    failsWith("headers", Json::parse(R"({"X":1})"));
    failsWith("baseURL", "");
    failsWith("models", Json::parse(R"([{"id":"a"}])"));
    failsWith("privateNetwork", "yes");

    Json empty = minimal();
    // Headers may be empty but not missing, whereas null for authStyle reads as not given.
    empty["headers"] = Json::object();
    empty["authStyle"] = nullptr;
    const auto decoded = empty.get<CustomProviderDefinition>();
    EXPECT_TRUE(decoded.headers.isEmpty());
    EXPECT_FALSE(decoded.authStyle);
}

TEST(CustomProvider, Equality)
{
    const auto definition = minimal().get<CustomProviderDefinition>();
    auto withFalse = definition;
    // Equality compares what was stored, so an explicit false differs from an unset option
    // although both read as not private.
    withFalse.privateNetwork = false;
    EXPECT_NE(withFalse, definition);
    EXPECT_EQ(withFalse.isPrivate(), definition.isPrivate());

    auto reorderedModels = definition;
    std::swap(reorderedModels.models[0], reorderedModels.models[1]);
    EXPECT_NE(reorderedModels, definition);

    // The order of headers does not count, while the order of models does.
    Json reorderedHeaders = minimal();
    reorderedHeaders["headers"] = Json::parse(R"({"X-Two":"2","X-One":"1"})");
    EXPECT_EQ(reorderedHeaders.get<CustomProviderDefinition>(), definition);
}

}  // namespace
