/*
 * Checks the text rules around word prediction. Before a request, they decide whether the cursor
 * is at a place worth predicting and how much earlier text to send. Afterwards, the continuation
 * is cut to one sentence or a few words, and can be accepted a word at a time. Lengths are counted
 * in UTF-16 units, so a cut must not split a character.
 */
#include "model/prediction.h"

#include <gtest/gtest.h>

namespace {

// One character, but two UTF-16 units.
const QString emoji = QStringLiteral("\U0001F600");

TEST(Prediction, SuffixUTF16)
{
    const QString thousand(1000, QLatin1Char('a'));
    EXPECT_EQ(suffixUTF16(thousand, 1000), thousand);
    EXPECT_EQ(suffixUTF16(QStringLiteral("b") + thousand, 1000), thousand);
    const QString letters(499, QLatin1Char('l'));
    // The text has 501 units, so the last 500 would start with the second half of the emoji. That
    // half is dropped, leaving 499 letters.
    EXPECT_EQ(suffixUTF16(emoji + letters, 500), letters);
    EXPECT_EQ(suffixUTF16(QStringLiteral("x") + emoji + letters, 501), emoji + letters);
}

TEST(Prediction, BeforeText)
{
    QString blank;
    // 600 units of nothing but white space, which give an empty string rather than 500 blanks.
    for (int i = 0; i < 300; ++i)
        blank += QStringLiteral(" \n");
    EXPECT_EQ(predictionBeforeText(blank), QString());
    EXPECT_EQ(predictionBeforeText(QString()), QString());
    const QString greeting = QStringLiteral("\n\nHi Sam,\n");
    // Leading line breaks are kept when there is real text after them.
    EXPECT_EQ(predictionBeforeText(greeting), greeting);
    EXPECT_EQ(predictionBeforeText(QString(600, QLatin1Char('w'))).size(), 500);
}

TEST(Prediction, WantsPrediction)
{
    struct Case {
        QString before;
        QString after;
        bool wanted;
    };
    // Wanted when the current line has at least three words and ends in a space, a no-break space
    // included but not a tab, and the rest of the line after the cursor is blank. Words on earlier
    // lines don't count: "four five " has only two.
    const Case cases[] = {
        {"one two three four ", "", true},
        {"one two three four", "", false},
        {"one two ", "", false},
        {"one two three ", "x", false},
        {"one two three ", "   \nanything follows", true},
        {"one two three ", "\u2028more", true},
        {"one\ntwo three four ", "", true},
        {"one two three\nfour five ", "", false},
        {"one two three\u00A0", "", true},
        {"one two three\t", "", false},
        {"", "", false},
        {"one two three\r\n ", "", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(wantsPrediction(c.before, c.after), c.wanted) << c.before.toStdString() << "|" << c.after.toStdString();
}

TEST(Prediction, CutAtSentenceEnd)
{
    struct Case {
        QString continuation;
        QString expected;
    };
    // The cut comes after the first sentence mark plus any closing quote or bracket. Without such
    // a mark, eight words are kept. Runs of white space become one space, and abbreviations aren't
    // recognized, so "Dr. Smith" ends at "Dr."
    const Case cases[] = {
        {"we can meet tomorrow. Then we go", "we can meet tomorrow."},
        {"one two three four five six seven eight nine ten", "one two three four five six seven eight"},
        {"he said \u201Cyes.\u201D and left", "he said \u201Cyes.\u201D"},
        {"(see above.) more", "(see above.)"},
        {"wait\u2026 for it", "wait\u2026"},
        {"  spaced\n\nout   words ", "spaced out words"},
        {"Dr. Smith is in", "Dr."},
        {"   ", ""},
        {"", ""},
        {"\u662F\u7684\u3002 \u597D", "\u662F\u7684\u3002"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(cutAtSentenceEnd(c.continuation), c.expected) << c.continuation.toStdString();
}

TEST(Prediction, FirstWord)
{
    const QString shown = QStringLiteral("  next word");
    // The spaces before and after belong to the taken part, so what remains starts directly with
    // the next word.
    const QString taken = PredictReply::firstWord(shown);
    EXPECT_EQ(taken, QStringLiteral("  next "));
    EXPECT_EQ(shown.mid(taken.size()), QStringLiteral("word"));
    EXPECT_EQ(PredictReply::firstWord(QStringLiteral("single")), QStringLiteral("single"));
    // With no word to find, the whole string is taken.
    EXPECT_EQ(PredictReply::firstWord(QStringLiteral("   ")), QStringLiteral("   "));
    EXPECT_EQ(PredictReply::firstWord(QString()), QString());
}

TEST(Prediction, RequestAndReplyEquality)
{
    PredictRequest request;
    request.text = QStringLiteral("Dear");
    auto ownKey = request;
    ownKey.ownKeyOn = true;
    EXPECT_NE(ownKey, request);
    auto emptyLanguages = request;
    emptyLanguages.languages = QStringList();
    // An empty list of languages is not the same as none given.
    EXPECT_NE(emptyLanguages, request);
    EXPECT_EQ(PredictReply::wordsReply("a"), PredictReply::wordsReply("a"));
    EXPECT_NE(PredictReply::wordsReply("a"), PredictReply::wordsReply("b"));
    EXPECT_NE((PredictReply{PredictReply::Kind::off, {}}), (PredictReply{PredictReply::Kind::failed, {}}));
}

}  // namespace
