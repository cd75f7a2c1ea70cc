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

TEST(ParagraphSplitter, AnEditSplitsToTheSameParagraphsAsTheWholeText)
{
    struct Edit {
        const char16_t* before;
        const char16_t* after;
    };
    const Edit edits[] = {
        {u"One two.\n\nThree four.\n", u"One two.\n\nThree fourr.\n"},     // typed within a paragraph
        {u"One two.\n\nThree four.\n", u"One two.\n\nThree fou.\n"},       // deleted within one
        {u"One two.\n\nThree four.", u"One two.\n\nThree four. Five"},     // typed at the end
        {u"One two.\n\nThree four.", u"XOne two.\n\nThree four."},         // typed at the start
        {u"One two.\nThree four.", u"One two.Three four."},                // a break deleted: two become one
        {u"One two. Three four.", u"One two.\n Three four."},              // a break typed: one becomes two
        {u"One two.\n\nThree four.\n\nFive.", u"One Five."},               // deleted across paragraphs
        {u"One two.\rThree.", u"One two.\r\nThree."},                      // LF after a CR: still one break
        {u"One two.\r\nThree.", u"One two.\rThree."},                      // the LF of a CR LF deleted
        {u"One two.\nThree.", u"One two.\r\nThree."},                      // a CR before an LF
        {u"One two.\u2029Three.\u2029Four.", u"One two.\u2029Thre.\u2029Four."},  // U+2029
        {u"One two.\u2028Three.", u"One two.Three."},                      // U+2028 deleted
        {u"One.\n\n\nTwo.", u"One.\n \n\nTwo."},                           // a blank line stays blank
        {u"One.\n\n\nTwo.", u"One.\n\nx\nTwo."},                           // a blank line gets a word
        {u"e\n\u0301x", u"e\u0301x"},                                      // a mark joins the letter
        {u"Flag \U0001F1E9\n\U0001F1EA end.", u"Flag \U0001F1E9\U0001F1EA end."},  // regional indicators
        {u"", u"New."},
        {u"Gone.\n", u""},
    };
    for (const Edit& edit : edits) {
        const QString before = QString::fromUtf16(edit.before);
        const QString after = QString::fromUtf16(edit.after);
        const auto span = InlineIssue::changedSpan(before, after);
        ASSERT_TRUE(span) << after.toStdString();
        ParagraphSplitter splitter;
        ASSERT_EQ(splitter.paragraphs(before), Paragraph::split(before)) << before.toStdString();
        EXPECT_EQ(splitter.edited(before, after, *span), Paragraph::split(after)) << after.toStdString();
        // The edited text is kept: asked again, the same answer.
        EXPECT_EQ(splitter.paragraphs(after), Paragraph::split(after)) << after.toStdString();
    }
}

TEST(ParagraphSplitter, AWiderSpanOrAnotherTextStillGivesTheWholeSplit)
{
    const QString before = u"One two.\r\nThree four.\n\nFive."_qs;
    const QString after = u"One two.\r\nThree fourth.\n\nFive."_qs;
    ParagraphSplitter splitter;
    splitter.paragraphs(before);
    // The same edit told as a replacement from the CR to the end.
    EXPECT_EQ(splitter.edited(before, after, {8, before.size() - 8, after.size() - 8}), Paragraph::split(after));
    // An edit of a text other than the one kept, or a span that does not fit, splits the whole.
    EXPECT_EQ(splitter.edited(u"Other.\nText.", after, {0, 1, 1}), Paragraph::split(after));
    EXPECT_EQ(splitter.edited(after, before, {40, 3, 1}), Paragraph::split(before));
}
