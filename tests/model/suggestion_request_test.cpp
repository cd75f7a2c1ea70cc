/*
 * Checks what goes into a suggestion request and what comes back, with the limits applied on the
 * way. Instructions are clipped to 200 UTF-16 units and the variation count is held between 1 and
 * 10, whether a context is built in code or decoded from JSON. Decoding is lenient for steering,
 * where an unreadable value falls back to its default, and strict for the request text and the
 * response, where a missing or malformed value throws JsonDecodeError.
 */
#include "model/suggestion_request.h"

#include <gtest/gtest.h>

namespace {

// Each letter is one UTF-16 unit, so the count puts the text that follows at an exact distance
// from the limit.
QString letters(int count)
{
    return QString(count, QLatin1Char('a'));
}

// The limit counts UTF-16 units, but the cut must fall between characters as a reader sees them. A
// character that would cross unit 200 is dropped whole, so the result can be shorter than 200.
TEST(ClipInstructions, KeepsWholeCharactersUpTo200Units)
{
    const QString grinning = QString::fromUtf8("\U0001F600");  // 2 units
    const QString accented = QStringLiteral("e\u0301");  // 2 units, one character
    const QString flag = QString::fromUtf8("\U0001F1EB\U0001F1F7");  // 4 units
    const QString family = QString::fromUtf8("\U0001F469\u200D\U0001F469\u200D\U0001F467");  // 8 units
    // The kept length is the last character boundary at or before 200. The flag starts at 197 and
    // would end at 201, so 197 units remain; the family starts at 195 and would end at 203, so 195
    // remain. An emoji that starts at 198 ends exactly at 200 and is kept, while the five letters
    // after it go.
    struct Case {
        const char* name;
        QString text;
        qsizetype keptUnits;
    } cases[] = {
        {"empty", QString(), 0},
        {"short text", letters(20), 20},
        {"exactly 200 letters", letters(200), 200},
        {"300 letters", letters(300), 200},
        {"emoji across the limit", letters(199) + grinning, 199},
        {"emoji ending at the limit", letters(198) + grinning + letters(5), 200},
        {"combining mark across the limit", letters(199) + accented, 199},
        {"flag across the limit", letters(197) + flag + letters(3), 197},
        {"joined emoji across the limit", letters(195) + family, 195},
        {"CR LF across the limit", letters(199) + QStringLiteral("\r\n"), 199},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Comparing with a prefix of the input also shows that nothing is trimmed, replaced or
        // marked with an ellipsis.
        EXPECT_EQ(clipInstructions(c.text), c.text.left(c.keptUnits));
    }
}

TEST(SuggestionSteeringContext, DefaultsAndBuildingClampsAndClips)
{
    const SuggestionSteeringContext defaults;
    EXPECT_EQ(defaults.domainProfile(), DomainProfile::businessFinance);
    EXPECT_EQ(defaults.customInstructions(), QString());
    EXPECT_EQ(defaults.replacementScope(), ReplacementScope::wholeSelection);
    EXPECT_EQ(defaults.variationCount(), 3);
    EXPECT_EQ(defaults.mode(), SuggestionMode::check);
    EXPECT_FALSE(defaults.isMarkdown());
    EXPECT_EQ(defaults.language(), std::nullopt);

    // Values out of range are corrected without an error: 250 letters become 200, a count of 0
    // becomes 1, and below, 11 becomes 10.
    const SuggestionSteeringContext built(DomainProfile::legal, letters(250), ReplacementScope::sentence, 0);
    EXPECT_EQ(built.customInstructions().size(), 200);
    EXPECT_EQ(built.variationCount(), 1);
    EXPECT_EQ(SuggestionSteeringContext(DomainProfile::legal, {}, ReplacementScope::sentence, 11).variationCount(), 10);
}

TEST(SuggestionSteeringContext, EncodesSixKeysNeverTheLanguage)
{
    // The language is set here so that its absence from the JSON means something. A context with a
    // language therefore does not equal its own round trip, which the two comparisons with the
    // decoded value spell out.
    const SuggestionSteeringContext context(DomainProfile::realEstate, u"Be brief.", ReplacementScope::sentence, 5,
                                            SuggestionMode::rewrite, true, QStringLiteral("en"));
    const Json encoded = context;
    EXPECT_EQ(json::serialize(encoded),
              R"({"domainProfile":"real-estate","customInstructions":"Be brief.","replacementScope":"sentence",)"
              R"("variationCount":5,"mode":"rewrite","isMarkdown":true})");
    const auto decoded = encoded.get<SuggestionSteeringContext>();
    EXPECT_EQ(decoded.language(), std::nullopt);
    EXPECT_NE(decoded, context);
    EXPECT_EQ(decoded,
              SuggestionSteeringContext(DomainProfile::realEstate, u"Be brief.", ReplacementScope::sentence, 5,
                                        SuggestionMode::rewrite, true));
}

TEST(SuggestionSteeringContext, DecodesKeyByKeyWithFallbacks)
{
    // Each key is read on its own, so one bad value does not spoil the others. A whole number
    // outside the range is clamped, 25 to 10 and -4 to 1, but a value of the wrong type, such as
    // "5" or 2.5, counts as unreadable and gives the default of 3.
    struct Case {
        const char* json;
        SuggestionSteeringContext expected;
    } cases[] = {
        {R"({})", SuggestionSteeringContext()},
        {R"({"domainProfile": "Legal", "replacementScope": "paragraph", "variationCount": 25, "mode": "polish"})",
         SuggestionSteeringContext(DomainProfile::businessFinance, {}, ReplacementScope::wholeSelection, 10)},
        {R"({"domainProfile": 4, "replacementScope": "whole-selection", "variationCount": "5", "mode": null,
             "isMarkdown": "yes", "customInstructions": 7})",
         SuggestionSteeringContext()},
        {R"({"variationCount": 25})",
         SuggestionSteeringContext(DomainProfile::businessFinance, {}, ReplacementScope::wholeSelection, 10)},
        {R"({"variationCount": 0})",
         SuggestionSteeringContext(DomainProfile::businessFinance, {}, ReplacementScope::wholeSelection, 1)},
        {R"({"variationCount": -4})",
         SuggestionSteeringContext(DomainProfile::businessFinance, {}, ReplacementScope::wholeSelection, 1)},
        {R"({"variationCount": 2.5})", SuggestionSteeringContext()},
        {R"({"domainProfile": "legal", "customInstructions": "Short.", "replacementScope": "sentence",
             "variationCount": 7, "mode": "rewrite", "isMarkdown": true, "language": "fr"})",
         SuggestionSteeringContext(DomainProfile::legal, u"Short.", ReplacementScope::sentence, 7, SuggestionMode::rewrite,
                                   true)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        EXPECT_EQ(json::parse(c.json).get<SuggestionSteeringContext>(), c.expected);
    }

    // Decoding must clip just as the constructor does, or stored JSON could bring in instructions
    // over the limit.
    Json longInstructions = Json::object();
    longInstructions["customInstructions"] = letters(300);
    EXPECT_EQ(longInstructions.get<SuggestionSteeringContext>().customInstructions(), letters(200));

    // The fallbacks apply to keys within an object. A value that is no object at all throws, and
    // the request decoder has to turn that into the default context.
    EXPECT_THROW(json::parse("[]").get<SuggestionSteeringContext>(), JsonDecodeError);
}

