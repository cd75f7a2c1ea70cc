/*
 * Checks how a suggestion that may rewrite a long stretch of text is cut into small issues with a
 * range, a replacement and some context, and how a single edit becomes one such issue or none.
 * commonTokens pairs the tokens two lists share and hunks gives the gaps between the pairs; both
 * are also tested alone on bare lists. Ranges count UTF-16 units, and split shifts them by the
 * base location passed to it.
 */
#include "inline/inline_issue_splitter.h"

#include <gtest/gtest.h>

namespace {

Suggestion suggestion(const QString& original, const QString& replacement, qint64 location = 0)
{
    Suggestion s;
    // The length comes from the original, so range and text agree; category and misspelt keep
    // their defaults unless a test sets them.
    s.range = {location, original.size()};
    s.original = original;
    s.replacement = replacement;
    return s;
}

InlineEdit plainEdit(SuggestionRange range, const QString& original, const QString& replacement)
{
    InlineEdit edit;
    edit.range = range;
    edit.original = original;
    edit.replacement = replacement;
    return edit;
}

}  // namespace

TEST(InlineIssueSplitter, SplitsASuggestionIntoWidenedRunsWithContext)
{
    const struct {
        QString original, replacement;
        QString fixOriginal, fixReplacement, before, after;
    } cases[] = {
        {u"I has went to the store yesterday"_qs, u"I have gone to the store yesterday"_qs, u"has went"_qs, u"have gone"_qs,
         u"I "_qs, u" to the store yesterday"_qs},
        // An added comma becomes a fix of the word in front of it.
        {u"Hello world"_qs, u"Hello, world"_qs, u"Hello"_qs, u"Hello,"_qs, QString(), u" world"_qs},
        // An inserted word becomes a fix of the words around it.
        {u"I went to store"_qs, u"I went to the store"_qs, u"to store"_qs, u"to the store"_qs, u"went "_qs, QString()},
        // Context stops at clause marks.
        {u"Well, is you there?"_qs, u"Well, are you there?"_qs, u"is"_qs, u"are"_qs, QString(), u" you there"_qs},
        // At most five tokens behind.
        {u"they was here all day long today again"_qs, u"they were here all day long today again"_qs, u"was"_qs, u"were"_qs,
         u"they "_qs, u" here all day long today"_qs},
        // Runs that widen onto each other merge.
        {u"one two three"_qs, u"one, two, three"_qs, u"one two"_qs, u"one, two,"_qs, QString(), u" three"_qs},
    };
    for (const auto& c : cases) {
        const auto issues = InlineIssueSplitter::split(suggestion(c.original, c.replacement, 4), 10);
        ASSERT_EQ(issues.size(), 1u) << c.original.toStdString();
        const InlineIssue& issue = issues[0];
        EXPECT_EQ(issue.original, c.fixOriginal);
        EXPECT_EQ(issue.replacement, c.fixReplacement);
        EXPECT_EQ(issue.before, c.before) << c.original.toStdString();
        EXPECT_EQ(issue.after, c.after) << c.original.toStdString();
        // The suggestion starts at 4 and the base is 10, so positions shift by 14: "has went"
        // stands at index 2 and is 8 units long, which gives {16, 8}.
        EXPECT_EQ(issue.range, (SuggestionRange{14 + c.original.indexOf(c.fixOriginal), c.fixOriginal.size()}));
        EXPECT_EQ(issue.category, SuggestionCategory::grammar);
        EXPECT_FALSE(issue.answer || issue.item || issue.language);
    }
}

