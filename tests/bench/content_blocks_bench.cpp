// Splitting a long mixed Markdown text into content blocks and check targets, against one ICU
// sentence pass over the same text. Exits non-zero when the split takes more than three passes.

#include "bench_ratio.h"
#include "common/icu_text.h"
#include "model/check_targets.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

// Times three benchmarks over one shared text and turns two of the results into the exit code.
// Each benchmark fetches the text before its loop, so building it is never timed. After the run,
// main looks up the best times by benchmark name, divides the whole split by the sentence pass and
// compares the quotient with this limit. The block split alone is registered too, but does not
// affect the exit code.
constexpr double targetRatio = 3.0;

// 20,000 UTF-16 units of prose, headings, lists, tables and code.
const QString& mixedText()
{
    // Built on the first call and then shared, so the measurements compare work on identical
    // input.
    static const QString text = [] {
        QString built;
        // The length is tested only between sections, so the last one can run past 20,000 units;
        // the final cut makes the size exact and may end the text in the middle of a block.
        for (int section = 0; built.size() < 20000; ++section) {
            const QString n = QString::number(section);
            built += QStringLiteral("## Section ") + n + QStringLiteral("\n\n");
            built += QStringLiteral("This paragraph explains part ") + n
                + QStringLiteral(" of the plan in plain words. Mr. Smith reviewed it on Monday, and the notes are "
                                 "at https://example.com/notes/")
                + n + QStringLiteral(". Nothing here should change; still, we check every sentence once!\n\n");
            built += QStringLiteral("- first point about the budget\n- second point, with `inline code`\n"
                                    "1. a numbered step for ann@example.org\n- [x] a finished task\n\n");
            built += QStringLiteral("| Name | Amount | Note |\n|---|---:|---|\n| Paper | 12 | for the office |\n"
                                    "| Ink | 3 | black only |\n| Paper | 7 | again |\n\n");
            built += QStringLiteral("```\nfor (int i = 0; i < n; ++i) {\n    total += values[i];\n}\n```\n\n");
            built += QStringLiteral("City\tCountry\nRome\tItaly\nLyon\tFrance\n\n");
        }
        return built.left(20000);
    }();
    return text;
}

void sentencePass(benchmark::State& state)
{
    const QString& text = mixedText();
    // DoNotOptimize keeps the compiler from dropping a result that nothing else reads.
    for (auto _ : state)
        benchmark::DoNotOptimize(icu_text::sentenceSpans(text));
}
BENCHMARK(sentencePass)->Unit(benchmark::kMicrosecond);

void blocksAndTargets(benchmark::State& state)
{
    const QString& text = mixedText();
    for (auto _ : state)
        benchmark::DoNotOptimize(CheckTargets(text, false, false));
}
BENCHMARK(blocksAndTargets)->Unit(benchmark::kMicrosecond);

// The block split alone, to show where the time of the whole goes.
void blocksOnly(benchmark::State& state)
{
    const QString& text = mixedText();
    for (auto _ : state)
        benchmark::DoNotOptimize(ContentBlocks::blocks(text));
}
BENCHMARK(blocksOnly)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv)
{
    const auto best = bench_ratio::runBestOfEach(argc, argv);
    if (!best)
        return 1;
    // These strings must match the registered function names, so renaming a benchmark means
    // changing its lookup here.
    const double pass = bench_ratio::bestOf(*best, "sentencePass");
    const double split = bench_ratio::bestOf(*best, "blocksAndTargets");
    // Checked before the division, since a zero pass time would give no usable ratio.
    if (pass <= 0 || split <= 0) {
        std::printf("content blocks: both benchmarks must run to compute the ratio\n");
        return 1;
    }
    const double ratio = split / pass;
    std::printf("content blocks and check targets / one sentence pass (best of each): %.2f (target at most %.1f), "
                "text of %lld units\n",
                ratio, targetRatio, static_cast<long long>(mixedText().size()));
    // A ratio of exactly 3.0 still passes: 300 µs against 100 µs returns 0, 310 µs returns 1.
    return ratio <= targetRatio ? 0 : 1;
}
