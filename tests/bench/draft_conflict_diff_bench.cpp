// The conflict sheet's word diff (runs of both texts and the shortest edit between them) of two
// drafts of 100,000 UTF-16 units that differ in 20 words, against two of 10,000 units, in the
// same run. Exits non-zero when the long pair takes more than 15 times as long.

#include "bench_ratio.h"
#include "write/draft_conflict_diff.h"

#include <QCoreApplication>


namespace {

constexpr double targetRatio = 15.0;

// Sentences of ordinary words cut to `size` units.
QString draftOfSize(qsizetype size)
{
    QString text;
    for (int n = 0; text.size() < size; ++n)
        text += QStringLiteral("Paragraph %1 says what the draft is about, with commas, full stops and a few "
                               "longer words that wrap.\n")
                    .arg(n);
    return text.left(size);
}

// The same draft with 20 words replaced, spread over its length.
QString withChangedWords(QString text)
{
    for (int n = 0; n < 20; ++n) {
        const qsizetype from = text.indexOf(QStringLiteral(" about,"), text.size() * n / 20);
        if (from >= 0)
            text.replace(from, 7, QStringLiteral(" around,"));
    }
    return text;
}

void conflictDiff(benchmark::State& state, qsizetype size)
{
    const QString theirs = draftOfSize(size);
    const QString mine = withChangedWords(theirs);
    for (auto _ : state) {
        const auto older = draft_conflict::runs(theirs);
        const auto newer = draft_conflict::runs(mine);
        benchmark::DoNotOptimize(draft_conflict::diff(older, newer));
    }
}

void conflictDiffShort(benchmark::State& state)
{
    conflictDiff(state, 10'000);
}
void conflictDiffLong(benchmark::State& state)
{
    conflictDiff(state, 100'000);
}
BENCHMARK(conflictDiffShort)->Unit(benchmark::kMillisecond);
BENCHMARK(conflictDiffLong)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const auto best = bench_ratio::runBestOfEach(argc, argv);
    if (!best)
        return 1;
    return bench_ratio::reportRatio(*best, "conflictDiffLong", "conflictDiffShort", "conflict diff",
                                    "conflict diff, 100,000 units / 10,000 units", targetRatio);
}
