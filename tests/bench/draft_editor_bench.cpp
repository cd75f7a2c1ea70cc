// One keystroke in the draft editor (the length gate, the restyle of the touched paragraph and
// the write-back into the editor model) in a draft of 100,000 UTF-16 units against one of 1,000,
// in the same run. Exits non-zero when the long draft's keystroke takes more than twice as long.

#include "bench_ratio.h"
#include "write/editor/draft_editor.h"

#include <QApplication>

#include <cstdio>
#include <memory>

namespace {

constexpr double targetRatio = 2.0;

// A Markdown draft of paragraphs of about 500 units (headings, lists, emphasis), cut to `size`.
QString draftOfSize(qsizetype size)
{
    QString text;
    for (int n = 0; text.size() < size; ++n) {
        text += QStringLiteral("## Part ") + QString::number(n) + u'\n';
        text += QStringLiteral("This paragraph has **bold words**, an _italic aside_, a [link](https://example.com) "
                               "and `code`, and it goes on for a while so that it wraps over several lines of the "
                               "editor, as the paragraphs of a real draft do. ");
        text += QStringLiteral("It says the same thing twice so that it is long enough to count: this paragraph has "
                               "plain words and a few marks, and it goes on until it is a paragraph of its own.\n");
        text += QStringLiteral("- a list item\n- [ ] a task\n\n");
    }
    return text.left(size);
}

// An editor as the Write window makes it, with the model's text kept in a string.
struct BenchEditor {
    explicit BenchEditor(qsizetype size) : text(draftOfSize(size))
    {
        const DraftEditor inputs{
            .bindings = {.text = [this] { return text; },
                         .setText = [this](const QString& t) { text = t; },
                         .images = [] { return std::vector<std::optional<DraftImage>>{}; },
                         .setImages = [](const auto&) {},
                         .selection = [this] { return selection; },
                         .setSelection = [this](Markdown::Range range) { selection = range; }},
            .draftID = QUuid::createUuid(),
            .markdown = true,
            .marked = {},
            .issues = {},
            .controller = &controller,
            .onCutAtLimit = [] {},
        };
        coordinator = std::make_unique<DraftEditorCoordinator>(inputs);
        view.reset(coordinator->makeView(inputs));
        view->resize(700, 600);
        // The caret in the middle of the paragraph at the middle of the draft.
        const qsizetype found = text.indexOf(QStringLiteral("goes on for"), text.size() / 2);
        view->setSelectedRange({found >= 0 ? found : text.size() / 2, 0});
    }

    QString text;
    Markdown::Range selection;
    DraftEditorController controller;
    std::unique_ptr<DraftEditorCoordinator> coordinator;
    std::unique_ptr<DraftTextView> view;
};

void keystroke(benchmark::State& state, qsizetype size)
{
    BenchEditor editor(size);
    for (auto _ : state) {
        editor.view->insertText(QStringLiteral("x"));
        state.PauseTiming();
        editor.view->deleteBackward();
        state.ResumeTiming();
    }
    benchmark::DoNotOptimize(editor.text.size());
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
    const double shortDraft = bench_ratio::bestOf(*best, "keystrokeShortDraft");
    const double longDraft = bench_ratio::bestOf(*best, "keystrokeLongDraft");
    if (shortDraft <= 0 || longDraft <= 0) {
        std::printf("draft editor: both benchmarks must run to compute the ratio\n");
        return 1;
    }
    const double ratio = longDraft / shortDraft;
    std::printf("draft editor keystroke, 100,000 units / 1,000 units (best of each): %.2f (target at most %.1f)\n", ratio,
                targetRatio);
    return ratio <= targetRatio ? 0 : 1;
}