TEST(SuggestionRequest, UnreadableSteeringGivesTheDefaultContext)
{
    // Steering that is missing, null, a number or a string gives the default context, so the text
    // can still be used.
    for (const char* text : {R"({"text": "Hi"})", R"({"text": "Hi", "steering": 12})", R"({"text": "Hi", "steering": null})",
                             R"({"text": "Hi", "steering": "legal"})"}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(json::parse(text).get<SuggestionRequest>(), (SuggestionRequest{"Hi", SuggestionSteeringContext()}));
    }
    // The text has no fallback: without it there is nothing to work on, and decoding throws.
    EXPECT_THROW(json::parse(R"({"steering": {}})").get<SuggestionRequest>(), JsonDecodeError);

    const SuggestionRequest request{"Hi", SuggestionSteeringContext(DomainProfile::consulting)};
    const Json encoded = request;
    EXPECT_EQ(encoded["text"], "Hi");
    EXPECT_EQ(encoded["steering"]["domainProfile"], "consulting");
    EXPECT_EQ(encoded.get<SuggestionRequest>(), request);
}

TEST(SuggestionResponse, RequiredAndOptionalKeys)
{
    // Both the list and the count are required, even when the list is empty or the count is zero.
    EXPECT_THROW(json::parse(R"({"suggestions": []})").get<SuggestionResponse>(), JsonDecodeError);
    EXPECT_THROW(json::parse(R"({"leftOutCount": 0})").get<SuggestionResponse>(), JsonDecodeError);
    // One bad suggestion fails the whole response.
    EXPECT_THROW(json::parse(R"({"suggestions": [{"original": "a"}], "leftOutCount": 0})").get<SuggestionResponse>(),
                 JsonDecodeError);
    // An answer may be absent, but one that is present has to be valid; here the id is a number,
    // and that fails the whole response.
    EXPECT_THROW(json::parse(R"({"suggestions": [], "leftOutCount": 0, "answer": {"ask": {"id": 3}}})").get<SuggestionResponse>(),
                 JsonDecodeError);

    // A null requestID reads as absent and is then left out when encoding, so null does not come
    // back in the output.
    const auto bare = json::parse(R"({"suggestions": [], "leftOutCount": 2, "requestID": null})").get<SuggestionResponse>();
    EXPECT_EQ(bare.requestID, std::nullopt);
    EXPECT_EQ(bare.answer, std::nullopt);
    EXPECT_EQ(bare.leftOutCount, 2);
    EXPECT_EQ(json::serialize(Json(bare)), R"({"suggestions":[],"leftOutCount":2})");

    SuggestionResponse full;
    // Names every member, with {} for those left absent, so the order must follow the declaration,
    // as designated initializers require in C++.
    full.suggestions = {Suggestion{.range = {.location = 0, .length = 3},
                                   .original = "teh",
                                   .replacement = "the",
                                   .confidence = 0.8,
                                   .sourceModel = "parlavent",
                                   .category = SuggestionCategory::grammar,
                                   .item = 0,
                                   .label = {},
                                   .misspelt = {}}};
    full.requestID = "A1B2";
    full.leftOutCount = 1;
    // "A1B2" is no UUID, yet the response keeps it under requestID. The filter, and the spelling
    // requestId, belong to the report body only.
    full.answer = SuggestionReport::ParlaventAnswer{QStringLiteral("A1B2"), SuggestionReport::Endpoint::check};
    const Json encoded = full;
    EXPECT_EQ(json::serialize(encoded["answer"]), R"({"parlavent":{"requestID":"A1B2","endpoint":"check"}})");
    EXPECT_EQ(encoded.get<SuggestionResponse>(), full);
}

}  // namespace
