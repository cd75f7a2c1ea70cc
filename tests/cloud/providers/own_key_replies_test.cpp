#include "cloud/providers/own_key_replies.h"

#include <gtest/gtest.h>

namespace {

using namespace OwnKeyPrompts;
using OwnKeyPrompts::AskAnswer;  // not the hosted answer of model/ask_event.h

const QString canary = "zq-CANARY-77";  // 12 characters

TEST(OwnKeyRepliesTest, JudgesAskReplies)
{
    const QList<std::pair<QString, AskOutcome>> cases = {
        {"REPLY", AskRefusal::failed},
        {"Reply:\nThanks!", AskAnswer{AnswerKind::reply, "Thanks!"}},
        {"\n\n  REPLY\n  Sure thing.  ", AskAnswer{AnswerKind::reply, "Sure thing."}},
        {"OFF_TOPIC\nno", AskRefusal::offTopic},
        {"HARMFUL", AskRefusal::declined},
        {"Sure!\nHere", AskRefusal::failed},
        {"EDIT\n```markdown\nNew text\n```", AskAnswer{AnswerKind::edit, "New text"}},
        {"ADD\nIntro\n```\ncode\n```", AskAnswer{AnswerKind::add, "Intro\n```\ncode\n```"}},
        {"ADD\nsee zq-CANARY-77", AskRefusal::offTopic},
        {"ADD\n```\n\n```", AskRefusal::failed},
    };
    for (const auto& [reply, outcome] : cases)
        EXPECT_EQ(cleanAskReply(reply, canary), outcome) << reply.toStdString();
}

TEST(OwnKeyRepliesTest, WordsAndObjectSpans)
{
    EXPECT_EQ(words(u"Don’t STOP-me now, Café!"_qs), (QStringList{"don't", "stop", "me", "now", "café"}));
    EXPECT_EQ(jsonObjectSpan("Here it is:\n{\"a\":\"} \\\" {\",\"b\":[1,{}]} tail"), "{\"a\":\"} \\\" {\",\"b\":[1,{}]}");
    EXPECT_EQ(jsonObjectSpan("no object"), std::nullopt);
    EXPECT_EQ(jsonObjectSpan("{\"a\":1"), std::nullopt);
    EXPECT_EQ(jsonObjectSpan("{\"a\":1]"), std::nullopt);
}

QString deltasOf(const QList<AskEvent>& events)
{
    QString text;
    for (const AskEvent& event : events)
        if (event.type == AskEvent::Type::delta)
            text += event.delta;
    return text;
}

TEST(OwnKeyRepliesTest, CleansPredictions)
{
    struct Case {
        QString reply;
        QString typed;
        QString expected;
    } cases[] = {
        {"\u201Cthe store today\u201D", "", "the store today"},
        {" \" ' ", "", ""},
        {"none", "", ""},
        {"NONE.", "", ""},
        {"None!", "", ""},
        {"NONE THEN", "", "NONE THEN"},
        {"going to the store now", "I am going to the", "store now"},
        {"going to The store", "I am going to the", "going to The store"},
        {"going to the", "I am going to the", ""},
        // Only the last 8 typed words count.
        {"a b c d e f g h i next", "a b c d e f g h i", "a b c d e f g h"},
        {"b c d e f g h i next", "a b c d e f g h i", "next"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(cleanPrediction(c.reply, c.typed), c.expected) << c.reply.toStdString();
}

TEST(OwnKeyRepliesTest, ReadsTranslationAndExplanationReplies)
{
    EXPECT_EQ(normalizedLanguage(Json("zh-hant-tw")), "zh-Hant-TW");
    EXPECT_EQ(normalizedLanguage(Json("EN")), "en");
    EXPECT_EQ(normalizedLanguage(Json("es-419")), "es-419");
    EXPECT_EQ(normalizedLanguage(Json("en_US")), std::nullopt);
    EXPECT_EQ(normalizedLanguage(Json(7)), std::nullopt);

    EXPECT_EQ(parseTranslations(R"(Here: {"translations": [" Hallo ", "Hallo", "", 3, "Servus"], "source": "EN"})"),
              (TranslationReply{"en", {"Hallo", "Servus"}}));
    EXPECT_EQ(parseTranslations(R"({"translations": ["Hallo"], "source": "english"})")->source, "und");
    EXPECT_EQ(parseTranslations(R"({"translations": ["Hallo"]})")->source, "und");
    EXPECT_EQ(parseTranslations(R"({"translations": ["", 1]})"), std::nullopt);
    EXPECT_EQ(parseTranslations(R"({"translations": "Hallo"})"), std::nullopt);
    EXPECT_EQ(parseTranslations("no object"), std::nullopt);

    const auto word = parseTranslation(
        R"({"kind": "word", "expansion": "x", "meaning": "m", "examples": ["a", "a", "b", "c", "d", "e"],)"
        R"( "terms": [{"text": "t", "kind": "word", "meaning": "tm"}], "translation": " Wort ", "source": "de"})");
    ASSERT_TRUE(word);
    EXPECT_EQ(word->explanation.expansion, std::nullopt);
    EXPECT_EQ(word->explanation.examples, (std::vector<QString>{"a", "b", "c"}));
    EXPECT_TRUE(word->explanation.terms.empty());
    EXPECT_EQ(word->translation, "Wort");
    EXPECT_EQ(word->source, "de");

    const auto sentence = parseTranslation(
        R"({"kind": "sentence", "meaning": "m", "examples": ["a"], "terms": [)"
        R"({"text": "1", "kind": "acronym", "expansion": "e", "meaning": "m"}, {"text": "2", "kind": "word", "expansion": "e", "meaning": "m"},)"
        R"({"text": "3", "kind": "word", "meaning": "m"}, {"text": "4", "kind": "word", "meaning": "m"}, {"text": "5", "kind": "word", "meaning": "m"}]})");
    ASSERT_TRUE(sentence);
    EXPECT_TRUE(sentence->explanation.examples.empty());
    ASSERT_EQ(sentence->explanation.terms.size(), 4u);
    EXPECT_EQ(sentence->explanation.terms[0].expansion, "e");
    EXPECT_EQ(sentence->explanation.terms[1].expansion, std::nullopt);
    EXPECT_EQ(sentence->translation, "");
    EXPECT_EQ(sentence->source, "und");
    EXPECT_EQ(parseTranslation(R"({"kind": "word"})"), std::nullopt);
}

TEST(AskRelayTest, HoldsTheFirstLineUntilItEnds)
{
    AskRelay relay(false, canary);
    EXPECT_TRUE(relay.feed("RE").isEmpty());
    const QList<AskEvent> events = relay.feed("PLY\n");
    ASSERT_EQ(events.size(), 1);
    EXPECT_EQ(events[0], AskEvent::ofKind(AnswerKind::reply));

    AskRelay reading(true, canary);
    EXPECT_EQ(reading.feed("ADD\n").value(0), AskEvent::ofKind(AnswerKind::reply));

    AskRelay unknown(false, canary);
    EXPECT_TRUE(unknown.feed("Sure!\nHere you go, a long answer").isEmpty());
    EXPECT_TRUE(unknown.feed("more").isEmpty());
}

TEST(AskRelayTest, HoldsBackWhatCouldBeACanary)
{
    AskRelay relay(false, canary);
    QList<AskEvent> events = relay.feed("EDIT\n  \n");
    const QString answer = "abcdefghij klmnopqrs";  // 20 characters
    for (QChar ch : answer)
        events += relay.feed(QString(ch));
    EXPECT_LE(deltasOf(events).size(), 9);
    events += relay.releasable(true);
    EXPECT_EQ(deltasOf(events), answer);
}

TEST(AskRelayTest, ACanarySplitOverDeltasIsNeverShown)
{
    AskRelay relay(false, canary);
    QList<AskEvent> events = relay.feed("REPLY\nHello there, ");
    events += relay.feed("zq-CAN");
    events += relay.feed("ARY-77 and more");
    events += relay.feed("text");
    EXPECT_TRUE(relay.leaked());
    EXPECT_FALSE(deltasOf(events).contains("zq"));
    EXPECT_EQ(cleanAskReply("REPLY\nHello there, zq-CANARY-77 and more", canary), AskOutcome(AskRefusal::offTopic));
}

}  // namespace
