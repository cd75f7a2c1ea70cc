// The personal dictionary's rows for 1,000 words against 100 words, in the same run: the rows are
// rebuilt at every change of the search field, so they must grow no faster than the dictionary.
// Both the whole list and a search are measured. Exits non-zero when the larger dictionary takes
// more than 15 times as long.

#include "bench_ratio.h"
#include "settings/dictionary_section.h"

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

constexpr double targetRatio = 15.0;

// Words with capitals, accents and numbers; a few recent removals.
QStringList words(int count)
{
    QStringList list;
    for (int i = 0; i < count; ++i)
        list << QStringLiteral("%1éclair%2").arg(i % 3 == 0 ? QStringLiteral("Z") : QStringLiteral("a")).arg(count - i);
    return list;
}

void rows(benchmark::State& state)
{
    const QStringList stored = words(int(state.range(0)));
    const QStringList removed{QStringLiteral("Parlavent"), QStringLiteral("spreadsheet")};
    const QString query = state.range(1) ? QStringLiteral(" ECLAIR1 ") : QString();
    for (auto _ : state)
        benchmark::DoNotOptimize(dictionary_section::rows(stored, removed, query));
}
BENCHMARK(rows)->Args({100, 0})->Args({1000, 0})->Args({100, 1})->Args({1000, 1})->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv)
{
    const auto best = bench_ratio::runBestOfEach(argc, argv);
    if (!best)
        return 1;
    bool kept = true;
    for (const char* form : {"0", "1"}) {
        const double small = bench_ratio::bestOf(*best, QStringLiteral("rows/100/%1").arg(form).toStdString());
        const double large = bench_ratio::bestOf(*best, QStringLiteral("rows/1000/%1").arg(form).toStdString());
        if (small <= 0 || large <= 0) {
            std::printf("dictionary rows: both benchmarks must run to compute the ratio\n");
            return 1;
        }
        const double ratio = large / small;
        std::printf("dictionary rows%s, 1000 words / 100 words (best of each): %.2f (target at most %.1f)\n",
                    *form == '1' ? " with a search" : "", ratio, targetRatio);
        kept = kept && ratio <= targetRatio;
    }
    return kept ? 0 : 1;
}
