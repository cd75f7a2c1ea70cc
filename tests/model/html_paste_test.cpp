// Pasted HTML to draft Markdown: golden pages, and the reader's rules case by case.
#include "model/html_paste.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace DraftPaste;

namespace {

// Gives an empty string when the file can't be opened, so callers must tell a missing page from a
// failed conversion. The folder comes from PARLAVENT_TEST_DATA, which has to be set for the golden
// test.
QString readData(const QString& name)
{
    QFile file(qEnvironmentVariable("PARLAVENT_TEST_DATA") + u"/write/paste/"_qs + name);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

// The object replacement character marks the place of an image in the Markdown; the images
// themselves travel beside it in the result, in the same order.
const QString obj(QChar(0xFFFC));

}  // namespace

TEST(HtmlPaste, PagesMatchTheirGoldenMarkdown)
{
    // For each page: the number of images taken, and the number left out.
    struct Golden {
        const char* name;
        qsizetype images;
        int left;
    };
    for (const Golden& golden : {Golden{"nested_lists", 0, 0}, Golden{"pre", 0, 0}, Golden{"colspan", 0, 0},
                                 Golden{"entities", 0, 0}, Golden{"data_urls", 2, 4}, Golden{"images_in_cells", 1, 2}}) {
        const QString name = QString::fromLatin1(golden.name);
        const QString html = readData(name + u".html"_qs);
        // Stops here on a missing page, since empty HTML converts to empty Markdown and would only
        // give a confusing mismatch below.
        ASSERT_FALSE(html.isEmpty()) << golden.name;
        const Result result = markdownFromHTML(html);
        // The converter ends without a newline but the golden files end with one, so it is added
        // before comparing.
        EXPECT_EQ((result.markdown + u'\n').toStdString(), readData(name + u".md"_qs).toStdString()) << golden.name;
        EXPECT_EQ(result.images.size(), golden.images) << golden.name;
        EXPECT_EQ(result.left, golden.left) << golden.name;
    }
}

TEST(HtmlPaste, ConvertsBlocksAndMarkers)
{
    // Some rules to keep when changing the reader: numbering starts at 1 even with start=5; bold
    // with a normal font weight adds no markers; stray closing tags vanish; a "<" that opens no
    // tag stays text; a table that is never closed gives nothing. A tag ends at the first ">",
    // even inside quotes, which is why alt="a>b" leaves b"> as text after the image.
    const struct {
        QString html;
        QString markdown;
    } cases[] = {
        {u"<p>A</p><p>B</p>"_qs, u"A\nB"_qs},
        {u"<h2><b>Title</b> <i>it</i></h2>"_qs, u"## Title _it_"_qs},
        {u"<ul><li>a<ol><li>x</li><li>y</li></ol></li></ul>"_qs, u"- a\n  1. x\n  2. y"_qs},
        {u"<ol start=5><li>one</li><li>two</li></ol>"_qs, u"1. one\n2. two"_qs},
        {u"<li>loose</li>"_qs, u"- loose"_qs},
        {u"<b style=\"font-weight:normal\">a <b>b</b></b>"_qs, u"a **b**"_qs},
        {u"<strong style='FONT-WEIGHT: normal'>plain</strong>"_qs, u"plain"_qs},
        {u"x<b> y</b>"_qs, u"x** y**"_qs},
        {u"</b></a></ul></pre></table></td></tr></script>text"_qs, u"text"_qs},
        {u"<a href=\"\">empty</a> <A HREF='https://e.org/'>up</A>"_qs, u"empty [up](https://e.org/)"_qs},
        {u"<script>var a = 1;<b>x</b></script>after"_qs, u"****after"_qs},
        {u"a < b and 1<2 <?php ?>"_qs, u"a < b and 1<2 <?php ?>"_qs},
        {u"<!-- <p>hidden</p> --><!DOCTYPE html>shown"_qs, u"shown"_qs},
        {u"<img src=\"https://e.org/a.png\" alt=\"a>b\">"_qs, obj + u"\nb\">"_qs},
        {u"<pre><pre>a</pre>b</pre>"_qs, u"```\nab\n```"_qs},
        {u"<table><tr><td>a</td></tr>"_qs, QString()},
        {u"<tr><td>lost</td></tr>kept"_qs, u"kept"_qs},
        {u"<table><tr><td colspan=\"3\">x</td></tr></table>"_qs, u"| x |  |  |\n| --- | --- | --- |"_qs},
        {QString(), QString()},
        {u"  \n\t <div> </div><p></p> "_qs, QString()},
    };
    for (const auto& each : cases) {
        const Result result = markdownFromHTML(each.html);
        EXPECT_EQ(result.markdown.toStdString(), each.markdown.toStdString()) << each.html.toStdString();
    }
}

TEST(HtmlPaste, BoundsTheColumnSpan)
{
    const QString header = markdownFromHTML(u"<table><tr><td colspan=\"99999999999\">x</td><td colspan=-3>y</td></tr></table>"_qs)
                               .markdown.section(u'\n', 0, 0);
    // The blank cells after x come from its span, which is capped rather than rejected.
    EXPECT_TRUE(header.startsWith(u"| x |  |"_qs));
    // A negative span counts as one column, so y is the last cell.
    EXPECT_TRUE(header.endsWith(u" | y |"_qs));
    // That makes 1000 + 1 = 1001 cells, and a row of n cells has n + 1 bars.
    EXPECT_EQ(header.count(u'|'), 1002);  // x spans the 1000 columns browsers allow, then y
}

TEST(HtmlPaste, TakesImagesInOrderAndCountsTheRestAsLeft)
{
    // Five images, of which two are taken: the data that decodes to "hi" and the link. The empty
    // payload, the base64 without its padding and the image in a cell outside a table are counted
    // as left.
    const Result result = markdownFromHTML(
        u"<img src=\"data:image/png;base64,aGk=\"><img src=HTTPS://e.org/x.png><img src=\"data:image/png;base64,\">"
        "<img src=\"data:image/png;base64,aGk\"><td><img src=\"data:image/png;base64,aGk=\">"_qs);
    EXPECT_EQ(result.markdown, obj + u'\n' + obj);
    ASSERT_EQ(result.images.size(), 2);
    EXPECT_EQ(result.images[0], Image::fromData("hi"));
    // The link keeps the spelling of its scheme, although the scheme is recognized in capitals.
    EXPECT_EQ(result.images[1], Image::fromLink(u"HTTPS://e.org/x.png"_qs));
    // Bytes and a link never compare equal here, even with the same text inside.
    EXPECT_NE(Image::fromData("x"), Image::fromLink(u"x"_qs));
    EXPECT_EQ(result.left, 3);
}

TEST(HtmlPaste, DecodesEntitiesOnce)
{
    EXPECT_EQ(decodeEntities(u"&#x41;&#65;&NBSP;&Amp;"_qs), u"AA &"_qs);
    // A single pass: the "&" that comes out of &amp; must not join "lt;" into a new entity.
    EXPECT_EQ(decodeEntities(u"&amp;lt;"_qs), u"&lt;"_qs);
    // What can't be decoded stays as typed: a lone surrogate, a number above 0x10FFFF, an unknown
    // name, or a missing semicolon. 4294967296 is 2 to the 32nd, which would wrap to 0 in a 32-bit
    // integer.
    EXPECT_EQ(decodeEntities(u"&#xDFFF;&#x110000;&#4294967296;&zz;&amp"_qs), u"&#xDFFF;&#x110000;&#4294967296;&zz;&amp"_qs);
    EXPECT_EQ(attributeValue(u"href"_qs, u" href = 'a&amp;b'"_qs), std::optional<QString>(u"a&b"_qs));
    // An empty attribute is present with an empty value, whereas the missing one below gives no
    // value.
    EXPECT_EQ(attributeValue(u"title"_qs, u" title=\"\""_qs), std::optional<QString>(QString()));
    EXPECT_EQ(attributeValue(u"src"_qs, u" alt=x"_qs), std::nullopt);
    // An unquoted value stops before ">", and entities are decoded in it as in a quoted one.
    EXPECT_EQ(attributeValue(u"href"_qs, u" HREF=a&amp;b>"_qs), std::optional<QString>(u"a&b"_qs));
}
