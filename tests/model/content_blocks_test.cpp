/*
 * Checks how a text is cut into typed blocks, and how prose is cut into sentences. Most tests are
 * tables: a row holds an input and the pieces it must give, and a loop runs the rows through the
 * splitter. Blocks go through one shared helper that compares kind, text, column and range, so a
 * new row gets the full set of checks. The sentence tests look at ranges and texts separately.
 */
#include "model/content_blocks.h"

#include <gtest/gtest.h>

using ContentBlocks::Block;
using Kind = ContentBlocks::Block::Kind;

namespace {

// The default column is itself an expectation: a row that leaves it out demands a block without a
// column, it does not skip the check.
struct Expected {
    Kind kind;
    QString text;
    std::optional<QString> column = std::nullopt;
};

void expectBlocks(const QString& text, const std::vector<Expected>& expected)
{
    const std::vector<Block> blocks = ContentBlocks::blocks(text);
    // Stops here on a wrong count, because the loop indexes both vectors with the same i. The
    // assertion leaves this helper alone, so the calling test goes on with its next row.
    ASSERT_EQ(blocks.size(), expected.size()) << text.toStdString();
    for (size_t i = 0; i < blocks.size(); ++i) {
        SCOPED_TRACE(i);
        // Comparing the names of the kinds, and the texts as std::string, makes a failure print
        // readable words.
        EXPECT_EQ(json::rawValue(blocks[i].kind).toStdString(), json::rawValue(expected[i].kind).toStdString());
        EXPECT_EQ(blocks[i].text.toStdString(), expected[i].text.toStdString());
        EXPECT_EQ(blocks[i].column, expected[i].column);
        // The range always points at the block's text.
        EXPECT_EQ(text.mid(blocks[i].range.location, blocks[i].range.length), blocks[i].text);
    }
}

// The second line of a pipe table: cells of three or more hyphens with optional colons, between
// pipes whose outer ones may be left out, with spaces and tabs around them.
TEST(ContentBlocks, TellsSeparatorRows)
{
    // A cell passes with three hyphens or more, so "|--|---|" fails on its first cell. Colons may
    // stand at the ends of a cell but not inside it, as "|-:--|" shows, and doubled pipes fail
    // because they enclose an empty cell.
    const struct {
        const char* row;
        bool separator;
    } cases[] = {
        {"|---|---|", true}, {"---|---", true},    {"| :--- | ---: |", true},
        {":---:", true},     {"----------", true}, {" \t|---| \t", true},
        {"---|", true},      {"|---", true},       {"|--|---|", false},
        {"--- ---", false},  {"||---", false},     {"|---||---|", false},
        {"|---|x", false},   {"- - -", false},     {"::---", false},
        {"|-:--|", false},   {"", false},          {"|", false},
    };
    for (const auto& c : cases) {
        // The row is tested through its effect. It sits between "a | b" and "c | d", so the text
        // is a pipe table, and its first block a cell, just when the row counts as a separator.
        const std::vector<Block> blocks =
            ContentBlocks::blocks(QStringLiteral("a | b\n") + QString::fromUtf8(c.row) + QStringLiteral("\nc | d"));
        // front() on an empty vector is undefined, so the row must give a block before its kind is
        // read.
        ASSERT_FALSE(blocks.empty()) << c.row;
        EXPECT_EQ(blocks.front().kind == Kind::cell, c.separator) << c.row;
    }
}

TEST(ContentBlocks, SplitsTextsIntoTypedBlocks)
{
    // U+FFFC, the object replacement character, marks the place of an attachment in the text.
    const QString obj(QChar(0xFFFC));
    struct Case {
        const char* name;
        // Some rules depend on what follows. "#Title" is a heading when more text comes after it
        // and prose as the last line; "Title" before nothing but an image is prose too. Two lines
        // with tabs make a table and one does not; two symbol-dense lines make code and one stays
        // prose.
        QString text;
        // Expected texts are exact slices of the input. An escaped pipe keeps its backslash and a
        // fence its backticks, while "# ", "- " and "[x] " fall outside the block. Header cells
        // have no column, and a body cell carries the header above it: "apple" gets "Name". The
        // "2" in the same table is fixed and has no column.
        std::vector<Expected> blocks;
    } cases[] = {
        {"empty", "", {}},
        {"markdown heading and paragraph",
         "# Title\n\nOne sentence. Two sentences.",
         {{Kind::heading, "Title"}, {Kind::prose, "One sentence. Two sentences."}}},
        {"hash without blank, then more text",
         "#Title\n\nMore text here.",
         {{Kind::heading, "#Title"}, {Kind::prose, "More text here."}}},
        {"hash without blank as last line", "Some text.\n\n#Title", {{Kind::prose, "Some text."}, {Kind::prose, "#Title"}}},
        {"checkbox item", "- [x] milk", {{Kind::listItem, "milk"}}},
        {"upper-case letter and point is no list item", "A. Not a list", {{Kind::prose, "A. Not a list"}}},
        {"lower-case letter and parenthesis", "a) first", {{Kind::listItem, "first"}}},
        // Numbers in any script's decimal digits, up to three of them, mark items too.
        {"arabic-indic digits",
         u"\u0661\u0662. first\n\u0661\u0662\u0663\u0664. second"_qs,
         {{Kind::listItem, "first"}, {Kind::prose, u"\u0661\u0662\u0663\u0664. second"_qs}}},
        {"numbered and bulleted items",
         "1. one\n2) two\n• three\n* four",
         {{Kind::listItem, "one"}, {Kind::listItem, "two"}, {Kind::listItem, "three"}, {Kind::listItem, "four"}}},
        {"marker alone gives no block", "- \nText", {{Kind::prose, "Text"}}},
        {"pipe table",
         "| Name | Qty |\n|---|---|\n| apple | 2 |",
         {{Kind::cell, "Name"}, {Kind::cell, "Qty"}, {Kind::cell, "apple", "Name"}, {Kind::fixed, "2"}}},
        {"escaped pipe keeps the cell",
         "a | b\n--- | ---\nx \\| y | z",
         {{Kind::cell, "a"}, {Kind::cell, "b"}, {Kind::cell, "x \\| y", "a"}, {Kind::cell, "z", "b"}}},
        {"tab table",
         "Name\tCity\nAnn\tRome",
         {{Kind::cell, "Name"}, {Kind::cell, "City"}, {Kind::cell, "Ann", "Name"}, {Kind::cell, "Rome", "City"}}},
        {"single tabbed line", "Name\tCity", {{Kind::prose, "Name\tCity"}}},
        {"tabbed list items are no table", "- a\tb\n- c\td", {{Kind::listItem, "a\tb"}, {Kind::listItem, "c\td"}}},
        {"fence",
         "Intro.\n\n```\ncode here\n```\nAfter.",
         {{Kind::prose, "Intro."}, {Kind::code, "```\ncode here\n```"}, {Kind::prose, "After."}}},
        {"unclosed fence runs to the last non-blank line", "```\nint x;\n\n\n", {{Kind::code, "```\nint x;"}}},
        {"symbol-dense paragraph", "x = {a: 1};\ny = [b, c];", {{Kind::code, "x = {a: 1};\ny = [b, c];"}}},
        {"symbols on one line stay prose", "x = {a: 1};", {{Kind::prose, "x = {a: 1};"}}},
        {"attachment between words",
         "word" + obj + "word",
         {{Kind::prose, "word"}, {Kind::attachment, obj}, {Kind::prose, "word"}}},
        {"short line before only an image", "Title\n\n" + obj, {{Kind::prose, "Title"}, {Kind::attachment, obj}}},
        {"short line with a colon is prose", "Note:\n\nMore.", {{Kind::prose, "Note:"}, {Kind::prose, "More."}}},
        {"CR LF, NEL and the line and paragraph separators end lines",
         u"- a\r\n- b\u2028- c\u0085- d\u2029- e\r- f"_qs,
         {{Kind::listItem, "a"},
          {Kind::listItem, "b"},
          {Kind::listItem, "c"},
          {Kind::listItem, "d"},
          {Kind::listItem, "e"},
          {Kind::listItem, "f"}}},
        // Long lines, where the line ends are searched eight units at a time, with characters
        // around them that are neither breaks nor attachments (é, NBSP, ellipsis, a surrogate pair).
        {"line ends and attachments among other characters in long lines",
         u"- caf\u00E9s \u00A0and more\u2028- na\u00EFve \u2026 words\u0085- \U0001F600 smile at the end"_qs + obj
             + u"\u00E9l\u00E8ve suivant\u2029- dernier \u00E9l\u00E9ment"_qs,
         {{Kind::listItem, u"caf\u00E9s \u00A0and more"_qs},
          {Kind::listItem, u"na\u00EFve \u2026 words"_qs},
          {Kind::listItem, u"\U0001F600 smile at the end"_qs},
          {Kind::attachment, obj},
          {Kind::prose, u"\u00E9l\u00E8ve suivant"_qs},
          {Kind::listItem, u"dernier \u00E9l\u00E9ment"_qs}}},
        {"vertical tab and form feed end no line",
         u"- one\u000Btwo\u000Cthree\n- four"_qs,
         {{Kind::listItem, u"one\u000Btwo\u000Cthree"_qs}, {Kind::listItem, "four"}}},
    };
    for (const Case& c : cases) {
        // Adds the row's name to failures reported inside the helper, which otherwise show just
        // the helper's own lines.
        SCOPED_TRACE(c.name);
        expectBlocks(c.text, c.blocks);
    }
}

TEST(ContentBlocks, StructuredBlocksAreAnyButProseAndHeadings)
{
    // No blocks at all counts as unstructured. Beyond that a single list item is enough, even next
    // to prose.
    EXPECT_FALSE(ContentBlocks::hasStructuredBlocks({}));
    EXPECT_FALSE(ContentBlocks::hasStructuredBlocks(ContentBlocks::blocks(u"# Title\n\nA paragraph.")));
    EXPECT_TRUE(ContentBlocks::hasStructuredBlocks(ContentBlocks::blocks(u"Intro.\n- item")));
}

TEST(ContentBlocks, KindRawValuesAreTheCaseNames)
{
    EXPECT_EQ(json::fromRawValue<Kind>(u"listItem"), Kind::listItem);
    // The lookup is case-sensitive, and an unknown name gives nullopt instead of a fallback kind.
    EXPECT_EQ(json::fromRawValue<Kind>(u"ListItem"), std::nullopt);
    // A new kind has to raise this number.
    EXPECT_EQ(json::allCases<Kind>().size(), 7u);
}

TEST(SentenceSegmenter, TrimsSentencesToTheirText)
{
    const QString text = u"  First one.  Second one?  "_qs;
    const auto sentences = SentenceSegmenter::sentences(text);
    ASSERT_EQ(sentences.size(), 2u);
    // Ranges are location and length without the blanks around the sentence. Two leading blanks
    // put the first at 2; its 10 characters end at 12, and two more blanks put the second at 14.
    EXPECT_EQ(sentences[0], (SentenceSegmenter::Segment{{2, 10}, "First one."}));
    EXPECT_EQ(sentences[1], (SentenceSegmenter::Segment{{14, 11}, "Second one?"}));
    EXPECT_TRUE(SentenceSegmenter::sentences(u"").empty());
    // Blank text gives no sentences, not one empty sentence.
    EXPECT_TRUE(SentenceSegmenter::sentences(u" \n ").empty());
}

TEST(SentenceSegmenter, ShortSentencesEndWhileAbbreviationsDoNot)
{
    // A full stop after a known abbreviation does not end the sentence, even before a capital
    // letter or two blanks, as in "Mt.  Everest". "Dr. Who. Mrs." shows both sides: the stop after
    // "Dr" is passed over, the one after "Who" ends the sentence.
    struct Case {
        QString text;
        std::vector<QString> sentences;
    } cases[] = {
        {"Ok. Ok. Ok.", {"Ok.", "Ok.", "Ok."}},
        {"Go. Go. Go.", {"Go.", "Go.", "Go."}},
        {"Yes. No. Maybe.", {"Yes.", "No.", "Maybe."}},
        {"He is tall. St. Louis is far.", {"He is tall.", "St. Louis is far."}},
        {"I met Dr. Who. Mrs. Jones and Prof. Xavier came too.", {"I met Dr. Who.", "Mrs. Jones and Prof. Xavier came too."}},
        {"Mr. Smith left. Ms. Lee stayed.", {"Mr. Smith left.", "Ms. Lee stayed."}},
        {"Bring fruit, e.g. Apples. Or not.", {"Bring fruit, e.g. Apples.", "Or not."}},
        {"One city, i.e. Paris, is enough. Fine.", {"One city, i.e. Paris, is enough.", "Fine."}},
        {"Take some (e.g. Pears) along. Done.", {"Take some (e.g. Pears) along.", "Done."}},
        {"We climbed Mt.  Everest. Then rested.", {"We climbed Mt.  Everest.", "Then rested."}},
        // A line break after an abbreviation still ends the sentence; so does the text's end.
        {"Ask Dr.\nThen go.", {"Ask Dr.", "Then go."}},
        {"He lives on Main St.", {"He lives on Main St."}},
        // A word that only ends like an abbreviation ends a sentence.
        {"It is a must. Dr. No.", {"It is a must.", "Dr. No."}},
        {"We went West. Ok.", {"We went West.", "Ok."}},
    };
    for (const Case& c : cases) {
        // Collecting the texts first lets one comparison check their number, order and content,
        // and a failure prints the whole list.
        std::vector<QString> found;
        for (const SentenceSegmenter::Segment& segment : SentenceSegmenter::sentences(c.text))
            found.push_back(segment.text);
        EXPECT_EQ(found, c.sentences) << c.text.toStdString();
    }
}

TEST(SentenceSegmenter, KeepsAbbreviationsAndSurrogatePairsInside)
{
    const QString text = QString::fromUtf8("Mr. Smith came \U0001F600 home. He left.");
    const auto sentences = SentenceSegmenter::sentences(text);
    ASSERT_EQ(sentences.size(), 2u);
    EXPECT_EQ(sentences[0].text, QString::fromUtf8("Mr. Smith came \U0001F600 home."));
    // Locations count UTF-16 units, as indexOf does. The emoji takes two of them, so "He" starts
    // at 24; counting characters would give 23 and shift later ranges.
    EXPECT_EQ(sentences[1].range.location, text.indexOf(u"He"));
}

}  // namespace
