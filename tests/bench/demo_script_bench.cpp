// Building the longest feature demo's script (the pronounce shortcut with four keys: sixteen parts)
// and working out one frame of it (every track of every part at a moment), against a script of one
// caption, in the same run. The longest script does sixteen parts' work, so the two compare per
// part: exits non-zero when a part of the long script takes more than three one-part scripts.

#include "bench_ratio.h"
#include "demos/demo_scripts.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

constexpr double targetRatio = 3.0;

double frame(const DemoScript& script, double at)
{
    double sum = 0;
    for (const DemoScript::Part& part : script.parts)
        for (const demo::Track& track : part.tracks)
            sum += demo::trackValue(track, at, script.loop);
    return sum;
}

void onePartScript(benchmark::State& state)
{
    for (auto _ : state) {
        DemoScript script{
            QSizeF(520, 150), 10, {DemoScript::caption(QStringLiteral("Tab takes a word."), 100, 5, 6.5)}, QString()};
        benchmark::DoNotOptimize(frame(script, 5.5));
    }
}
BENCHMARK(onePartScript)->Unit(benchmark::kMicrosecond);

const QStringList longestKeys{QStringLiteral("Ctrl"), QStringLiteral("Alt"), QStringLiteral("Shift"), QStringLiteral("P")};

void longestScript(benchmark::State& state)
{
    for (auto _ : state) {
        const DemoScript script = DemoScript::pronounceShortcut(longestKeys);
        benchmark::DoNotOptimize(frame(script, 5.5));
    }
}
BENCHMARK(longestScript)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);  // text is measured with the system font
    const auto best = bench_ratio::runBestOfEach(argc, argv);
    if (!best)
        return 1;
    const double longest = bench_ratio::bestOf(*best, "longestScript");
    const double onePart = bench_ratio::bestOf(*best, "onePartScript");
    if (longest <= 0 || onePart <= 0) {
        std::printf("demo script: both benchmarks must run to compute the ratio\n");
        return 1;
    }
    const auto parts = DemoScript::pronounceShortcut(longestKeys).parts.size();
    const double ratio = longest / double(parts) / onePart;
    std::printf("demo script, longest per part (%lld parts) / one part (best of each): %.2f (target at most %.1f)\n",
                static_cast<long long>(parts), ratio, targetRatio);
    return ratio <= targetRatio ? 0 : 1;
}
