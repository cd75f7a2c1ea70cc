// The word diff of two 20,000-unit texts that differ in a few places, against tokenising both
// texts. Exits non-zero when the diff takes more than ten tokenisations; prints the matching's
// band and the table cells it held at once (its peak extra memory).

#include "bench_ratio.h"
#include "review/suggestion_diff.h"
#include "review/token_matching.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace {

// The limit is relative to tokenising in the same run, not a fixed time, so a slower machine moves
// both sides. If tokenising both texts takes 200 µs, the diff may take up to 2,000 µs.
constexpr double targetRatio = 10.0;

struct DiffTexts {
    QString original;
    QString replacement;
};

// Prose of 20,000 units, and the same prose with five edits spread over it.
const DiffTexts& diffTexts()
{
    // Built once, on the first call. Both benchmarks make that call before their timing loop, so
    // building the texts is never measured, and views into the strings stay valid until the
    // program ends.
    static const DiffTexts texts = [] {
        QString built;
        // The loop runs past 20,000 units by part of a sentence, and the cut below makes the
        // length exact. The running number keeps the sentences from being identical.
        for (int sentence = 0; built.size() < 20000; ++sentence)
            built += QStringLiteral("The team\u2019s report number ") + QString::number(sentence)
                + QStringLiteral(" said they dont know when the shipment, which left on Monday, will arrive. ");
        DiffTexts made{built.left(20000), {}};
        made.replacement = made.original;
        // The edits apply in order, so each offset counts in the text as already edited: the
        // insertion at 5000 comes after this one has added a unit. The lengths change by +1, +7,
        // -9, 0 and +8, which leaves 20,007 units.
        made.replacement.replace(120, 4, QStringLiteral("don\u2019t"));
        made.replacement.insert(5000, QStringLiteral(" really"));
        made.replacement.remove(9000, 9);
        made.replacement.replace(14000, 5, QStringLiteral("which"));
        made.replacement.insert(19500, QStringLiteral("Indeed, "));
        return made;
    }();
    return texts;
}

void tokeniseBoth(benchmark::State& state)
{
    const DiffTexts& texts = diffTexts();
    for (auto _ : state) {
        benchmark::DoNotOptimize(SuggestionDiff::diffTokens(texts.original));
        benchmark::DoNotOptimize(SuggestionDiff::diffTokens(texts.replacement));
    }
}
BENCHMARK(tokeniseBoth)->Unit(benchmark::kMicrosecond);

void wordDiff(benchmark::State& state)
{
    const DiffTexts& texts = diffTexts();
    for (auto _ : state)
        benchmark::DoNotOptimize(SuggestionDiff::suggestionDiffRuns(texts.original, texts.replacement));
}
BENCHMARK(wordDiff)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv)
{
    const auto best = bench_ratio::runBestOfEach(argc, argv);
    if (!best)
        return 1;
    const double tokens = bench_ratio::bestOf(*best, "tokeniseBoth");
    const double diff = bench_ratio::bestOf(*best, "wordDiff");
    // A time of zero or less counts as a benchmark that did not run, for example one left out by a
    // filter. Stopping here also keeps the division below from having a zero divisor.
    if (tokens <= 0 || diff <= 0) {
        std::printf("word diff: both benchmarks must run to compute the ratio\n");
        return 1;
    }

    const DiffTexts& texts = diffTexts();
    const auto originalTokens = SuggestionDiff::diffTokens(texts.original);
    const auto replacementTokens = SuggestionDiff::diffTokens(texts.replacement);
    // The views point into the static texts and copy nothing. Each token's location and length
    // index the text it was cut from, so the two must not be mixed.
    std::vector<QStringView> a;
    std::vector<QStringView> b;
    for (const auto& token : originalTokens)
        a.push_back(QStringView(texts.original).mid(token.location, token.length));
    for (const auto& token : replacementTokens)
        b.push_back(QStringView(texts.replacement).mid(token.location, token.length));
    // The matching runs once more, outside the timing, only to fill in its cost; the matched
    // tokens are not used.
    InlineIssueSplitter::MatchingCost cost;
    InlineIssueSplitter::commonTokens(a, b, &cost);
    // A full table has one row and one column more than the tokens: 3,000 tokens on each side
    // would need 3,001 × 3,001 ints, about 34 MiB at four bytes each.
    const double fullTableBytes = double(a.size() + 1) * double(b.size() + 1) * sizeof(int);

    const double ratio = diff / tokens;
    std::printf("word diff / tokenising both (best of each): %.2f (target at most %.1f), texts of %lld and %lld units, "
                "%zu and %zu tokens\n",
                ratio, targetRatio, static_cast<long long>(texts.original.size()),
                static_cast<long long>(texts.replacement.size()), a.size(), b.size());
    std::printf("matching: band of %lld diagonals, %zu table cells held at once (%.1f KiB; a full table: %.1f MiB)\n",
                static_cast<long long>(cost.bandWidth), cost.peakCells, double(cost.peakCells * sizeof(int)) / 1024.0,
                fullTableBytes / (1024.0 * 1024.0));
    // Only the time ratio decides the exit status; the band and memory figures are just printed.
    return ratio <= targetRatio ? 0 : 1;
}
