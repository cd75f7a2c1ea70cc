/*
 * Checks the Markdown parser and its edit commands against tables of small texts. The parsing
 * tests compare line marks and styled spans by their offsets in the text. The command tests write
 * the selection into the text itself: unmarkSelection turns it into offsets, the command under
 * test returns an edit, and applied carries that edit out and writes the resulting selection back
 * in. One string comparison therefore covers both the new text and where the selection lands.
 */
#include "drafts/markdown.h"

#include <gtest/gtest.h>

namespace {

using Markdown::LineMark;
using Markdown::Range;
using Style = Markdown::Span::Style;

// A text with its selection written in: «selected» or ‸ for a caret.
struct MarkedText {
    QString text;
    // Counted in the text after the selection signs are taken out.
    Range selection;
};

// The input needs either one ‸ or a « with a » after it. The caret is looked for first, so a text
// holding it is not searched for the pair.
MarkedText unmarkSelection(const QString& marked)
{
    MarkedText result{marked, {}};
    if (const qsizetype caret = marked.indexOf(u'‸'); caret >= 0) {
        result.text.remove(caret, 1);
        result.selection = {caret, 0};
        return result;
    }
    const qsizetype open = marked.indexOf(u'«');
    const qsizetype close = marked.indexOf(u'»');
    // The closing sign goes first, because removing the opening one would move it a place to the
    // left. In "a «bc»" the signs stand at 2 and 5, which gives location 2 and length 5 - 2 - 1 =
    // 2.
    result.text.remove(close, 1);
    result.text.remove(open, 1);
    result.selection = {open, close - open - 1};
    return result;
}

// The inverse of unmarkSelection: an empty selection becomes ‸ and any other one the pair.
QString markSelection(const QString& text, Range selection)
{
    QString marked = text;
    if (selection.length == 0)
        return marked.insert(selection.location, u'‸');
    // Inserted from the back, since an earlier « would shift the end of the selection by one.
    marked.insert(selection.end(), u'»');
    return marked.insert(selection.location, u'«');
}

// The edit's range counts in the old text and its selection in the new one, so the replacement has
// to happen before the selection is written in.
QString applied(const Markdown::Edit& edit, const QString& text)
{
    QString result = text;
    result.replace(edit.range.location, edit.range.length, edit.replacement);
    return markSelection(result, edit.selection);
}

TEST(MarkdownLineMark, Prefixes)
{
    struct Case {
        QString line;
        // Empty when the line has no block prefix and counts as ordinary text.
        std::optional<LineMark> mark;
    };
    using Kind = LineMark::Kind;
    const LineMark::Kind bullet{Kind::bullet, 0};
    const LineMark::Kind quote{Kind::quote, 0};
    // Each mark lists the kind, the indent, the length of the whole prefix, the box state and the
    // marker sign. The length includes the indent and the space after the marker: "\t* star" gives
    // 1 + 1 + 1 = 3, and "3. [ ] task" gives 7. A box needs a space or the line's end after it, so
    // "- [x]done" is a plain bullet of length 2. Ten digits are too many for a list number, while
    // digits of another script make a numbered item that counts as 1. Of nested prefixes, only the
    // outermost is reported.
    const Case cases[] = {
        {"# Title", LineMark{Kind::headingOf(1), "", 2, std::nullopt, "#"}},
        {"###### Six", LineMark{Kind::headingOf(6), "", 7, std::nullopt, "#"}},
        {"# ", LineMark{Kind::headingOf(1), "", 2, std::nullopt, "#"}},
        {"#Title", std::nullopt},
        {"####### Title", std::nullopt},
        {"  # Title", std::nullopt},
        {"- ", LineMark{bullet, "", 2, std::nullopt, "-"}},
        {"-", std::nullopt},
        {"-item", std::nullopt},
        {"\t* star", LineMark{bullet, "\t", 3, std::nullopt, "*"}},
        {"- [x]", LineMark{bullet, "", 5, true, "-"}},
        {"- [X] done", LineMark{bullet, "", 6, true, "-"}},
        {"+ [ ] todo", LineMark{bullet, "", 6, false, "+"}},
        {"- [x]done", LineMark{bullet, "", 2, std::nullopt, "-"}},
        {"2024) Year", LineMark{Kind::numberedOf(2024), "", 6, std::nullopt, ")"}},
        {"3. [ ] task", LineMark{Kind::numberedOf(3), "", 7, false, "."}},
        {"1234567890. ten", std::nullopt},
        {"1.5 apples", std::nullopt},
        {QString::fromUtf8("٣. Arabic digits"), LineMark{Kind::numberedOf(1), "", 3, std::nullopt, "."}},
        {"  > quote", LineMark{quote, "  ", 4, std::nullopt, ">"}},
        {">quote", LineMark{quote, "", 1, std::nullopt, ">"}},
        {"> - item", LineMark{quote, "", 2, std::nullopt, ">"}},
        {"- > x", LineMark{bullet, "", 2, std::nullopt, "-"}},
        {"plain", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Markdown::lineMark(c.line), c.mark) << c.line.toStdString();
}

TEST(MarkdownSpans, BlockAndInlineSpans)
{
    struct Case {
        QString text;
        // Compared as a list, so the order of the spans matters as well as their content.
        std::vector<Markdown::Span> spans;
    };
    const Style mark{Style::mark};
    // A span is an offset, a length and a style, and the signs around styled text get spans of
    // their own. In "- [x] Milk" the box style sits on the bracket at 2 alone, "x]" is marked as
    // syntax, and the done style covers the four letters from 6. Underscores inside a word, an
    // empty pair of backticks and stars inside code style nothing. Offsets run through the whole
    // text, with "\r\n" counting as two, so the quote sign on the second line of "- **a**\r\n> b"
    // is at 9.
    const Case cases[] = {
        {"", {}},
        {"plain text", {}},
        {"**a**", {{{0, 2}, mark}, {{2, 1}, {Style::bold}}, {{3, 2}, mark}}},
        {"__a__", {{{0, 2}, mark}, {{2, 1}, {Style::bold}}, {{3, 2}, mark}}},
        {"*a*", {{{0, 1}, mark}, {{1, 1}, {Style::italic}}, {{2, 1}, mark}}},
        {"_a_", {{{0, 1}, mark}, {{1, 1}, {Style::italic}}, {{2, 1}, mark}}},
        {"snake_case_name", {}},
        {"~~x~~", {{{0, 2}, mark}, {{2, 1}, {Style::strikethrough}}, {{3, 2}, mark}}},
        {"`**x**`", {{{0, 1}, mark}, {{1, 5}, {Style::code}}, {{6, 1}, mark}}},
        {"``", {}},
        {"[site](page)", {{{0, 1}, mark}, {{1, 4}, {Style::link}}, {{5, 7}, mark}}},
        {"## Plan", {{{0, 7}, Style::headingLineOf(2)}, {{3, 4}, Style::headingOf(2)}, {{0, 3}, mark}}},
        {"1. Step", {{{0, 3}, {Style::number}}}},
        {"- item", {{{0, 1}, {Style::bullet}}}},
        {"- [x] Milk", {{{6, 4}, {Style::done}}, {{0, 2}, mark}, {{2, 1}, Style::boxOf(true)}, {{3, 2}, mark}}},
        {"- [ ] Milk", {{{0, 2}, mark}, {{2, 1}, Style::boxOf(false)}, {{3, 2}, mark}}},
        {"2. [x] a", {{{7, 1}, {Style::done}}, {{0, 7}, {Style::number}}, {{3, 1}, Style::boxOf(true)}, {{4, 2}, mark}}},
        {"> Quote", {{{2, 5}, {Style::quote}}, {{0, 1}, {Style::quoteMark}}}},
        // Block spans of every line come first, then the inline spans of the whole text.
        {"- **a**\r\n> b",
         {{{0, 1}, {Style::bullet}},
          {{11, 1}, {Style::quote}},
          {{9, 1}, {Style::quoteMark}},
          {{2, 2}, mark},
          {{4, 1}, {Style::bold}},
          {{5, 2}, mark}}},
        // Overlaps other than code are all reported: a link inside bold.
        {"**[a](b)**",
         {{{2, 1}, mark}, {{3, 1}, {Style::link}}, {{4, 4}, mark}, {{0, 2}, mark}, {{2, 6}, {Style::bold}}, {{8, 2}, mark}}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Markdown::spans(c.text), c.spans) << c.text.toStdString();
}

// Pairing stays within a line; otherwise an unclosed marker could style everything up to a marker
// further down.
TEST(MarkdownSpans, InlineRunsNeverCrossALineBreak)
{
    EXPECT_TRUE(Markdown::spans(u"**a\nb**").empty());
    EXPECT_TRUE(Markdown::spans(u"`a\nb`").empty());
}

TEST(MarkdownMarkers, MarkerRangesAndPlainText)
{
    // The result is the marker texts in reading order, not offsets. A block marker comes without
    // its trailing space but with its box.
    EXPECT_EQ(Markdown::markerRanges(u"- [ ] **Buy** [milk](list.md)"), (QStringList{"- [ ]", "**", "**", "](list.md)"}));
    EXPECT_EQ(Markdown::markerRanges(u"Hello world"), QStringList());
    // A vertical bar counts as a marker even in a line that is no table.
    EXPECT_EQ(Markdown::markerRanges(u"1. a | b"), (QStringList{"1.", "|"}));
    EXPECT_EQ(Markdown::markerRanges(u""), QStringList());
    EXPECT_EQ(Markdown::markerRanges(u"# a\n> `b`"), (QStringList{"#", ">", "`", "`"}));

    // Plain text loses the block prefix, the inline signs, a link's target and the spaces at both
    // ends, but keeps the link's label.
    const std::pair<QString, QString> plain[] = {
        {"## **Plan** for [today](notes.md)", "Plan for today"},
        {"", ""},
        {"- [x] ~~gone~~ and *it* and _us_ and `code`", "gone and it and us and code"},
        {"  plain  ", "plain"},
        {"> quoted", "quoted"},
    };
    for (const auto& [line, text] : plain)
        EXPECT_EQ(Markdown::plainText(line), text) << line.toStdString();
}

// The result is the heading level of the caret's line, and it is empty for other lines, including
// list items.
TEST(MarkdownMarkers, HeadingLevelAtCaret)
{
    const QString text = "# One\nplain\n### Three";
    EXPECT_EQ(Markdown::lineMarkAtCaret(text, 0), 1);
    // Offset 5 is just before the line break and still belongs to the first line; 6 is the start
    // of "plain".
    EXPECT_EQ(Markdown::lineMarkAtCaret(text, 5), 1);
    EXPECT_EQ(Markdown::lineMarkAtCaret(text, 6), std::nullopt);
    EXPECT_EQ(Markdown::lineMarkAtCaret(text, text.size()), 3);
    // A caret past the end of the text gives no level instead of being moved back to the last
    // line.
    EXPECT_EQ(Markdown::lineMarkAtCaret(text, text.size() + 1), std::nullopt);
    EXPECT_EQ(Markdown::lineMarkAtCaret(u"- item", 2), std::nullopt);
}

struct EditCase {
    QString before;  // with the selection written in
    QString after;  // with the new selection written in
};

// makeEdit is any callable that takes the bare text and its selection and returns an edit. The
// name goes into the failure message because several command tables run through this loop.
void expectEdits(const char* name, const std::vector<EditCase>& cases, auto makeEdit)
{
    for (const EditCase& c : cases) {
        const MarkedText input = unmarkSelection(c.before);
        const auto edit = makeEdit(input.text, input.selection);
        EXPECT_EQ(applied(edit, input.text), c.after) << name << ": " << c.before.toStdString();
    }
}

TEST(MarkdownCommands, InlineToggles)
{
    using Markdown::Command;
    // Wraps a command kind so that a table can run it; these commands need nothing beyond their
    // kind.
    const auto command = [](Command::Case kind) {
        return [kind](const QString& text, Range selection) { return Markdown::edit({kind}, text, selection); };
    };
    // The toggle finds its signs just outside the selection or just inside it. At a caret it
    // inserts an empty pair with the caret between, and a second use takes that pair away. Inside
    // a bold word it closes and reopens the run, so "**wo‸rd**" becomes "**wo**‸**rd**". Lines are
    // wrapped one by one because a run can't cross a line break. List prefixes and outer spaces
    // stay outside the signs, and a selection with nothing else in it, or only punctuation, is
    // left as it is.
    expectEdits("bold",
                {
                    {"**«bold»**", "«bold»"},
                    {"«**bold**»", "«bold»"},
                    {"a ‸b", "a **‸**b"},
                    {"a **‸**b", "a ‸b"},
                    {"**wo‸rd**", "**wo**‸**rd**"},
                    {"«a\nb»", "«**a**\n**b**»"},
                    {"«- item »", "- **«item»** "},
                    {"« ,; »", "« ,; »"},
                    {"«- »item", "«- »item"},
                    {"‸", "**‸**"},
                    {"ab‸", "ab**‸**"},
                    {"‸ab", "**‸**ab"},
                    {"«**a** b»", "**«**a** b»**"},
                },
                command(Command::bold));
    // Italic is written and removed as underscores; stars already around the selection stay and
    // get underscores inside them.
    expectEdits("italic", {{"*«it»*", "*_«it»_*"}, {"_«it»_", "«it»"}}, command(Command::italic));
    expectEdits("strikethrough", {{"«gone»", "~~«gone»~~"}}, command(Command::strikethrough));
    expectEdits("code", {{"«x»", "`«x»`"}, {"`«x»`", "«x»"}}, command(Command::code));
    // The placeholder target ends up selected, so that typing or pasting replaces it at once.
    expectEdits("link", {{"see «docs»", "see [docs](«https://»)"}, {"‸", "[](«https://»)"}}, command(Command::link));
}

TEST(MarkdownCommands, LinePrefixes)
{
    using Markdown::Command;
    // Takes a whole command instead of a kind, because a heading command also carries its level.
    const auto command = [](Command c) {
        return [c](const QString& text, Range selection) { return Markdown::edit(c, text, selection); };
    };
    // Blank lines get no prefix and use up no number. The prefixes come off only when every line
    // with text has them; a mixed selection is converted and numbered throughout. A selection that
    // ends at the start of "b" leaves that line alone.
    expectEdits("numbered",
                {
                    {"«a\n\nb»", "«1. a\n\n2. b»"},
                    {"«1. a\n2. b»", "«a\nb»"},
                    {"«1. a\n- b»", "«1. a\n2. b»"},
                    {"«a\n»b", "«1. a»\nb"},
                },
                command({Command::numberedList}));
    // A heading replaces the indent and the list marker, and the same level again removes it. The
    // caret keeps its place in the words, and blank lines stay unchanged.
    expectEdits("heading 2",
                {
                    {"  - it‸em", "## it‸em"},
                    {"## Ti‸tle", "Ti‸tle"},
                    {"‸", "‸"},
                    {"a\n  ‸\nb", "a\n  ‸\nb"},
                },
                command(Command::headingLevel(2)));
    expectEdits("heading 1", {{"## Title‸", "# Title‸"}}, command(Command::headingLevel(1)));
    // Unlike the list commands, quoting adds to what is there: a mixed selection gets one more
    // level on each line, so "> b" becomes "> > b". Only when all lines are quoted is the quote
    // removed, along with its indent.
    expectEdits("quote",
                {
                    {"«a\n> b»", "«> a\n> > b»"},
                    {"«> a\n  > b»", "«a\nb»"},
                },
                command({Command::quote}));
    // A checked item counts as a checklist item too, so the command removes its bullet and box
    // together.
    expectEdits("checklist",
                {
                    {"- ‸x", "- [ ] ‸x"},
                    {"- [x] x‸", "x‸"},
                    {"1. ‸x", "- [ ] ‸x"},
                },
                command({Command::checklist}));
    // On a checklist item only the box goes; a plain bullet is needed before the command clears
    // the prefix.
    expectEdits("bullet", {{"‸a", "- ‸a"}, {"- [ ] ‸a", "- ‸a"}, {"- ‸a", "‸a"}}, command({Command::bulletList}));
}

TEST(MarkdownCommands, ReturnContinuesListsAndQuotes)
{
    struct Case {
        QString before;
        // Empty where the command declines and Return is left to its ordinary handling.
        std::optional<QString> after;
    };
    // The new line repeats indent and marker, raises the number (9 to 10, keeping "." or ")") and
    // starts with an unchecked box even after a checked one. Return on an item with no text, or
    // only whitespace, removes the marker instead, which ends the list. There is no edit for a
    // caret inside the marker, a heading, a plain line or a selection.
    const Case cases[] = {
        {"- [x] done‸", "- [x] done\n- [ ] ‸"},
        {"9. nine‸", "9. nine\n10. ‸"},
        {"3) x‸", "3) x\n4) ‸"},
        {"  * a‸b", "  * a\n  * ‸b"},
        {"> q‸", "> q\n> ‸"},
        {"a\n- ‸\nb", "a\n‸\nb"},
        {"- \t‸", "‸"},
        {"-‸ item", std::nullopt},
        {"# Ti‸tle", std::nullopt},
        {"plain‸", std::nullopt},
        {"«- a»", std::nullopt},
    };
    for (const Case& c : cases) {
        const MarkedText input = unmarkSelection(c.before);
        const auto edit = Markdown::continueLine(input.text, input.selection);
        // Has to stop the test on a mismatch: with an edit but no expected text, the dereference
        // below would read an empty optional.
        ASSERT_EQ(edit.has_value(), c.after.has_value()) << c.before.toStdString();
        if (edit) {
            EXPECT_EQ(applied(*edit, input.text), *c.after) << c.before.toStdString();
        }
    }
}

TEST(MarkdownCommands, TabAndShiftTabOnListItems)
{
    struct Case {
        QString before;
        bool outdent;
        std::optional<QString> after;
    };
    // Indenting adds one tab. Outdenting removes one tab or up to four spaces, so six spaces leave
    // two, and a space in front of a tab goes on its own. In a mixed selection only the list items
    // move; without any list item there is no edit.
    const Case cases[] = {
        {"- ‸a", false, "\t- ‸a"},
        {"      - ‸a", true, "  - ‸a"},
        {" \t- ‸a", true, "\t- ‸a"},
        {"\t1. ‸a", true, "1. ‸a"},
        {"«- a\nplain\n2. b»", false, "«\t- a\nplain\n\t2. b»"},
        {"«plain\n> quote»", false, std::nullopt},
        {"# ‸h", false, std::nullopt},
    };
    for (const Case& c : cases) {
        const MarkedText input = unmarkSelection(c.before);
        const auto edit = Markdown::indent(input.text, input.selection, c.outdent);
        ASSERT_EQ(edit.has_value(), c.after.has_value()) << c.before.toStdString();
        if (edit) {
            EXPECT_EQ(applied(*edit, input.text), *c.after) << c.before.toStdString();
        }
    }
}

TEST(MarkdownCommands, SelectedLineRangeLeavesTheNextLineAlone)
{
    // Offset 3 is the start of "cd", and since nothing of that line is selected, the range ends
    // before the line break.
    EXPECT_EQ(Markdown::selectedLineRange(u"ab\ncd", {0, 3}), (Range{0, 2}));
    // Ends at 4, inside "cd", so both lines are taken whole.
    EXPECT_EQ(Markdown::selectedLineRange(u"ab\ncd", {1, 3}), (Range{0, 5}));
    EXPECT_EQ(Markdown::selectedLineRange(u"ab\ncd", {5, 0}), (Range{3, 2}));
    // After a final line break the caret is on an empty last line, which gives an empty range at
    // 3.
    EXPECT_EQ(Markdown::selectedLineRange(u"ab\n", {3, 0}), (Range{3, 0}));
}

}  // namespace
