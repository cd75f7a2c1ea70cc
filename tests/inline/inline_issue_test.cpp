#include "inline/inline_issue.h"

#include <gtest/gtest.h>

namespace {

InlineIssue issueAt(qint64 location, qint64 length, const QString& original)
{
    InlineIssue issue;
    issue.id = QUuid::createUuid();
    issue.range = {location, length};
    issue.original = original;
    return issue;
}

}  // namespace

TEST(InlineIssue, ChangedSpanIsWhereTwoTextsDifferUpToTheirCommonTail)
{
    using Span = InlineIssue::ChangedSpan;
    EXPECT_EQ(InlineIssue::changedSpan(u"same", u"same"), std::nullopt);
    EXPECT_EQ(InlineIssue::changedSpan(u"abc", u"abXc"), (Span{2, 0, 1}));
    EXPECT_EQ(InlineIssue::changedSpan(u"aaa", u"aa"), (Span{2, 1, 0}));  // the tail never reaches into the prefix
    EXPECT_EQ(InlineIssue::changedSpan(u"", u"x"), (Span{0, 0, 1}));
    // Canonically equal but different units still changed.
    EXPECT_EQ(InlineIssue::changedSpan(u"e\u0301", u"\u00e9"), (Span{0, 2, 1}));
}

TEST(InlineIssue, IssuesAreCarriedAcrossAnEditOnlyWhereTheEditLeavesThemWhole)
{
    const QString base = QString(10, u'x') + u"hello"_qs + QString(10, u'y');  // "hello" at (10, 5)
    const struct {
        qint64 location, removed;
        QString inserted;
        std::optional<qint64> expected;  // none: dropped
    } cases[] = {
        {15, 0, u"abc"_qs, 10},  // insertion at its end: stays
        {10, 0, u"abc"_qs, 13},  // insertion at its start: moves
        {0, 2, QString(), 8},  // removal in front: moves back
        {12, 0, u"abc"_qs, std::nullopt},  // insertion inside
        {14, 1, QString(), std::nullopt},  // removal of its last unit
    };
    for (const auto& c : cases) {
        QString text = base;
        text.replace(c.location, c.removed, c.inserted);
        const auto kept =
            InlineIssue::remapped({issueAt(10, 5, u"hello"_qs)}, text, {c.location, c.removed, qint64(c.inserted.size())});
        ASSERT_EQ(kept.size(), c.expected ? 1u : 0u) << c.location;
        if (c.expected) {
            EXPECT_EQ(kept[0].range.location, *c.expected);
        }
    }
}

TEST(InlineIssue, AnUntouchedIssueIsDroppedWhenItsTextNoLongerReadsOrSplitsACharacter)
{
    // The edit lies elsewhere, but the text at the issue's range is no longer its original.
    EXPECT_TRUE(InlineIssue::remapped({issueAt(4, 3, u"cat"_qs)}, u"the dog sat", {0, 0, 0}).empty());
    // A range that ends inside a surrogate pair.
    EXPECT_TRUE(InlineIssue::remapped({issueAt(0, 1, u"\xD83D"_qs)}, u"\U0001F600 hi", {5, 0, 0}).empty());
    // Issues that still read their text keep their input order.
    const auto kept = InlineIssue::remapped({issueAt(4, 3, u"dog"_qs), issueAt(0, 3, u"the"_qs)}, u"the dog sat", {9, 0, 0});
    ASSERT_EQ(kept.size(), 2u);
    EXPECT_EQ(kept[0].original, u"dog"_qs);
}

TEST(InlineIssue, EarlierIssuesWinOverlapsAndTouchingIsNoOverlap)
{
    const auto kept = InlineIssue::removingOverlaps({issueAt(0, 5, u"a"_qs), issueAt(3, 4, u"b"_qs), issueAt(5, 2, u"c"_qs)});
    ASSERT_EQ(kept.size(), 2u);
    EXPECT_EQ(kept[0].original, u"a"_qs);
    EXPECT_EQ(kept[1].original, u"c"_qs);
}

TEST(InlineIssue, CategoryNameAndDerivedIdentifiers)
{
    InlineIssue tone = issueAt(0, 1, u"a"_qs);
    tone.category = SuggestionCategory::tone;
    tone.spelling = true;
    EXPECT_EQ(tone.categoryName(), u"Tone"_qs);
    InlineIssue spelling = tone;
    spelling.category = SuggestionCategory::grammar;
    EXPECT_EQ(spelling.categoryName(), u"Spelling"_qs);
    spelling.spelling = false;
    EXPECT_EQ(spelling.categoryName(), u"Grammar"_qs);

    const QUuid base(u"12345678-9abc-def0-1122-334455667788"_qs);
    EXPECT_EQ(InlineIssue::derivedID(base, 0), base);
    EXPECT_EQ(InlineIssue::derivedID(base, 1), QUuid(u"12345678-9abc-def0-1122-334455667789"_qs));
    EXPECT_EQ(InlineIssue::derivedID(base, 256), QUuid(u"12345678-9abc-def0-1122-334455667688"_qs));
    EXPECT_EQ(InlineIssue::derivedID(base, 0x0102000000000000), QUuid(u"12345678-9abc-def0-1020-334455667788"_qs));
}

TEST(Paragraph, SplitsAtSeparatorsAndDropsBlankSegments)
{
    const QString text = u"Hello\r\nWorld  \n\n \uFFFC\nEnd"_qs;
    const std::vector<Paragraph> expected = {{{0, 5}, u"Hello"_qs}, {{7, 7}, u"World"_qs}, {{19, 3}, u"End"_qs}};
    EXPECT_EQ(Paragraph::split(text), expected);
    EXPECT_TRUE(Paragraph::split(u"").empty());
    EXPECT_TRUE(Paragraph::split(u"\n\r\n\u2029").empty());
    // Leading white space stays; the range covers the whole text.
    EXPECT_EQ(Paragraph::split(u"  one line\t"), (std::vector<Paragraph>{{{0, 11}, u"  one line"_qs}}));
    // Every separator kind splits.
    EXPECT_EQ(Paragraph::split(u"a\u000Bb\u000Cc\u0085d\u2028e\u2029f").size(), 6u);
}
