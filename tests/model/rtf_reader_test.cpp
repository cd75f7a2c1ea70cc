// Pasted rich text to draft Markdown: a golden document, and the reader's and the writer's
// rules on small documents.
#include "model/rtf_reader.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace DraftPaste;

namespace {

// A file that cannot be opened gives the same empty array as an empty file, so a caller has to
// check its input before comparing results.
QByteArray readBytes(const QString& name)
{
    QFile file(qEnvironmentVariable("PARLAVENT_TEST_DATA") + u"/write/paste/"_qs + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Puts the body inside a small document whose defaults the cases rely on: \f0 is the proportional
// font, \f1 the monospaced one, and \fs24 sets 12 points, since \fs counts half-points.
Result convert(const QByteArray& body)
{
    return markdownFromRichText(
        RtfReader::read("{\\rtf1\\ansi{\\fonttbl{\\f0\\fswiss Helvetica;}{\\f1\\fnil Menlo-Regular;}}\\f0\\fs24 " + body + "}"));
}

}  // namespace

TEST(RtfReader, DocumentMatchesItsGoldenMarkdown)
{
    const QByteArray rtf = readBytes(u"rich_text.rtf"_qs);
    ASSERT_FALSE(rtf.isEmpty());
    const Result result = markdownFromRichText(RtfReader::read(rtf));
    // The writer ends without a line break while the golden file has one, so one is added before
    // comparing.
    EXPECT_EQ((result.markdown + u'\n').toStdString(), readBytes(u"rich_text.md"_qs).toStdString());
    ASSERT_EQ(result.images.size(), 1);
    EXPECT_EQ(result.images[0], Image::fromData(QByteArray::fromHex("89504e47")));
    EXPECT_EQ(result.left, 2);
}

TEST(RtfReader, StopsAtTheDocumentsLastBraceBeforeAClipboardsTrailingNul)
{
    // As LibreOffice Writer puts it on the clipboard: a NUL byte after the closing brace.
    const QByteArray rtf = readBytes(u"writer_trailing_nul.rtf"_qs);
    // The length of 2 is needed: without it the array would stop at the NUL and the check would
    // pass for a file that ends in a plain brace.
    ASSERT_TRUE(rtf.endsWith(QByteArray("}\0", 2)));
    EXPECT_EQ(markdownFromRichText(RtfReader::read(rtf)).markdown, QStringLiteral("Plain words and **bold** words."));
    // Nor does a NUL inside the document reach the text.
    EXPECT_EQ(convert(QByteArray("one\\u0?two") + QByteArray(1, '\0') + "three").markdown, QStringLiteral("onetwothree"));
}

TEST(RtfReader, InfersHeadingsAndMarkersFromTheRuns)
{
    // Heading levels come from a run's size against the body size. With 24 as body, 36 gives level
    // one, 30 level two, and 27 level three only when bold. A paragraph of mixed sizes stays text,
    // and so does a bold one of 121 characters; its 130 leading letters keep 24 the commonest
    // size. Where most text is 28, that is the body size and makes no heading.
    const struct {
        QByteArray body;
        QString markdown;
    } cases[] = {
        {"body text here\\par\\fs36 One\\par\\fs30 Two\\par {\\b\\fs27 Three}\\par\\fs27 Plain\\par",
         u"body text here\n# One\n## Two\n### Three\nPlain"_qs},
        {"body text here\\par\\fs36 Mixed {\\fs24 sizes}\\par", u"body text here\nMixed sizes"_qs},
        {QByteArray(130, 'b') + "\\par\\fs36\\b " + QByteArray(121, 'x') + "\\par",
         QString(130, u'b') + u"\n**"_qs + QString(121, u'x') + u"**"_qs},
        {"\\fs28 mostly fourteen point\\par\\b bold too\\par", u"mostly fourteen point\n**bold too**"_qs},
        {"{\\b\\i both} {\\f1\\b mono} {\\b bold }end", u"_**both**_ `mono` **bold** end"_qs},
        {"{\\field{\\*\\fldinst HYPERLINK \"https://e.org/\"}{\\fldrslt{\\b site}}}", u"[**site**](https://e.org/)"_qs},
        {"{\\f1 a\\par b\\par c}\\par", u"```\na\nb\nc\n```"_qs},
        {"{\\f1 a\\par}\\par{\\f1 b}\\par", u"```\na\n```\n\n```\nb\n```"_qs},
        {"\\par\\par a\\par\\par\\par b", u"a\n\nb"_qs},
        {"caf\\'e9 \\u-3913?\\u8364? \\{x\\} \\\\", u"café \uF0B7€ {x} \\"_qs},
        {"\\pard\\ls1\\ilvl0 one\\par two\\par\\pard\\ls1\\ilvl1 deep\\par", u"- one\n- two\n  - deep"_qs},
        {"\\pard\\ls1 \\tab *\\tab marked\\par", u"- marked"_qs},
    };
    for (const auto& each : cases)
        EXPECT_EQ(convert(each.body).markdown.toStdString(), each.markdown.toStdString()) << each.body.toStdString();
}

TEST(RtfReader, NumbersDecimalListsFromTheirStart)
{
    // \ls2 leads through the override table to list id 7, whose first level is decimal and starts
    // at 3, so three paragraphs are numbered 3, 4 and 5.
    const QByteArray lists = "{\\*\\listtable{\\list{\\listlevel\\levelnfc0\\levelstartat3{\\leveltext\\'02\\'00.;}}\\listid7}}"
                             "{\\*\\listoverridetable{\\listoverride\\listid7\\ls2}}";
    EXPECT_EQ(convert(lists + "\\pard\\ls2 a\\par b\\par c\\par").markdown, u"3. a\n4. b\n5. c"_qs);
}

TEST(RtfReader, CollectsTablesAndEndsThemAtTheNextParagraph)
{
    // Two of these rows in succession make one table, the first row becoming the header. A
    // paragraph outside the table closes it, so the third row starts a new table with its own
    // header.
    const QByteArray row = "\\trowd\\cellx1\\cellx2\\pard\\intbl a\\cell\\pard\\intbl b\\cell\\row ";
    const Result result = convert(row + row + "\\pard between\\par " + row
                                  + "\\pard{\\pict\\pngblip 00}\\par\\pard"
                                    " after\\par\\trowd\\cellx1\\pard\\intbl x{\\pict\\jpegblip ffd8}\\cell\\row");
    EXPECT_EQ(result.markdown,
              u"| a | b |\n| --- | --- |\n| a | b |\nbetween\n| a | b |\n| --- | --- |\n"
              "\uFFFC\nafter\n| x |\n| --- |"_qs);
    // The picture in its own paragraph is kept and leaves U+FFFC in the text; the one inside a
    // cell is dropped and counted in left instead.
    EXPECT_EQ(result.images.size(), 1);
    EXPECT_EQ(result.left, 1);
}

TEST(RtfReader, SurvivesBrokenInput)
{
    // The inputs cover an empty array, unclosed and surplus braces, numbers too large for an int,
    // a \bin length beyond the end of the data, 2000 nested groups and bad hex digits. The loop
    // asks only that reading and writing return with a count that is not negative.
    for (const QByteArray& rtf : {QByteArray(), QByteArray("not rtf at all"), QByteArray("{\\rtf1 {{{{\\b open"),
                                  QByteArray("}}}\\\\\\"), QByteArray("{\\rtf1 \\u-99999999999 \\bin99999999 x}"),
                                  QByteArray(2000, '{') + "deep" + QByteArray(2000, '}'), QByteArray("{\\rtf1 \\'zz\\'4")}) {
        const Result result = markdownFromRichText(RtfReader::read(rtf));
        EXPECT_GE(result.left, 0);
    }
    EXPECT_EQ(convert("").markdown, QString());
}
