// One keystroke in the draft editor (the length gate, the restyle of the touched paragraph and
// the write-back into the editor model) in a draft of 100,000 UTF-16 units against one of 1,000,
// in the same run. Exits non-zero when the long draft's keystroke takes more than twice as long.

#include "bench_draft_editor.h"
#include "bench_ratio.h"

#include <QApplication>

namespace {

constexpr double targetRatio = 2.0;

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

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const auto best = bench_ratio::runBestOfEach(argc, argv);
    if (!best)
        return 1;
    return bench_ratio::reportRatio(*best, "keystrokeLongDraft", "keystrokeShortDraft", "draft editor",
                                    "draft editor keystroke, 100,000 units / 1,000 units", targetRatio);
}
