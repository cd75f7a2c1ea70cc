// Loading the pronouncing dictionary (decompressing the app's resource and parsing it into the
// word table) against splitting the same uncompressed text into a list of lines. Target, measured
// in the same run: loading takes at most 3 times the split. Exits non-zero when it is missed.
#include "translate/pronouncing_dictionary.h"

#include <QStringList>

#include <benchmark/benchmark.h>

#include <zstd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>

namespace {

constexpr double dictionaryTargetRatio = 3.0;

template <typename F> double secondsOfRun(F&& run)
{
    const auto start = std::chrono::steady_clock::now();
    run();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

int main()
{
    const auto compressed = pronouncingDictionaryResource();
    if (!compressed) {
        std::fprintf(stderr, "pronouncing dictionary: the resource is missing\n");
        return 2;
    }
    QByteArray text(qsizetype(ZSTD_getFrameContentSize(compressed->constData(), size_t(compressed->size()))), Qt::Uninitialized);
    if (ZSTD_isError(ZSTD_decompress(text.data(), size_t(text.size()), compressed->constData(), size_t(compressed->size())))) {
        std::fprintf(stderr, "pronouncing dictionary: the resource does not decompress\n");
        return 2;
    }
    const qsizetype words = pronouncingDictionaryFromCompressed(*compressed).size();

    // Best of many rounds, the two runs taking turns, for at least three seconds.
    double loadSeconds = 1e9;
    double splitSeconds = 1e9;
    const auto start = std::chrono::steady_clock::now();
    for (int round = 0; round < 15 || std::chrono::steady_clock::now() - start < std::chrono::seconds(3); ++round) {
        loadSeconds = std::min(loadSeconds, secondsOfRun([&] {
            benchmark::DoNotOptimize(pronouncingDictionaryFromCompressed(*compressed));
        }));
        splitSeconds = std::min(splitSeconds, secondsOfRun([&] {
            benchmark::DoNotOptimize(QString::fromUtf8(text).split(u'\n', Qt::SkipEmptyParts));
        }));
    }
    const double ratio = loadSeconds / splitSeconds;
    std::printf("pronouncing dictionary: %lld words, %.1f MB of text, %.1f MB compressed\n", (long long)words,
                double(text.size()) / (1024 * 1024), double(compressed->size()) / (1024 * 1024));
    std::printf("  load (decompress + parse) %.2f ms\n", loadSeconds * 1e3);
    std::printf("  split into lines          %.2f ms\n", splitSeconds * 1e3);
    std::printf("  load / split = %.2f (target <= %.1f)\n", ratio, dictionaryTargetRatio);
    const bool met = ratio <= dictionaryTargetRatio;
    if (!met)
        std::fprintf(stderr, "pronouncing dictionary: target missed\n");
    return met ? 0 : 1;
}
