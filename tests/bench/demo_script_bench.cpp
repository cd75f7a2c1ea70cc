// Building the longest feature demo's script (the pronounce shortcut with four keys: sixteen parts)
// and working out one frame of it (every track of every part at a moment), against a script of one
// caption, in the same run. Exits non-zero when the long script takes more than three one-part
// scripts.

#include "bench_ratio.h"
#include "demos/demo_scripts.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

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

void longestScript(benchmark::State& state)
{
    const QStringList keys{QStringLiteral("Ctrl"), QStringLiteral("Alt"), QStringLiteral("Shift"), QStringLiteral("P")};
    for (auto _ : state) {
        const DemoScript script = DemoScript::pronounceShortcut(keys);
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
    return bench_ratio::reportRatio(*best, "longestScript", "onePartScript", "demo script", "demo script, longest / one part",
                                    targetRatio);
}
