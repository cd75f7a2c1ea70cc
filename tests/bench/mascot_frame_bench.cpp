// One frame of the mascot (evaluating every layer at a moment, then drawing) in the high-five
// mood with its confetti in flight, against a still mascot of the same size, in the same run.
// Exits non-zero when the high-five frame takes more than three still frames.

#include "bench_ratio.h"
#include "mascot/mascot_scene.h"

#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

constexpr double targetRatio = 3.0;
constexpr double benchMarkSize = 64;
constexpr double benchPixelRatio = 2;

void drawFrames(benchmark::State& state, const AnimatedMark::Mood& mood, double at)
{
    const double side = benchMarkSize * MascotDefinition::shared().burst.room;
    MascotScene scene(MascotDefinition::shared(), benchMarkSize, 0);
    scene.setViewSize({side, side});
    scene.setBadge(AnimatedMark::Badge::info);
    scene.setMood(mood);
    scene.layout(0, ColorScheme::light);
    QImage frame(int(side * benchPixelRatio), int(side * benchPixelRatio), QImage::Format_ARGB32_Premultiplied);
    frame.setDevicePixelRatio(benchPixelRatio);
    for (auto _ : state) {
        frame.fill(Qt::transparent);
        QPainter painter(&frame);
        scene.draw(painter, at);
        painter.end();
        benchmark::DoNotOptimize(frame.constBits());
    }
}

void stillFrame(benchmark::State& state)
{
    drawFrames(state, AnimatedMark::Mood::hold(AnimatedMark::Pose::rest), 0.5);
}
BENCHMARK(stillFrame)->Unit(benchmark::kMicrosecond);

// Half a second in: the figures move and every piece of confetti is on its way.
void highFiveFrame(benchmark::State& state)
{
    drawFrames(state, AnimatedMark::Mood::of(AnimatedMark::MoodKind::highFive), 0.5);
}
BENCHMARK(highFiveFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv)
{
    const auto best = bench_ratio::runBestOfEach(argc, argv);
    if (!best)
        return 1;
    const double still = bench_ratio::bestOf(*best, "stillFrame");
    const double highFive = bench_ratio::bestOf(*best, "highFiveFrame");
    if (still <= 0 || highFive <= 0) {
        std::printf("mascot frame: both benchmarks must run to compute the ratio\n");
        return 1;
    }
    const double ratio = highFive / still;
    std::printf("mascot frame, high five with confetti / still (best of each): %.2f (target at most %.1f), %zu pieces\n", ratio,
                targetRatio, MascotDefinition::shared().burst.confetti.size());
    return ratio <= targetRatio ? 0 : 1;
}
