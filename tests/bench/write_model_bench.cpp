// The Write sidebar's sections with a search over 2,000 drafts against 200, in the same run. Exits
// non-zero when the larger list takes more than 12 times as long.

#include "bench_ratio.h"
#include "write/draft_dates.h"

#include <QCoreApplication>


namespace {

// Ten times the drafts should cost about ten times as much if the work grows linearly, so 12
// leaves a fifth for noise, while quadratic growth would give about 100.
constexpr double targetRatio = 12.0;

std::vector<Draft> draftsOf(int count)
{
    const QDateTime now(QDate(2026, 3, 10), QTime(12, 0), Qt::UTC);
    std::vector<Draft> drafts;
    for (int n = 0; n < count; ++n) {
        // One draft per hour going back from now, newest first: 200 drafts reach back 199 hours,
        // and 2,000 reach back 1,999, about 83 days.
        const QDateTime modified = now.addSecs(-3600 * n);
        drafts.push_back(Draft{.id = QUuid::createUuid(),
                               .text = QStringLiteral("Draft %1\nNotes about the meeting, the café on the corner "
                                                      "and what to bring on Thursday.")
                                           .arg(n),
                               .format = Draft::Format::markdown,
                               .created = modified,
                               .modified = modified,
                               .profileID = std::nullopt,
                               .images = {}});
    }
    return drafts;
}

void sections(benchmark::State& state, int count)
{
    const std::vector<Draft> drafts = draftsOf(count);
    // The same fixed instant as in draftsOf, so the drafts' ages do not depend on the day of the
    // run. Change both together. The list is built before the loop and is not timed.
    const QDateTime now(QDate(2026, 3, 10), QTime(12, 0), Qt::UTC);
    for (auto _ : state)
        benchmark::DoNotOptimize(draft_dates::sections(drafts, QStringLiteral(" cafe "), now, QTimeZone::utc()));
}

void sectionsFewDrafts(benchmark::State& state)
{
    sections(state, 200);
}
void sectionsManyDrafts(benchmark::State& state)
{
    sections(state, 2'000);
}
BENCHMARK(sectionsFewDrafts)->Unit(benchmark::kMicrosecond);
BENCHMARK(sectionsManyDrafts)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const auto best = bench_ratio::runBestOfEach(argc, argv);
    if (!best)
        return 1;
    // The names must equal those of the functions registered with BENCHMARK, the larger list
    // first, as it is the ratio's numerator.
    return bench_ratio::reportRatio(*best, "sectionsManyDrafts", "sectionsFewDrafts", "write model",
                                    "sidebar sections with a search, 2,000 drafts / 200 drafts", targetRatio);
}
