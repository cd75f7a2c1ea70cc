// One frame of the hello page while its headline writes itself in (3.5 s after the entry's start:
// the first line's highlighter drawing, the second line half revealed), against one frame of the
// page at rest, in the same run. Each frame moves the page's clock on and draws the whole window
// offscreen. Exits non-zero when the moving frame takes more than two frames at rest.
#include "bench_ratio.h"
#include "mascot/animated_mark_item.h"
#include "setup/setup_fixture.h"
#include "support/common/manual_clock.h"
#include "ui/motion.h"
#include "ui/view_host.h"

#include <QApplication>
#include <QtQml/qqmlextensionplugin.h>

#include <benchmark/benchmark.h>

#include <cstdio>

Q_IMPORT_QML_PLUGIN(ParlaventPlugin)

namespace {

constexpr double targetRatio = 2.0;

void drawFrames(benchmark::State& state, std::chrono::milliseconds since)
{
    ManualClock clock;
    Clock* previous = motion::setUiClock(&clock);
    clock.advance(std::chrono::seconds(60));
    {
        SetupFixture f;
        SetupModel model(f.services());
        model.hello()->setStartedAt(clock.uptime() - since);
        ViewHost view;
        if (!view.load(QStringLiteral("SetupHelloPage"), {{QStringLiteral("model"), QVariant::fromValue<QObject*>(&model)}})) {
            state.SkipWithError(view.errors().toStdString().c_str());
            motion::setUiClock(previous);
            return;
        }
        view.rootItem()->setSize({720, 480});
        view.settle();
        for (auto _ : state) {
            clock.advance(std::chrono::milliseconds(1));
            view.rootObject()->setProperty("elapsed", model.hello()->elapsed());
            benchmark::DoNotOptimize(view.grab().constBits());
        }
    }
    motion::setUiClock(previous);
}

void restingFrame(benchmark::State& state)
{
    drawFrames(state, std::chrono::seconds(8));
}
BENCHMARK(restingFrame)->Unit(benchmark::kMillisecond);

void writingFrame(benchmark::State& state)
{
    drawFrames(state, std::chrono::milliseconds(3500));
}
BENCHMARK(writingFrame)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    registerMascotQmlTypes();
    const auto best = bench_ratio::runBestOfEach(argc, argv);
    if (!best)
        return 1;
    const double resting = bench_ratio::bestOf(*best, "restingFrame");
    const double writing = bench_ratio::bestOf(*best, "writingFrame");
    if (resting <= 0 || writing <= 0) {
        std::printf("hello page frame: both benchmarks must run to compute the ratio\n");
        return 1;
    }
    const double ratio = writing / resting;
    std::printf("hello page frame, headline writing in / at rest (best of each): %.2f (target at most %.1f)\n", ratio,
                targetRatio);
    return ratio <= targetRatio ? 0 : 1;
}
