// Pasting into a draft: the HTML and RTF converters on 1 MB of content against 100 KB, in the same
// run (target: at most 12 times as long, so they stay linear), and one keystroke in a paragraph
// of 20,000 units full of unclosed emphasis markers against one in a plain paragraph of the same
// length (target: at most 3 times as long). Exits non-zero when a ratio misses its target.

#include "bench_draft_editor.h"
#include "bench_ratio.h"
#include "model/html_paste.h"
#include "model/rtf_reader.h"

#include <QApplication>

namespace {

QString htmlOfSize(qsizetype size)
{
    const QString chunk =
        QStringLiteral("<h2>Notes &amp; plans</h2><p>A paragraph with <b>bold</b>, <i>italic</i> and a "
                       "<a href=\"https://example.com/page\">link</a>, then &lt;entities&gt; and &#8220;quotes&#8221;.</p>"
                       "<ul><li>first item<ul><li>nested item</li></ul></li><li>second item</li></ul>"
                       "<table><tr><td>cell one</td><td colspan=\"2\">wide cell</td></tr></table><pre>code\n  line</pre>\n");
    QString html = QStringLiteral("<html><body>");
    while (html.size() < size)
        html += chunk;
    return html + QStringLiteral("</body></html>");
}

QByteArray rtfOfSize(qsizetype size)
{
    const QByteArray chunk =
        "{\\fs36\\b A heading\\par}\\pard\\fs24 A paragraph with {\\b bold} and {\\i italic} words and "
        "{\\field{\\*\\fldinst HYPERLINK \"https://example.com\"}{\\fldrslt a link}}, caf\\'e9 and \\u8212? a dash.\\par\n"
        "{\\f1 monospaced code}\\par\n";
    QByteArray rtf = "{\\rtf1\\ansi\\ansicpg1252{\\fonttbl\\f0\\fswiss Helvetica;\\f1\\fmodern Courier;}\\f0\\fs24\n";
    while (rtf.size() < size)
        rtf += chunk;
    return rtf + "}";
}

void html(benchmark::State& state, qsizetype size)
{
    const QString input = htmlOfSize(size);
    // One conversion outside the timing: the first of a size maps fresh memory for its large
    // buffers (the allocator hands large blocks to the system until a free shows them to be reused),
    // a one-off cost that later conversions do not pay.
    benchmark::DoNotOptimize(DraftPaste::markdownFromHTML(input).markdown.size());
    for (auto _ : state)
        benchmark::DoNotOptimize(DraftPaste::markdownFromHTML(input).markdown.size());
}
void htmlSmall(benchmark::State& state)
{
    html(state, 100'000);
}
void htmlLarge(benchmark::State& state)
{
    html(state, 1'000'000);
}

void rtf(benchmark::State& state, qsizetype size)
{
    const QByteArray input = rtfOfSize(size);
    // As for HTML: the one-off mapping of the first conversion's memory is not timed.
    benchmark::DoNotOptimize(DraftPaste::markdownFromRichText(RtfReader::read(input)).markdown.size());
    for (auto _ : state)
        benchmark::DoNotOptimize(DraftPaste::markdownFromRichText(RtfReader::read(input)).markdown.size());
}
void rtfSmall(benchmark::State& state)
{
    rtf(state, 100'000);
}
void rtfLarge(benchmark::State& state)
{
    rtf(state, 1'000'000);
}

void keystroke(benchmark::State& state, const QString& unit)
{
    QString paragraph;
    while (paragraph.size() < 20'000)
        paragraph += unit;
    BenchDraftEditor editor(paragraph);
    editor.view->setSelectedRange({paragraph.size() / 2, 0});
    editor.timeKeystrokes(state);
}
void keystrokePlainParagraph(benchmark::State& state)
{
    keystroke(state, QStringLiteral("ab "));
}
void keystrokeUnclosedMarkers(benchmark::State& state)
{
    keystroke(state, QStringLiteral("*a "));
}

BENCHMARK(htmlSmall)->Unit(benchmark::kMillisecond);
BENCHMARK(htmlLarge)->Unit(benchmark::kMillisecond);
// At the suite's short minimum time a repetition of the large RTF was one conversion, whose time
// swings with the heap's state and the machine's load (52 to 95 ms within one run): each repetition
// now holds several, and more repetitions give each side a quiet spell.
BENCHMARK(rtfSmall)->Unit(benchmark::kMillisecond)->MinTime(0.5)->Repetitions(11);
BENCHMARK(rtfLarge)->Unit(benchmark::kMillisecond)->MinTime(0.5)->Repetitions(11);
BENCHMARK(keystrokePlainParagraph)->Unit(benchmark::kMicrosecond);
BENCHMARK(keystrokeUnclosedMarkers)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const auto best = bench_ratio::runBestOfEach(argc, argv);
    if (!best)
        return 1;
    const int failures =
        bench_ratio::reportRatio(*best, "htmlLarge", "htmlSmall", "draft paste", "HTML paste, 1 MB / 100 KB", 12.0)
        + bench_ratio::reportRatio(*best, "rtfLarge", "rtfSmall", "draft paste", "RTF paste, 1 MB / 100 KB", 12.0)
        + bench_ratio::reportRatio(*best, "keystrokeUnclosedMarkers", "keystrokePlainParagraph", "draft paste",
                                   "keystroke in 20,000 units of unclosed markers / plain", 3.0);
    return failures == 0 ? 0 : 1;
}
