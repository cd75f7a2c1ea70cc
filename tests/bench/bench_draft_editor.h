#pragma once
// A draft editor as the Write window makes it, with the editor model's text kept in a string, for
// the benchmarks that time keystrokes.

#include "support/write/recording_editor_port.h"
#include "write/editor/draft_editor.h"

#include <benchmark/benchmark.h>

#include <memory>

// A Markdown draft of paragraphs of about 500 units (headings, lists, emphasis), cut to `size`.
inline QString benchMarkdownDraft(qsizetype size)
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

struct BenchDraftEditor {
    explicit BenchDraftEditor(QString draft) : port(std::move(draft))
    {
        const DraftEditor inputs{
            .port = &port,
            .draftID = QUuid::createUuid(),
            .markdown = true,
            .marked = {},
            .issues = {},
            .controller = &controller,
        };
        coordinator = std::make_unique<DraftEditorCoordinator>(inputs);
        view.reset(coordinator->makeView(inputs));
        view->resize(700, 600);
    }

    // Times one typed character at the caret a turn; taking it back again is not timed.
    void timeKeystrokes(benchmark::State& state)
    {
        for (auto _ : state) {
            view->insertText(QStringLiteral("x"));
            state.PauseTiming();
            view->deleteBackward();
            state.ResumeTiming();
        }
        benchmark::DoNotOptimize(text.size());
    }

    RecordingEditorPort port;
    QString& text = port.modelText;
    DraftEditorController controller;
    std::unique_ptr<DraftEditorCoordinator> coordinator;
    std::unique_ptr<DraftTextView> view;
};
