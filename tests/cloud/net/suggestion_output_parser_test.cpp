#include "cloud/net/suggestion_output_parser.h"

#include <gtest/gtest.h>

namespace {

using namespace SuggestionOutputParser;

TEST(SuggestionOutputParserTest, StripsLeadingReasoning)
{
    EXPECT_EQ(stripThinking("  \n<THINK>[1] hmm</Think>\n<think>x</think>[2]"), "[2]");
    EXPECT_EQ(stripThinking("<think>never closed [1]"), "");
    EXPECT_EQ(stripThinking("Answer: <think>x</think>[3]"), "Answer: <think>x</think>[3]");
}

TEST(SuggestionOutputParserTest, FindsTheMatchingBracket)
{
    EXPECT_EQ(jsonArraySpan(u"[{\"replacement\":\"a ] b\"}] tail"), 24);
    EXPECT_EQ(jsonArraySpan(u"[[1],[2]]"), 8);
    EXPECT_EQ(jsonArraySpan(u"[\"\\\"]\"]"), 6);
    EXPECT_EQ(jsonArraySpan(u"[1, 2"), std::nullopt);
}

TEST(SuggestionOutputParserTest, DescribesDroppedShapes)
{
    const Json elements = Json::parse(R"([1, "a", null, true, [], {"x":1}, {"replacement":"r","a":1,"b":2}, {}])");
    QStringList shapes;
    for (const Json& element : elements)
        shapes.append(describeShape(element));
    EXPECT_EQ(shapes,
              (QStringList{"number", "string", "null", "number", "array", "object(+1 other)", "object(replacement,+2 other)",
                           "object()"}));
}

TEST(SuggestionOutputParserTest, DecodesRawAnswers)
{
    const auto decode = [](const char* text) { return decodeRawSuggestion(Json::parse(text)); };
    const auto full =
        decode(R"({"id":2,"replacement":"Fixed.","confidence":0.9,"category":"tone","label":"  Tone ","misspelt":null})");
    ASSERT_TRUE(full);
    EXPECT_EQ(full->id, 2);
    EXPECT_EQ(full->label, "Tone");
    EXPECT_EQ(full->category, "tone");
    EXPECT_FALSE(full->misspelt);
    EXPECT_FALSE(decode(R"({"id":"2","replacement":"x"})"));
    EXPECT_FALSE(decode(R"({"id":1})"));
    EXPECT_FALSE(decode(R"({"replacement":"x","confidence":"high"})"));
    EXPECT_FALSE(decode(R"({"replacement":"x","category":3})"));
    EXPECT_FALSE(decode(R"({"replacement":5})"));
    const auto lenient = decode(R"({"replacement":"x","label":7,"misspelt":"teh"})");
    ASSERT_TRUE(lenient);
    EXPECT_FALSE(lenient->label);
    EXPECT_FALSE(lenient->misspelt);

    Json words = Json::array();
    for (int i = 0; i < 30; ++i)
        words.push_back(i == 3 || i == 9 ? std::string() : i == 5 ? std::string(70, 'w') : "w" + std::to_string(i));
    words.push_back(4);
    const auto cleaned = decodeRawSuggestion(Json{{"replacement", "x"}, {"misspelt", words}});
    ASSERT_TRUE(cleaned && cleaned->misspelt);
    EXPECT_EQ(cleaned->misspelt->size(), 20u);
    EXPECT_EQ(cleaned->misspelt->front(), "w0");
    EXPECT_EQ(cleaned->misspelt->back(), "w22");
}

TEST(SuggestionOutputParserTest, Confidence)
{
    EXPECT_EQ(suggestionConfidence(1.7), 1.0);
    EXPECT_EQ(suggestionConfidence(-0.2), 0.0);
    EXPECT_EQ(suggestionConfidence(std::nullopt), 0.5);
    EXPECT_EQ(suggestionConfidence(std::nan("")), 0.0);
}

}  // namespace
