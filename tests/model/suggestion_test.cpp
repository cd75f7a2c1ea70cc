/*
 * Checks how a single suggestion and its range are encoded, decoded, compared and hashed, and the
 * raw values of the enumerations used with them. The tests build on one suggestion that has only
 * its required members. Optional members are left out of the JSON when absent and may be null on
 * reading, but a wrong value in one of them makes the whole suggestion fail.
 */
#include "model/suggestion.h"

#include <QSet>

#include <gtest/gtest.h>

#include <cmath>
#include <unordered_set>

namespace {

// Leaves the four optional members absent; tests that need them set them on the copy they receive.
Suggestion plainSuggestion()
{
    return Suggestion{.range = {.location = 4, .length = 5},
                      .original = "teh",
                      .replacement = "the",
                      .confidence = 0.9,
                      .sourceModel = "gpt-4o-mini",
                      .category = {},
                      .item = {},
                      .label = {},
                      .misspelt = {}};
}

TEST(Suggestion, WithoutOptionalsEncodesFiveKeysAndDecodesBack)
{
    const Suggestion suggestion = plainSuggestion();
    const Json encoded = suggestion;
    // Collects the keys in the order the object yields them, so the comparison checks their order
    // as well as the absence of the optional ones.
    std::vector<std::string> keys;
    for (const auto& [key, value] : encoded.items())
        keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"range", "original", "replacement", "confidence", "sourceModel"}));
    EXPECT_EQ(encoded["range"], json::parse(R"({"location": 4, "length": 5})"));
    EXPECT_EQ(encoded.get<Suggestion>(), suggestion);
}

TEST(Suggestion, WithEveryFieldRoundTripsInFieldOrder)
{
    Suggestion suggestion = plainSuggestion();
    suggestion.category = SuggestionCategory::tone;
    suggestion.item = 2;
    suggestion.label = "Clearer";
    // The misspelt words are a list inside an optional, so absent and empty are two different
    // states.
    suggestion.misspelt = std::vector<QString>{"teh"};
    const Json encoded = suggestion;
    EXPECT_EQ(json::serialize(encoded),
              R"({"range":{"location":4,"length":5},"original":"teh","replacement":"the","confidence":0.9,)"
              R"("sourceModel":"gpt-4o-mini","category":"tone","item":2,"label":"Clearer","misspelt":["teh"]})");
    EXPECT_EQ(encoded.get<Suggestion>(), suggestion);
}

TEST(Suggestion, Decoding)
{
    // Holds the members that are valid in all cases, without the outer braces. Each case adds its
    // own ending, which therefore has to begin with a comma.
    const char* base = R"("range": {"location": 0, "length": 3}, "original": "a", "replacement": "b")";
    struct Case {
        const char* rest;
        bool decodes;
    } cases[] = {
        {R"(, "confidence": 1, "sourceModel": "m")", true},  // an integer confidence is a number
        {R"(, "confidence": 0.5)", false},  // no sourceModel
        {R"(, "sourceModel": "m")", false},  // no confidence
        {R"(, "confidence": "high", "sourceModel": "m")", false},
        {R"(, "confidence": 0.5, "sourceModel": "m", "item": null, "category": null, "label": null, "misspelt": null)", true},
        {R"(, "confidence": 0.5, "sourceModel": "m", "category": "style")", false},
        {R"(, "confidence": 0.5, "sourceModel": "m", "item": 1.5)", false},
        {R"(, "confidence": 0.5, "sourceModel": "m", "misspelt": ["a", 3])", false},
        {R"(, "confidence": 0.5, "sourceModel": "m", "extra": true)", true},
    };
    for (const auto& c : cases) {
        const QByteArray text = QByteArray("{") + base + c.rest + "}";
        SCOPED_TRACE(text.constData());
        if (c.decodes)
            EXPECT_NO_THROW(json::parse(text).get<Suggestion>());
        else
            EXPECT_THROW(json::parse(text).get<Suggestion>(), JsonDecodeError);
    }
    const auto decoded =
        json::parse(QByteArray("{") + base + R"(, "confidence": 1, "sourceModel": "m", "item": null})").get<Suggestion>();
    EXPECT_EQ(decoded.item, std::nullopt);
    // The JSON holds the integer 1; it must arrive as a floating-point value, not be refused for
    // its type.
    EXPECT_EQ(decoded.confidence, 1.0);
}

TEST(Suggestion, Equality)
{
    Suggestion absent = plainSuggestion();
    Suggestion empty = plainSuggestion();
    empty.misspelt = std::vector<QString>{};
    // No list and an empty list must stay distinct, so equality has to compare the optional itself
    // and not just its contents.
    EXPECT_NE(absent, empty);

    Suggestion notANumber = plainSuggestion();
    notANumber.confidence = std::nan("");
    // NaN is unequal to itself, so a suggestion with such a confidence does not even equal itself.
    // Equality that first compared addresses would break this.
    EXPECT_NE(notANumber, notANumber);
}

TEST(SuggestionRange, EmptyRangeIsAnInsertionPointAndHashes)
{
    // A length of 0 is valid and keeps its location, whereas a missing length is an error and is
    // not read as 0.
    const auto range = json::parse(R"({"location": 3, "length": 0, "other": 1})").get<SuggestionRange>();
    EXPECT_EQ(range, (SuggestionRange{3, 0}));
    EXPECT_THROW(json::parse(R"({"location": 3})").get<SuggestionRange>(), JsonDecodeError);

    // The two containers take their hash from different places, Qt from qHash and the standard
    // library from std::hash, so both are exercised. The repeated range collapses, while {3, 0}
    // and {0, 3} remain two entries.
    const QSet<SuggestionRange> qtSet{{3, 0}, {3, 0}, {0, 3}};
    const std::unordered_set<SuggestionRange> stdSet{{3, 0}, {3, 0}, {0, 3}};
    EXPECT_EQ(qtSet.size(), 2);
    EXPECT_EQ(stdSet.size(), 2u);
}

TEST(SuggestionEnumerations, RawValues)
{
    // The raw value has a hyphen, and the enumerator's C++ spelling is refused, as is a different
    // letter case further down.
    EXPECT_EQ(json::decode<ReplacementScope>(Json("whole-selection")), ReplacementScope::wholeSelection);
    EXPECT_THROW(json::decode<ReplacementScope>(Json("wholeSelection")), JsonDecodeError);
    EXPECT_EQ(json::allCases<ReplacementScope>(),
              (std::vector<ReplacementScope>{ReplacementScope::sentence, ReplacementScope::wholeSelection}));
    EXPECT_EQ(Json(SuggestionMode::rewrite), "rewrite");
    EXPECT_EQ(Json(SuggestionCategory::grammar), "grammar");
    EXPECT_THROW(json::decode<SuggestionMode>(Json("Check")), JsonDecodeError);
}

}  // namespace
