// The size limit of a check of a 1 MB selection, against one plan (CheckTargets) of the same text:
// a check start on a long selection must not wait for many plans of it. Exits non-zero when the
// limit takes more than three plans, for either text.

#include "bench_ratio.h"
#include "model/check_targets.h"

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

constexpr double targetRatio = 3.0;
constexpr qsizetype selectionLength = 1 << 20;

// Prose with headings, lists, tables and code, or prose alone, repeated to 1 MB.
QString longSelection(bool structured)
{
    QString built;
    for (int section = 0; built.size() < selectionLength; ++section) {
        const QString n = QString::number(section);
        if (structured)
            built += QStringLiteral("## Section ") + n + QStringLiteral("\n\n");
        built += QStringLiteral("This paragraph explains part ") + n
            + QStringLiteral(" of the plan in plain words. Mr. Smith reviewed it on Monday, and the notes are at "
                             "https://example.com/notes/")
            + n + QStringLiteral(". Nothing here should change; still, we check every sentence once!\n\n");
        if (structured)
            built += QStringLiteral("- first point about the budget\n- second point, with `inline code`\n\n"
                                    "| Name | Amount |\n|---|---:|\n| Paper ")
                + n
                + QStringLiteral(" | 12 |\n\n"
                                 "```\ntotal += values[i];\n```\n\n");
    }
    return built.left(selectionLength);
}

const QString& text(bool structured)
{
    static const QString mixed = longSelection(true);
    static const QString prose = longSelection(false);
    return structured ? mixed : prose;
}

void plan(benchmark::State& state)
{
    const QString& selection = text(state.range(0) != 0);
    for (auto _ : state)
        benchmark::DoNotOptimize(CheckTargets(selection, false, false));
}
BENCHMARK(plan)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void sizeLimit(benchmark::State& state)
{
    const QString& selection = text(state.range(0) != 0);
    for (auto _ : state)
        benchmark::DoNotOptimize(CheckTargets::sizeLimit(selection, false, 1, false, QStringLiteral("en")));
}
BENCHMARK(sizeLimit)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    const auto best = bench_ratio::runBestOfEach(argc, argv);
    if (!best)
        return 1;
    bool met = true;
    for (const char* kind : {"0", "1"}) {
        const double planned = bench_ratio::bestOf(*best, std::string("plan/") + kind);
        const double limited = bench_ratio::bestOf(*best, std::string("sizeLimit/") + kind);
        if (planned <= 0 || limited <= 0) {
            std::printf("check size limit: both benchmarks must run to compute the ratio\n");
            return 1;
        }
        const double ratio = limited / planned;
        std::printf("size limit / one plan of a %lld-unit %s selection (best of each): %.2f (target at most %.1f)\n",
                    static_cast<long long>(selectionLength), *kind == '1' ? "mixed" : "prose", ratio, targetRatio);
        met = met && ratio <= targetRatio;
    }
    return met ? 0 : 1;
}
