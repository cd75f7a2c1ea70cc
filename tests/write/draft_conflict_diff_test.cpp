/*
 * Checks how two versions of a draft are compared. runs() cuts each text into words and white
 * space, diff() gives the indexes of the runs that only one side has, and highlighted() turns runs
 * and such indexes into HTML. An index has meaning only in the list it was made for, so the
 * removed ones are looked up in the older list and the inserted ones in the newer.
 */
#include "write/draft_conflict_diff.h"

#include <gtest/gtest.h>

namespace {

using namespace draft_conflict;
using DiffRun = draft_conflict::Run;

// The words (not white space) of a side's changed runs.
QStringList changedWords(const std::vector<DiffRun>& list, const std::set<std::size_t>& changed)
{
    // The set is walked in ascending order, so the words come out in the order of the text.
    QStringList words;
    for (std::size_t index : changed)
        if (!list[index].whitespace)
            words << list[index].text;
    return words;
}

// Two spaces make one run and so does \r\n, while the image placeholder and an e with its
// combining accent each make a word.
TEST(DraftConflictDiff, RunsAlternateAndGiveTheTextBack)
{
    const QString text = QStringLiteral("Hi,  you\r\nthere. \uFFFC e\u0301");
    const std::vector<DiffRun> cut = runs(text);
    QString joined;
    for (const DiffRun& run : cut)
        joined += run.text;
    EXPECT_EQ(joined, text);
    QStringList texts;
    for (const DiffRun& run : cut)
        texts << run.text;
    EXPECT_EQ(texts, (QStringList{"Hi,", "  ", "you", "\r\n", "there.", " ", "\uFFFC", " ", "e\u0301"}));
    EXPECT_TRUE(cut[1].whitespace);
    EXPECT_FALSE(cut[6].whitespace);
}

TEST(DraftConflictDiff, MarksWhatDiffers)
{
    struct Case {
        const char* name;
        QString theirs;
        QString mine;
        QStringList removed;
        QStringList inserted;
    };
    // Every other word of forty changed: more steps than the diagonals first made for them.
    QStringList manyTheirs, manyMine, manyRemoved, manyInserted;
    // Odd numbers change: w1 becomes v1 while w0 stays. That makes 20 removals and 20 insertions,
    // 40 steps in all.
    for (int n = 0; n < 40; ++n) {
        manyTheirs << QStringLiteral("w%1").arg(n);
        manyMine << (n % 2 ? QStringLiteral("v%1").arg(n) : QStringLiteral("w%1").arg(n));
        if (n % 2) {
            manyRemoved << QStringLiteral("w%1").arg(n);
            manyInserted << QStringLiteral("v%1").arg(n);
        }
    }
    // In the swapped case only X is marked, once on each side, because the six words that keep
    // their order are the longer common part.
    const std::vector<Case> cases{
        {"twenty words of forty changed", manyTheirs.join(u' '), manyMine.join(u' '), manyRemoved, manyInserted},
        {"spacing only", "one two\nthree", "one  two three\n", {}, {}},
        {"equal", "same text", "same text", {}, {}},
        {"a replaced word", "I like tea today", "I like coffee today", {"tea"}, {"coffee"}},
        {"a word gains a full stop", "The end", "The end.", {"end"}, {"end."}},
        {"swapped passages", "one two three four five six X", "X one two three four five six", {"X"}, {"X"}},
        {"NFC against NFD", QStringLiteral("caf\u00E9 au lait"), QStringLiteral("cafe\u0301 au lait"), {}, {}},
        {"an empty draft here", "kept words", "", {"kept", "words"}, {}},
        {"an image here", "text", QStringLiteral("text \uFFFC"), {}, {QStringLiteral("\uFFFC")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<DiffRun> older = runs(c.theirs);
        const std::vector<DiffRun> newer = runs(c.mine);
        const Changes changes = diff(older, newer);
        EXPECT_EQ(changedWords(older, changes.removed), c.removed);
        EXPECT_EQ(changedWords(newer, changes.inserted), c.inserted);
    }
}

TEST(DraftConflictDiff, HighlightsChangedWordsOnlyAndEscapes)
{
    const std::vector<DiffRun> list = runs(QStringLiteral("a <b>\nc"));
    // The runs are a, a space, the bracketed b, a newline and c, so 2 and 3 are the word and the
    // newline after it. Only the word gets the background; the newline becomes a plain line break
    // outside the span.
    const QString html = highlighted(list, {2, 3}, QStringLiteral("#abcdef"));
    EXPECT_TRUE(html.contains(QStringLiteral("<span style=\"background-color:#abcdef\"><b>&lt;b&gt;</b></span><br>c")));
    EXPECT_FALSE(html.contains(QStringLiteral("<b>a")));
}

}  // namespace
