// One keystroke in the draft editor (the length gate, the restyle of the touched paragraph and
// the write-back into the editor model) in a draft of 100,000 UTF-16 units against one of 1,000,
// in the same run; and one in a draft of 33,000 short lines against one of 300 of the same size,
// with the title and the sidebar's line that the window takes from the text after each key. Exits non-zero when the
// long draft's keystroke takes more than twice as long, or the many-line one more than 1.5 times;
// and a key and a jump drawn in a 5 MB draft against a 10 KB one (below), at most 1.5 times.

#include "bench_draft_editor.h"
#include "bench_ratio.h"
#include "support/drafts/drafts_fakes.h"
#include "write/draft_rows_model.h"

#include <QApplication>

namespace {

constexpr double targetRatio = 2.0;
constexpr double linesTargetRatio = 1.5;
constexpr double hugeTargetRatio = 1.5;

void keystroke(benchmark::State& state, qsizetype size)
{
    BenchDraftEditor editor(benchMarkdownDraft(size));
    // The caret in the middle of the paragraph at the middle of the draft.
    const qsizetype found = editor.text.indexOf(QStringLiteral("goes on for"), editor.text.size() / 2);
    editor.view->setSelectedRange({found >= 0 ? found : editor.text.size() / 2, 0});
    editor.timeKeystrokes(state);
}

void keystrokeShortDraft(benchmark::State& state)
{
    keystroke(state, 1'000);
}
void keystrokeLongDraft(benchmark::State& state)
{
    keystroke(state, 100'000);
}
BENCHMARK(keystrokeShortDraft)->Unit(benchmark::kMicrosecond);
BENCHMARK(keystrokeLongDraft)->Unit(benchmark::kMicrosecond);

// A title, then `lines` lines of short words, 99,000 units in all whatever the number of lines
// (under the length limit): 33,000 lines of two letters, or 300 long ones.
QString manyLineDraft(int lines)
{
    const qsizetype lineLength = 99'000 / lines - 1;
    QString line;
    while (line.size() < lineLength)
        line += line.isEmpty() ? QStringLiteral("ab") : QStringLiteral(" ab");
    line = line.left(lineLength) + u'\n';
    QString text = QStringLiteral("A list of many lines\n");
    for (int n = 0; n < lines; ++n)
        text += line;
    return text;
}

void keystrokeWithTitle(benchmark::State& state, int lines)
{
    BenchDraftEditor editor(manyLineDraft(lines));
    editor.view->setSelectedRange({editor.text.size() / 2, 0});
    // The first key after opening lays the document out down to the caret, once (a shown window
    // does that as it draws); the loop times the typing that follows.
    editor.view->insertText(QStringLiteral("x"));
    editor.view->deleteBackward();
    Draft draft = newTestDraft({}, QDateTime::currentDateTimeUtc());
    qsizetype shown = 0;
    for (auto _ : state) {
        editor.view->insertText(QStringLiteral("x"));
        draft.text = editor.text;
        shown += Draft::firstDisplayLine(draft).value_or(QString()).size();
        shown += Draft::previewStart(draft, DraftRowsModel::lineLimit).size();
        // The Write model lets go of its share before the next key changes the text in place.
        draft.text = QString();
        state.PauseTiming();
        editor.view->deleteBackward();
        state.ResumeTiming();
    }
    benchmark::DoNotOptimize(shown);
}

void keystrokeFewLines(benchmark::State& state)
{
    keystrokeWithTitle(state, 300);
}
void keystrokeManyLines(benchmark::State& state)
{
    keystrokeWithTitle(state, 33'000);
}
BENCHMARK(keystrokeFewLines)->Unit(benchmark::kMicrosecond);
BENCHMARK(keystrokeManyLines)->Unit(benchmark::kMicrosecond);

// A Backspace at the middle of a draft of 5 MB against one of 10 KB (a draft above the length
// limit takes no typing, only deletions), drawn as a shown view draws it (the layout, the
// highlighter and the write-back included); and in the freshly opened draft a jump there from the
// top (as a search hit, Ctrl+End or a click in the scroll bar makes) with the first Backspace.
constexpr qsizetype smallDraft = 10'000;
constexpr qsizetype hugeDraft = 5'000'000;

void drawn(DraftTextView& view)
{
    QCoreApplication::processEvents();
    benchmark::DoNotOptimize(view.grab());
}

qsizetype middleOf(const QString& text)
{
    const qsizetype found = text.indexOf(QStringLiteral("goes on for"), text.size() / 2);
    return found >= 0 ? found : text.size() / 2;
}

void keyDrawn(benchmark::State& state, qsizetype size)
{
    BenchDraftEditor editor(benchMarkdownDraft(size));
    editor.view->show();
    editor.view->setSelectedRange({middleOf(editor.text), 0});
    drawn(*editor.view);
    for (auto _ : state) {
        editor.view->deleteBackward();
        drawn(*editor.view);
        state.PauseTiming();
        editor.view->undo();
        drawn(*editor.view);
        state.ResumeTiming();
    }
}

void keySmallDraft(benchmark::State& state)
{
    keyDrawn(state, smallDraft);
}
void keyHugeDraft(benchmark::State& state)
{
    keyDrawn(state, hugeDraft);
}
BENCHMARK(keySmallDraft)->Unit(benchmark::kMillisecond);
BENCHMARK(keyHugeDraft)->Unit(benchmark::kMillisecond);

void jumpDrawn(benchmark::State& state, qsizetype size)
{
    const QString text = benchMarkdownDraft(size);
    BenchDraftEditor editor(text);
    editor.view->show();
    for (auto _ : state) {
        state.PauseTiming();
        editor.view->setText(text);
        drawn(*editor.view);
        state.ResumeTiming();
        editor.view->setSelectedRange({middleOf(text), 0});
        drawn(*editor.view);
        editor.view->deleteBackward();
        drawn(*editor.view);
    }
}

void jumpSmallDraft(benchmark::State& state)
{
    jumpDrawn(state, smallDraft);
}
void jumpHugeDraft(benchmark::State& state)
{
    jumpDrawn(state, hugeDraft);
}
BENCHMARK(jumpSmallDraft)->Unit(benchmark::kMillisecond);
BENCHMARK(jumpHugeDraft)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const auto best = bench_ratio::runBestOfEach(argc, argv);
    if (!best)
        return 1;
    const int longDraft = bench_ratio::reportRatio(*best, "keystrokeLongDraft", "keystrokeShortDraft", "draft editor",
                                                   "draft editor keystroke, 100,000 units / 1,000 units", targetRatio);
    const int manyLines =
        bench_ratio::reportRatio(*best, "keystrokeManyLines", "keystrokeFewLines", "draft editor",
                                 "draft editor keystroke with the title and line, 33,000 lines / 300 lines", linesTargetRatio);
    const int key = bench_ratio::reportRatio(*best, "keyHugeDraft", "keySmallDraft", "draft editor",
                                             "draft editor Backspace drawn, 5 MB / 10 KB", hugeTargetRatio);
    const int jump = bench_ratio::reportRatio(*best, "jumpHugeDraft/iterations:3", "jumpSmallDraft", "draft editor",
                                              "draft editor jump to the middle and first Backspace drawn, 5 MB / 10 KB", hugeTargetRatio);
    return longDraft | manyLines | key | jump;
}