TEST(InlineIssueSplitter, RewritesPastMatchingStayWholeAndNonChangesGiveNothing)
{
    // 3 of 5 tokens survive: split; 2 of 4 do not: the whole suggestion, without context.
    EXPECT_EQ(InlineIssueSplitter::split(suggestion(u"a b c d e"_qs, u"a b c x y"_qs), 0).at(0).original, u"d e"_qs);
    const auto whole = InlineIssueSplitter::split(suggestion(u"a b c d"_qs, u"a b x y"_qs), 0);
    ASSERT_EQ(whole.size(), 1u);
    EXPECT_EQ(whole[0].original, u"a b c d"_qs);
    EXPECT_TRUE(whole[0].before.isEmpty() && whole[0].after.isEmpty());

    EXPECT_TRUE(InlineIssueSplitter::split(suggestion(u"same text"_qs, u"same text"_qs), 0).empty());
    // The texts differ in white space alone, so their tokens are equal and no run is left to fix.
    EXPECT_TRUE(InlineIssueSplitter::split(suggestion(u"a  b"_qs, u"a b"_qs), 0).empty());

    // A reply far too large to match against its span is taken whole rather than matched.
    QString huge;
    for (int i = 0; i < 200'000; ++i)
        huge += u"w ";
    // The replace turns 300 units into 150 tokens, against 200,000 in the reply: 30 million pairs
    // if every token were compared with every other.
    const auto flooded = InlineIssueSplitter::split(suggestion(QString(300, u'x').replace(u"xx"_qs, u"x "_qs), huge), 0);
    ASSERT_EQ(flooded.size(), 1u);
    EXPECT_EQ(flooded[0].replacement, huge);
}

TEST(InlineIssueSplitter, SpellingAndCategory)
{
    Suggestion s = suggestion(u"I recieve it"_qs, u"I receive it"_qs);
    // The list matches without regard to case, as "Recieve" covers "recieve" in the text. The
    // category set below passes to the issue unchanged, even for a spelling fix.
    s.misspelt = std::vector<QString>{u"Recieve"_qs};
    s.category = SuggestionCategory::tone;
    const auto issues = InlineIssueSplitter::split(s, 0);
    ASSERT_EQ(issues.size(), 1u);
    EXPECT_TRUE(issues[0].spelling);
    EXPECT_EQ(issues[0].category, SuggestionCategory::tone);
    EXPECT_TRUE(InlineIssueSplitter::isSpellingFix(u"dont", u"don\u2019t", std::vector<QString>{u"DONT"_qs}));
    // An original of two words is no spelling fix, even with one of them in the list.
    EXPECT_FALSE(InlineIssueSplitter::isSpellingFix(u"teh cat", u"the cat", std::vector<QString>{u"teh"_qs}));
    EXPECT_FALSE(InlineIssueSplitter::isSpellingFix(u"teh", u"the", std::nullopt));
}

TEST(InlineIssueSplitter, CommonTokensTiesAdvanceInTheFirstList)
{
    const std::vector<QStringView> first{u"a", u"b"};
    const std::vector<QStringView> second{u"b", u"a"};
    // Two pairings of length one exist: a at (0, 1) or b at (1, 0). On a tie the walk moves on in
    // first, passing a, and so pairs b.
    EXPECT_EQ(InlineIssueSplitter::commonTokens(first, second), (InlineIssueSplitter::TokenPairs{{1, 0}}));
    using InlineIssueSplitter::Hunk;
    // Hunks are half-open index ranges into both lists, and one side may be empty: a at 0 is
    // removed before the pair, and a at 1 of the second list is added after it.
    EXPECT_EQ(InlineIssueSplitter::hunks({{1, 0}}, 2, 2), (std::vector<Hunk>{{{0, 1}, {0, 0}}, {{2, 2}, {1, 2}}}));
}

TEST(InlineIssue, AnEditBecomesOneIssueWithContextFromTheParagraph)
{
    const QString text = u"Yesterday we was at home, sadly."_qs;
    InlineEdit edit{{13, 3}, u"was"_qs, u"were"_qs, SuggestionCategory::grammar, 2, true};
    const auto issue = InlineIssue::fromEdit(edit, text);
    ASSERT_TRUE(issue);
    EXPECT_EQ(issue->range, edit.range);
    EXPECT_EQ(issue->before, u"we "_qs);
    EXPECT_EQ(issue->after, u" at home"_qs);
    EXPECT_TRUE(issue->spelling);
    EXPECT_FALSE(issue->item);

    const InlineEdit misfits[] = {
        plainEdit({13, 3}, u"was"_qs, u"was"_qs),  // no change
        plainEdit({13, 3}, u"wax"_qs, u"were"_qs),  // text differs
        plainEdit({30, 5}, u"ly.xx"_qs, u"x"_qs),  // past the end
    };
    for (const InlineEdit& misfit : misfits)
        EXPECT_FALSE(InlineIssue::fromEdit(misfit, text)) << misfit.original.toStdString();
    // The original equals the second unit of the pair, so comparing the text does not refuse this
    // edit; the check for a split character has to.
    EXPECT_FALSE(InlineIssue::fromEdit(plainEdit({1, 1}, u"\xDE00"_qs, u"x"_qs), u"\U0001F600"));  // splits a surrogate pair
}
