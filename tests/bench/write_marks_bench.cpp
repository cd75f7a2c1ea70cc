// The refresh of Write's Auto-check marks (placing every paragraph's remembered issues, the
// dictionary and Markdown filters, the cards) in a draft of 20,000 UTF-16 units in 200 paragraphs
// against one of 2,000 units in 20, in the same run. It runs on every keystroke and caret move.
// Exits non-zero when the long draft's refresh takes more than twelve times as long.

#include "bench_ratio.h"
#include "inline/shared_inline_checks.h"
#include "support/common/manual_clock.h"
#include "write/auto_check.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

namespace {

constexpr double targetRatio = 12.0;

InlineIssue markIssue(qint64 location, const QString& original, const QString& replacement)
{
    InlineIssue issue;
    issue.id = QUuid::createUuid();
    issue.range = {location, original.size()};
    issue.original = original;
    issue.replacement = replacement;
    return issue;
}

// `count` paragraphs of 100 units, each with two issues that the typing memory remembers.
struct BenchDraft {
    explicit BenchDraft(int count)
    {
        const WritingProfile profile;
        const SuggestionSteeringContext base = profile.steeringContext();
        const SuggestionSteeringContext steering(base.domainProfile(), base.customInstructions(), ReplacementScope::sentence, 1,
                                                 SuggestionMode::check, base.isMarkdown(), base.language());
        QString text;
        for (int n = 0; n < count; ++n) {
            QString paragraph = QStringLiteral("Paragraph %1 has teh wrod in it, and it goes on for a while so that it "
                                               "reads like a draft")
                                    .arg(n);
            paragraph = paragraph.leftJustified(99, QLatin1Char('.'), true);
            memory.remember(
                {markIssue(paragraph.indexOf(QStringLiteral("teh")), QStringLiteral("teh"), QStringLiteral("the")),
                 markIssue(paragraph.indexOf(QStringLiteral("wrod")), QStringLiteral("wrod"), QStringLiteral("word"))},
                std::nullopt, paragraph, steering, {});
            text += paragraph + u'\n';
        }
        DraftTypingMarksServices services;
        services.clock = &clock;
        services.shared = &shared;
        services.memory = &memory;
        services.profile = [] { return WritingProfile(); };
        services.dictionary = [] { return DictionaryMatcher({QStringLiteral("Parlavent")}); };
        marks = std::make_unique<DraftTypingMarks>(text, false, false, services);
        marks->setMarkdown(true);
    }

    ManualClock clock;
    SharedInlineChecks shared;
    ParagraphMemory memory;
    std::unique_ptr<DraftTypingMarks> marks;
};

void refresh(benchmark::State& state, int paragraphs)
{
    BenchDraft draft(paragraphs);
    if (draft.marks->allIssues().size() != std::size_t(2 * paragraphs))
        state.SkipWithError("the memory did not fill the draft's marks");
    qint64 caret = 0;
    for (auto _ : state) {
        // A caret move: the card list changes by the issue it touches.
        draft.marks->setCaret(SuggestionRange{caret = (caret + 37) % 2000, 0});
    }
    benchmark::DoNotOptimize(draft.marks->cards().issues().size());
}

void refreshShortDraft(benchmark::State& state)
{
    refresh(state, 20);
}
void refreshLongDraft(benchmark::State& state)
{
    refresh(state, 200);
}
// A refresh takes about a millisecond or less: at the suite's short minimum time (0.05 s) a busy
// spell moved a whole repetition, and the best of seven swung with the machine's load (the same code
// read 8.9 to 13.8). Longer repetitions, and more of them, let each side find a quiet spell.
BENCHMARK(refreshShortDraft)->Unit(benchmark::kMicrosecond)->MinTime(0.2)->Repetitions(15);
BENCHMARK(refreshLongDraft)->Unit(benchmark::kMicrosecond)->MinTime(0.2)->Repetitions(15);

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const auto best = bench_ratio::runBestOfEach(argc, argv);
    if (!best)
        return 1;
    return bench_ratio::reportRatio(*best, "refreshLongDraft", "refreshShortDraft", "write marks",
                                    "write marks refresh, 20,000 units / 2,000 units", targetRatio);
}
