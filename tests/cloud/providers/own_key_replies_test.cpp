#include "cloud/providers/own_key_replies.h"

#include <gtest/gtest.h>

namespace {

using namespace OwnKeyPrompts;

const QString canary = "zq-CANARY-77"; // 12 characters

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
    const QString answer = "abcdefghij klmnopqrs"; // 20 characters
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

} // namespace
