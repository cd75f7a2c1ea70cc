// Chat readings: normalisation, the picks on offer and the conversation an ask carries.
#include "model/chat_read.h"

#include "model/ask_event.h"

#include <gtest/gtest.h>

namespace {

ChatMessage said(QString text, bool own = false, QString from = QStringLiteral("Ann"))
{
    return ChatMessage{.from = std::move(from), .at = std::nullopt, .text = std::move(text), .own = own};
}

// Sender and text lengths can both be set because both count toward a conversation's size; by
// default a message takes 3 + 1 = 4 units.
QList<ChatMessage> many(int count, int textLength = 1, int senderLength = 3)
{
    QList<ChatMessage> messages;
    for (int i = 0; i < count; ++i)
        messages.append(said(QString(textLength, u'w'), false, QString(senderLength, u's')));
    return messages;
}

}  // namespace

TEST(ChatReadTest, NormalisesWhatTheReaderGives)
{
    // One of the five messages holds nothing but white space and is dropped, which leaves four. A
    // blank title, and an unread list with nothing left in it, become absent instead of empty.
    const ChatRead read(
        ChatSite::slack, QStringLiteral(" \n "),
        {said(" \n\t "), said("a\n\n\n\nb"), said("a \t  b"),
         ChatMessage{.from = QString(79, u'x') + QStringLiteral("😀"), .at = QString("  9:00\n"), .text = "hi", .own = false},
         said("long", false, QString(100, u'y'))},
        QList<ChatMessage>{said("  ")}, true, false);
    EXPECT_EQ(read.title(), std::nullopt);
    EXPECT_EQ(read.unread(), std::nullopt);
    ASSERT_EQ(read.loaded().size(), 4);
    // Four line breaks shrink to two, which keeps a paragraph break; a run of spaces and tabs
    // shrinks to one space.
    EXPECT_EQ(read.loaded()[0].text, "a\n\nb");
    EXPECT_EQ(read.loaded()[1].text, "a b");
    // Senders are cut at 80 UTF-16 units. The emoji takes units 80 and 81, so a cut at 80 would
    // split its surrogate pair; it is dropped whole and 79 units remain.
    EXPECT_EQ(read.loaded()[2].from, QString(79, u'x'));
    EXPECT_EQ(read.loaded()[2].at, QStringLiteral("9:00"));
    EXPECT_EQ(read.loaded()[3].from.size(), 80);
    EXPECT_TRUE(read.hasSenders());
}

TEST(ChatReadTest, PicksOnOffer)
{
    QList<ChatMessage> eighty = many(80);
    eighty.back().own = true;
    const ChatRead ownLast(ChatSite::whatsapp, std::nullopt, eighty, std::nullopt, true, true);
    EXPECT_EQ(ownLast.pickCount(ChatPick::last50), 50);
    // A pick larger than the chat takes all 80 messages. The next larger one would give the same
    // 80, so it is not offered and counts 0.
    EXPECT_EQ(ownLast.pickCount(ChatPick::last100), 80);
    EXPECT_EQ(ownLast.pickCount(ChatPick::last200), 0);
    EXPECT_EQ(ownLast.pickCount(ChatPick::mine), 0);
    // The own message is the last one, so nothing follows it to pick.
    EXPECT_EQ(ownLast.mineAbsence(), MineAbsence::nothingAfter);

    QList<ChatMessage> thousand = many(1000);
    thousand[990].own = true;
    const ChatRead big(ChatSite::discord, std::nullopt, thousand, std::nullopt, false, false);
    EXPECT_EQ(big.pickCount(ChatPick::last200), 200);
    // The pick starts after the own message at index 990, so it holds 991 to 999, nine messages.
    EXPECT_EQ(big.pickCount(ChatPick::mine), 9);
    // These two reads differ just in the last argument, which decides between "none yet" and "not
    // on screen".
    EXPECT_EQ(ChatRead(ChatSite::zalo, std::nullopt, many(3), std::nullopt, true, true).mineAbsence(), MineAbsence::noneYet);
    EXPECT_EQ(ChatRead(ChatSite::zalo, std::nullopt, many(3), std::nullopt, true, false).mineAbsence(), MineAbsence::notOnScreen);
}

TEST(ChatReadTest, ConversationIsCapped)
{
    // 200 messages of 1000 units and a sender of 10: the newest 39 fit in 40000.
    const ChatRead wordy(ChatSite::telegram, std::nullopt, many(200, 1000, 10), std::nullopt, false, false);
    // A message costs 1000 + 10 units: 39 make 39390, and a 40th would make 40400.
    const Conversation capped = conversationOf(wordy, ChatPick::last200);
    EXPECT_EQ(capped.messages.size(), 39);
    EXPECT_EQ(capped.scope, "loaded");
    EXPECT_EQ(capped.site, ChatSite::telegram);

    QList<ChatMessage> withOwn = many(400);
    withOwn[5].own = true;
    const ChatRead unread(ChatSite::messages, std::nullopt, withOwn, many(400), false, false);
    const Conversation newest = conversationOf(unread, ChatPick::unread);
    // At 4 units each, 300 messages take 1200 units, so here the cap on the number of messages
    // applies and not the one on size.
    EXPECT_EQ(newest.messages.size(), 300);
    EXPECT_EQ(newest.scope, "unread");
    const Conversation mine = conversationOf(unread, ChatPick::mine);
    // The own message marks where the pick begins but is not part of it.
    EXPECT_TRUE(std::none_of(mine.messages.begin(), mine.messages.end(), [](const ChatMessage& m) { return m.own; }));

    // A pick not on offer falls back to the first one.
    const ChatRead noUnread(ChatSite::slack, std::nullopt, many(3), std::nullopt, false, false);
    EXPECT_EQ(conversationOf(noUnread, ChatPick::unread).scope, "loaded");
}

TEST(AskPresetTest, TitlesAndExamples)
{
    EXPECT_EQ(askPresetLabel(AskPreset::simplify), "Explain simply");
    EXPECT_EQ(askPresetExample(AskPreset::summarizeChat, false), "Summarize this chat");
    // The flag chooses between two examples of the same preset: true gives the one about what a
    // text asks of its reader, false the one for plain reading.
    EXPECT_TRUE(
        askPresetExample(AskPreset::summarize, true).startsWith("The main points, and what it asks of you\n“Either party"));
    EXPECT_TRUE(askPresetExample(AskPreset::summarize, false).startsWith("The main points, for you to read\n“After Monday’s"));
    // Raw values are matched with their case.
    EXPECT_EQ(json::fromRawValue<AnswerKind>(u"Edit"), std::nullopt);
}
