// Listing 1,000 drafts (reading, decoding and sorting their files) against only reading the same
// files' bytes, in the same run. Exits non-zero when listing takes more than twice as long.

#include "bench_ratio.h"
#include "drafts/draft_store.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>

namespace {

// Both benchmarks work on one lazily built folder of drafts, so they touch the same files; main
// runs them and turns their best times into the exit code.
constexpr double targetRatio = 2.0;
constexpr int draftCount = 1'000;

// A Drafts folder of `draftCount` drafts of about 2,000 units each.
struct Folder {
    Folder()
    {
        const QDateTime start(QDate(2026, 1, 1), QTime(9, 0), Qt::UTC);
        QString text;
        // Whole 69-unit blocks are added until the length reaches 2,000, so 29 of them give 2,001.
        while (text.size() < 2'000)
            text += QStringLiteral("## Notes\nA line of a draft with **marks** and words, as drafts have.\n");
        // As 37 and 1,000 share no factor, each draft gets its own second, out of order: n = 27
        // gives 999, n = 28 gives 36.
        for (int n = 0; n < draftCount; ++n)
            store.save(Draft{.id = QUuid::createUuid(),
                             .text = text,
                             .format = Draft::Format::markdown,
                             .created = start,
                             .modified = start.addSecs(n * 37 % 1000),
                             .profileID = std::nullopt,
                             .images = {}});
    }
    // Declared before the store, whose path comes from it, and so destroyed after it.
    QTemporaryDir dir;
    DraftStore store{dir.path() + QStringLiteral("/Drafts")};
};

Folder& folder()
{
    static Folder made;
    return made;
}

void listDrafts(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(folder().store.list(QDateTime(QDate(2026, 6, 1), QTime(0, 0), Qt::UTC)).size());
}

void readBytes(benchmark::State& state)
{
    const QString path = folder().store.directory();
    for (auto _ : state) {
        qsizetype total = 0;
        // The folder is listed afresh in each round, so the baseline pays for finding and opening
        // files too.
        for (const QString& name : QDir(path).entryList({QStringLiteral("*.json")}, QDir::Files)) {
            QFile file(path + u'/' + name);
            if (file.open(QIODevice::ReadOnly))
                total += file.readAll().size();
        }
        benchmark::DoNotOptimize(total);
    }
}

BENCHMARK(listDrafts)->Unit(benchmark::kMillisecond);
BENCHMARK(readBytes)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const auto best = bench_ratio::runBestOfEach(argc, argv);
    if (!best)
        return 1;
    // The names are those BENCHMARK takes from the functions; renaming one means changing its
    // string here.
    return bench_ratio::reportRatio(*best, "listDrafts", "readBytes", "draft store",
                                    "draft store list of 1,000 drafts / reading their bytes", targetRatio);
}
