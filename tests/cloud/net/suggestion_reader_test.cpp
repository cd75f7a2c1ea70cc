#include "cloud/net/suggestion_reader.h"

#include "cloud/net/cloud_adapter_error.h"

#include <gtest/gtest.h>

namespace {

using namespace SuggestionOutputParser;

SuggestionRequest request(const QString& text, ReplacementScope scope = ReplacementScope::sentence,
                          SuggestionMode mode = SuggestionMode::check)
{
    return {text, SuggestionSteeringContext(defaultDomainProfile, {}, scope, 3, mode)};
}

const QString twoSentenceText = QStringLiteral("Their here. It go well.");

std::vector<QString> readReplacements(const std::vector<Suggestion>& suggestions)
{
    std::vector<QString> texts;
    for (const Suggestion& suggestion : suggestions)
        texts.push_back(suggestion.replacement);
    return texts;
}

TEST(SuggestionReaderTest, FindsTheArrayWhateverSurroundsIt)
{
    const QString answer = QStringLiteral(R"([{"id":0,"replacement":"They're here. ]"}])");
    struct Case {
        const char* name;
        QString reply;
        bool hadArray;
        bool wasArray;
        qsizetype suggestions;
    } cases[] = {
        {"reasoning in capitals", "  <THINK>[{\"id\":1,\"replacement\":\"x\"}]</Think>\n" + answer, true, true, 1},
        {"prose around", "Here you go:\n" + answer + "\nDone.", true, true, 1},
        {"empty array", "[]", true, true, 0},
        {"never closed reasoning", "<think>" + answer, false, false, 0},
        {"never closed array", R"([{"id":0,"replacement":"x"})", false, false, 0},
        {"not JSON", "[this, is not json]", true, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ParseReport report = parse(c.reply, request(twoSentenceText), "m");
        EXPECT_EQ(report.hadJSONArray, c.hadArray);
        EXPECT_EQ(report.jsonWasArray, c.wasArray);
        EXPECT_EQ(qsizetype(report.suggestions.size()), c.suggestions);
        if (c.hadArray && c.wasArray) {
            EXPECT_NO_THROW(suggestions(c.reply, request(twoSentenceText), "m"));
        } else {
            try {
                suggestions(c.reply, request(twoSentenceText), "m");
                ADD_FAILURE() << "no error";
            } catch (const CloudAdapterError& error) {
                EXPECT_EQ(error.kind(), CloudAdapterError::Kind::malformedResponse);
            }
        }
    }
    const ParseReport report = parse("x " + answer, request(twoSentenceText), "openai:gpt");
    ASSERT_EQ(report.suggestions.size(), 1u);
    const Suggestion& made = report.suggestions[0];
    EXPECT_EQ(made.range, (SuggestionRange{0, 11}));
    EXPECT_EQ(made.original, "Their here.");
    EXPECT_EQ(made.replacement, "They're here. ]");
    EXPECT_EQ(made.sourceModel, "openai:gpt");
    EXPECT_EQ(made.confidence, 0.5);
    EXPECT_EQ(made.category, SuggestionCategory::grammar);
}

TEST(SuggestionReaderTest, DroppedElementsAreDescribedAndCounted)
{
    const ParseReport report = parse(R"([1, "a", null, true, [], {"x": 1}])", request(twoSentenceText), "m");
    EXPECT_TRUE(report.suggestions.empty());
    EXPECT_EQ(report.droppedElementShapes, (QStringList{"number", "string", "null", "number", "array", "object(+1 other)"}));
    EXPECT_EQ(report.rawElementCount, 6);
    EXPECT_EQ(report.droppedElementCount, 6);
    EXPECT_EQ(report.decodedElementCount, 0);
}

TEST(SuggestionReaderTest, ReadsEachAnswerOntoItsItem)
{
    const ParseReport report = parse(QStringLiteral(R"([
        "dropped first",
        {"id": 1, "replacement": " It goes well. ", "confidence": 1.7, "category": "tone", "label": "  ",
         "misspelt": ["go"]},
        {"id": 0, "replacement": "Their here.", "confidence": -0.2},
        {"id": 0, "replacement": "They're here.", "category": "Tone", "label": " Clearer "},
        {"id": 0, "replacement": "They are here."},
        {"id": 1, "replacement": "It went well."},
        {"id": -1, "replacement": "a"}, {"id": 2, "replacement": "b"}, {"replacement": "c"},
        {"id": 0, "replacement": "d", "confidence": "high"}
    ])"),
                                     request(twoSentenceText), "m");
    // Sorted by place; the element index counts every element.
    ASSERT_EQ(readReplacements(report.suggestions), (std::vector<QString>{"They're here.", "It goes well."}));
    const Suggestion& first = report.suggestions[0];
    EXPECT_EQ(first.item, 3);
    EXPECT_EQ(first.confidence, 0.5);
    EXPECT_EQ(first.category, SuggestionCategory::grammar);
    EXPECT_EQ(first.label, "Clearer");
    const Suggestion& second = report.suggestions[1];
    EXPECT_EQ(second.range, (SuggestionRange{12, 11}));
    EXPECT_EQ(second.item, 1);
    EXPECT_EQ(second.confidence, 1.0);
    EXPECT_EQ(second.category, SuggestionCategory::tone);
    EXPECT_EQ(second.label, std::nullopt);
    EXPECT_EQ(second.misspelt, std::vector<QString>{"go"});
    // Unusable ids are neither described nor left out; a string confidence drops the element.
    EXPECT_EQ(report.droppedElementShapes, (QStringList{"string", "object(id,replacement,confidence)"}));
    EXPECT_EQ(report.decodedElementCount, 8);
    EXPECT_EQ(report.rawElementCount, 10);
    EXPECT_EQ(report.droppedElementCount, 8);
    EXPECT_EQ(report.leftOutCount, 0);
}

TEST(SuggestionReaderTest, AlternativesKeepEveryDistinctRewrite)
{
    const ParseReport report =
        parse(R"([{"replacement": "A"}, {"replacement": "B", "id": 7}, {"replacement": " A "}])",
              request("Make this better.", ReplacementScope::wholeSelection, SuggestionMode::rewrite), "m");
    EXPECT_EQ(readReplacements(report.suggestions), (std::vector<QString>{"A", "B"}));
    for (const Suggestion& suggestion : report.suggestions)
        EXPECT_EQ(suggestion.range, (SuggestionRange{0, 17}));
    EXPECT_EQ(report.droppedElementCount, 1);
}

TEST(SuggestionReaderTest, MaskedSpansAreRestoredOrTheAnswerIsLeftOut)
{
    // Items: 0 and 1 list items, 2 the prose with a masked link.
    const QString text = QStringLiteral("- one item\n- two item\n\nSee https://x.org now.");
    const ParseReport report = parse(QStringLiteral(R"([
        {"id": 2, "replacement": "See it now."},
        {"id": 2, "replacement": "Look at ⟦1⟧ now."},
        {"id": 0, "replacement": "one\nitem"}
    ])"),
                                     request(text), "m");
    ASSERT_EQ(report.suggestions.size(), 1u);
    EXPECT_EQ(report.suggestions[0].replacement, "Look at https://x.org now.");
    EXPECT_EQ(report.suggestions[0].original, "See https://x.org now.");
    EXPECT_EQ(report.leftOutCount, 2);
}

TEST(SuggestionReaderTest, TheFirstReadableToneIsKept)
{
    const QString text = QStringLiteral("Please send it today.");
    const ParseReport report = parse(QStringLiteral(R"([
        {"tone": {"labels": ["Formal"], "fits": "yes"}},
        {"tone": {"labels": ["Direct"], "fits": true}},
        {"tone": {"labels": ["Casual"], "fits": true}},
        {"id": 0, "replacement": "Please send it today!"}
    ])"),
                                     request(text), "m");
    ASSERT_TRUE(report.tone);
    EXPECT_EQ(report.tone->labels, std::vector<ToneLabel>{ToneLabel::direct});
    EXPECT_EQ(report.droppedElementShapes, (QStringList{"object(tone)", "object(tone)"}));
    ASSERT_EQ(report.suggestions.size(), 1u);
    EXPECT_EQ(report.suggestions[0].item, 3);
    EXPECT_EQ(report.droppedElementCount, 2);
}

}  // namespace
