/*
 * Checks the formats that a draft's text gets from its Markdown, without an editor. A helper
 * styles a string and keeps one format for each unit, so a test can look up a piece of the text
 * and check its font, colours and mark. Marks are carried as a property of the format, apart from
 * how the characters look. Line heights and indents come from a separate call for each paragraph.
 */
#include "write/editor/draft_style.h"

#include <gtest/gtest.h>

namespace {

using Style = Markdown::Span::Style;

struct StyledText {
    QString text;
    std::vector<QTextCharFormat> formats;

    // One format for each UTF-16 unit means that an index into the text is also an index into the
    // formats.
    StyledText(const QString& t, bool markdown = true)
        : text(t), formats(DraftStyle::characterFormats(t, markdown, ColorScheme::light))
    {
    }
    // The format of every unit of the first occurrence of `part`.
    std::vector<QTextCharFormat> of(const QString& part) const
    {
        const qsizetype at = text.indexOf(part);
        // A failed check does not stop the function, so the part has to occur in the text or the
        // range below is invalid.
        EXPECT_GE(at, 0) << part.toStdString();
        return {formats.begin() + at, formats.begin() + at + part.size()};
    }
};

// Resolves for the light scheme because the formats above are made for it; another scheme would
// give other colours.
QColor colour(const PaletteColor& palette)
{
    return palette.resolve(ColorScheme::light);
}

bool allOf(const std::vector<QTextCharFormat>& formats, auto&& test)
{
    // An empty list fails: std::all_of is true for no elements, so a check on nothing would
    // otherwise pass.
    return !formats.empty() && std::all_of(formats.begin(), formats.end(), test);
}

TEST(DraftStyle, PlainDraftsAreBodyTextThroughout)
{
    const QTextCharFormat body = DraftStyle::attributes(DraftStyle::bodyFont(), ColorScheme::light);
    for (const QString& text : {QStringLiteral("# Title"), QStringLiteral("**bold**"), QStringLiteral("> quote")}) {
        const StyledText styled(text, false);
        EXPECT_TRUE(allOf(styled.formats, [&](const QTextCharFormat& f) { return f == body; })) << text.toStdString();
        EXPECT_EQ(DraftStyle::paragraphLook(text, false), (DraftStyle::ParagraphLook{DraftStyle::bodyLineHeight, 0}));
    }
}

TEST(DraftStyle, HeadingsTakeTheirFontAndLineHeightTheirPrefixHides)
{
    const StyledText styled(QStringLiteral("## Plan"));
    // The prefix keeps the body font and the mark colour; it is the mark property that tells it
    // from ordinary text.
    EXPECT_TRUE(allOf(styled.of("## "), [](const QTextCharFormat& f) {
        return f.font() == DraftStyle::bodyFont() && f.foreground().color() == colour(DraftStyle::markColor())
            && DraftStyle::markOf(f) == Style{Style::mark};
    }));
    EXPECT_TRUE(allOf(styled.of("Plan"),
                      [](const QTextCharFormat& f) { return f.font() == DraftStyle::headingFont(2) && !DraftStyle::markOf(f); }));
    EXPECT_EQ(DraftStyle::headingFont(2).weight(), QFont::DemiBold);
    EXPECT_EQ(DraftStyle::headingFont(1).weight(), QFont::Bold);
    EXPECT_DOUBLE_EQ(*DraftStyle::paragraphLook(u"## Plan", true).lineHeight, 24.8);
    EXPECT_DOUBLE_EQ(*DraftStyle::paragraphLook(u"# Plan", true).lineHeight, 31);
    // The fourth level has a heading font of its own, but the same line height as the quote
    // paragraph checked further down.
    EXPECT_DOUBLE_EQ(*DraftStyle::paragraphLook(u"#### Note", true).lineHeight, 20.925);
    EXPECT_TRUE(allOf(StyledText(QStringLiteral("#### Note")).of("Note"),
                      [](const QTextCharFormat& f) { return f.font() == DraftStyle::headingFont(4); }));
    // Markdown headings stop at six levels, so seven number signs are ordinary text.
    EXPECT_TRUE(allOf(StyledText(QStringLiteral("####### Note")).formats,
                      [](const QTextCharFormat& f) { return f.font() == DraftStyle::bodyFont() && !DraftStyle::markOf(f); }));
}

TEST(DraftStyle, TaskItemsBulletsNumbersAndQuotes)
{
    const StyledText ticked(QStringLiteral("- [x] Milk"));
    EXPECT_TRUE(allOf(ticked.of("- "), [](const QTextCharFormat& f) { return DraftStyle::markOf(f) == Style{Style::mark}; }));
    // Unit 2 is the opening bracket. It alone carries the checkbox and its state, while "- " and
    // "x]" are plain marks, so the three units of "[x]" yield one box.
    EXPECT_EQ(DraftStyle::markOf(ticked.formats[2]), Style::boxOf(true));
    EXPECT_TRUE(allOf(ticked.of("x]"), [](const QTextCharFormat& f) { return DraftStyle::markOf(f) == Style{Style::mark}; }));
    EXPECT_TRUE(allOf(ticked.of("Milk"), [](const QTextCharFormat& f) {
        return f.foreground().color() == colour(DraftStyle::doneColor()) && f.fontStrikeOut();
    }));
    const StyledText open(QStringLiteral("- [ ] Milk"));
    EXPECT_EQ(DraftStyle::markOf(open.formats[2]), Style::boxOf(false));
    EXPECT_TRUE(allOf(open.of("Milk"), [](const QTextCharFormat& f) {
        return f.foreground().color() == colour(DraftStyle::textColor()) && !f.fontStrikeOut();
    }));

    // Without a checkbox the dash is marked as a bullet instead of a plain mark.
    EXPECT_EQ(DraftStyle::markOf(StyledText(QStringLiteral("- item")).formats[0]), Style{Style::bullet});
    // The number only takes the mark colour and has no mark property, unlike the dash of a bullet.
    EXPECT_TRUE(allOf(StyledText(QStringLiteral("1. Step")).of("1. "), [](const QTextCharFormat& f) {
        return f.foreground().color() == colour(DraftStyle::markColor()) && !DraftStyle::markOf(f);
    }));

    const StyledText quote(QStringLiteral("> Quote"));
    EXPECT_EQ(DraftStyle::markOf(quote.formats[0]), Style{Style::quoteMark});
    EXPECT_TRUE(allOf(quote.of("Quote"),
                      [](const QTextCharFormat& f) { return f.foreground().color() == colour(DraftStyle::quoteColor()); }));
    EXPECT_EQ(DraftStyle::paragraphLook(u"> Quote", true), (DraftStyle::ParagraphLook{20.925, DraftStyle::quoteIndent()}));
    EXPECT_GT(DraftStyle::quoteIndent(), 0);
}

TEST(DraftStyle, InlineRuns)
{
    const StyledText code(QStringLiteral("`x`"));
    EXPECT_EQ(code.formats[1].font(), DraftStyle::codeFont());
    EXPECT_EQ(code.formats[1].background().color(), colour(DraftStyle::codeBackground()));
    EXPECT_EQ(DraftStyle::markOf(code.formats[0]), Style{Style::mark});
    EXPECT_EQ(DraftStyle::markOf(code.formats[2]), Style{Style::mark});

    const StyledText link(QStringLiteral("[site](page)"));
    EXPECT_EQ(DraftStyle::markOf(link.formats[0]), Style{Style::mark});
    EXPECT_TRUE(allOf(link.of("](page)"), [](const QTextCharFormat& f) { return DraftStyle::markOf(f).has_value(); }));
    EXPECT_TRUE(allOf(link.of("site"),
                      [](const QTextCharFormat& f) { return f.foreground().color() == colour(DraftStyle::linkColor()); }));

    const StyledText both(QStringLiteral("**bold _both_**"));
    // Nested spans add up: the inner word keeps the bold of the outer span and gains the italic.
    EXPECT_TRUE(allOf(both.of("both"), [](const QTextCharFormat& f) { return f.fontWeight() == QFont::Bold && f.fontItalic(); }));
    EXPECT_TRUE(
        allOf(both.of("bold"), [](const QTextCharFormat& f) { return f.fontWeight() == QFont::Bold && !f.fontItalic(); }));

    // A link in a quote shows the link colour: a later span wins.
    const StyledText quotedLink(QStringLiteral("> [a](b)"));
    // Unit 3 is the "a", after the quote sign, the space and the opening bracket.
    EXPECT_EQ(quotedLink.formats[3].foreground().color(), colour(DraftStyle::linkColor()));
}

TEST(DraftStyle, AParagraphPastTheLimitShowsItsLineMarksAlone)
{
    const QString filler = QString(DraftStyle::inlineStylingLimit, u'a');
    // "- **b** " is 8 units, so this paragraph is exactly as long as the limit and still gets
    // inline styles. The one below is 8 units over it.
    const StyledText within(u"- **b** "_qs + QString(DraftStyle::inlineStylingLimit - 8, u'a'));
    EXPECT_TRUE(allOf(within.of("b"), [](const QTextCharFormat& f) { return f.fontWeight() == QFont::Bold; }));
    const StyledText past(u"- **b** "_qs + filler);
    EXPECT_EQ(DraftStyle::markOf(past.formats[0]), Style{Style::bullet});
    EXPECT_TRUE(allOf(past.of("**b**"),
                      [](const QTextCharFormat& f) { return f.fontWeight() != QFont::Bold && !DraftStyle::markOf(f); }));
}

TEST(DraftStyle, ImageLinesTakeTheImagesHeight)
{
    // No fixed line height is given, as one would cut the line to the height of text. The same
    // holds after a heading prefix and in a plain draft.
    EXPECT_EQ(DraftStyle::paragraphLook(u"\uFFFC", true).lineHeight, std::nullopt);
    EXPECT_EQ(DraftStyle::paragraphLook(u"# \uFFFC", true).lineHeight, std::nullopt);
    EXPECT_EQ(DraftStyle::paragraphLook(u"\uFFFC", false).lineHeight, std::nullopt);
}

TEST(DraftStyle, RunsJoinEqualFormats)
{
    const auto runs = DraftStyle::runsOf(DraftStyle::characterFormats(u"a **b**", true, ColorScheme::light));
    // The seven units fall into "a ", "**", "b" and "**", with lengths 2, 2, 1 and 2. The two
    // pairs of asterisks stay apart because only neighbours are joined.
    ASSERT_EQ(runs.size(), 4);
    EXPECT_EQ(runs[0].start, 0);
    EXPECT_EQ(runs[0].length, 2);
    EXPECT_EQ(runs[1].length, 2);
    EXPECT_EQ(runs[2].length, 1);
    EXPECT_EQ(runs[3].length, 2);
}

}  // namespace
