// The Write window itself, drawn offscreen as in the view tests: a keystroke in a short draft,
// until the window is drawn again, with 2,000 drafts listed against 20; and showing Write until
// its first drawing with a draft of 5 MB listed against one of 10 KB (the open draft is the new
// empty one either way); and a Backspace in the middle of an open draft of 5 MB, and of one of
// 33,000 short lines, against 10 KB.
// It also reads, each in a fresh process of its own, the anonymous memory while typing in an open
// draft of 5 MB against one of 10 KB, and after the save that follows the keys, and prints the
// difference against the text's UTF-16 size; and the anonymous memory of Write shown with a draft
// of 5 MB listed, not open, against one of 10 KB.
// Exits non-zero when a ratio is above its target (1.5), the open draft's memory after the save
// above 3 × its text, or the listed 5 MB draft's above 1.2 × the 10 KB one's.

#include "bench_child.h"
#include "bench_ratio.h"
#include "common/clock.h"
#include "demos/feature_demos.h"
#include "mascot/animated_mark_item.h"
#include "support/drafts/drafts_fakes.h"
#include "support/write/write_window_services.h"
#include "ui/motion.h"
#include "write/editor/draft_text_view.h"

#include <QApplication>
#include <QFile>
#include <QtQml/qqmlextensionplugin.h>

#include <array>

Q_IMPORT_QML_PLUGIN(ParlaventPlugin)

namespace {

constexpr double targetRatio = 1.5;
// What the open draft may hold once saved, against its text's UTF-16 size: as much as the listing
// of a long draft may take at its peak.
constexpr double openDraftMemoryTarget = 3;
// A listed draft holds its start: a long one costs Write little more than a short one.
constexpr double listedDraftMemoryTarget = 1.2;

// The lines a long draft is made of.
enum class Lines { ordinary, short_ };

// A store holding `count` short drafts and, when given, one of `longSize` UTF-16 units.
void fill(const DraftStore& store, const QDateTime& now, int count, qsizetype longSize = 0, Lines lines = Lines::ordinary)
{
    for (int n = 0; n < count; ++n)
        store.save(
            newTestDraft(QStringLiteral("Note %1\nA few words about it, as a note has.").arg(n), now.addSecs(-60 * (n + 1))));
    if (longSize == 0)
        return;
    const QString line = lines == Lines::ordinary ? QStringLiteral("A line of the long draft, with a few words on it.\n")
                                                  : QStringLiteral("ok\n");
    QString text = QStringLiteral("A long draft\n");
    while (text.size() < longSize)
        text += line;
    store.save(newTestDraft(text.left(longSize), now.addSecs(-30)));
}

// Drawn as the user sees it: what the key changed is laid out and painted.
void draw(QWidget& window)
{
    QCoreApplication::processEvents();
    benchmark::DoNotOptimize(window.grab());
}

void keystroke(benchmark::State& state, int drafts)
{
    PlainWriteWindow write;
    fill(write.store, write.clock.now(), drafts);
    write.controller.show(std::nullopt);
    WriteWindow& window = *write.controller.window();
    window.resize(1000, 700);
    // A short draft in the middle of the list, open.
    write.controller.model()->select(write.controller.model()->draftList()[std::size_t(drafts / 2)].id);
    draw(window);
    DraftTextView& editor = *window.textView();
    editor.setSelectedRange({editor.text().size(), 0});
    // The first key brings the draft to the top of the list, which scrolls there once; the loop
    // times the typing that follows.
    editor.insertText(QStringLiteral("x"));
    draw(window);
    for (auto _ : state) {
        editor.insertText(QStringLiteral("x"));
        draw(window);
        state.PauseTiming();
        editor.deleteBackward();
        draw(window);
        state.ResumeTiming();
    }
}

void keystrokeFewDrafts(benchmark::State& state)
{
    keystroke(state, 20);
}
void keystrokeManyDrafts(benchmark::State& state)
{
    keystroke(state, 2'000);
}
BENCHMARK(keystrokeFewDrafts)->Unit(benchmark::kMillisecond);
BENCHMARK(keystrokeManyDrafts)->Unit(benchmark::kMillisecond);

// Write shown with 20 short drafts and one of `size` units open, the caret at its middle.
DraftTextView& openAtMiddle(PlainWriteWindow& write, qsizetype size, Lines lines = Lines::ordinary)
{
    fill(write.store, write.clock.now(), 20, size, lines);
    write.controller.show(std::nullopt);
    WriteWindow& window = *write.controller.window();
    window.resize(1000, 700);
    const auto& drafts = write.controller.model()->draftList();
    const auto open = std::max_element(drafts.begin(), drafts.end(),
                                       [](const Draft& one, const Draft& other) { return one.text.size() < other.text.size(); });
    write.controller.model()->select(open->id);
    draw(window);
    DraftTextView& editor = *window.textView();
    editor.setSelectedRange({editor.text().size() / 2, 0});
    return editor;
}

// A Backspace at the middle of the open draft, of 5 MB or 33,000 short lines against 10 KB, until
// the window is drawn again (a draft above the length limit takes no typing, only deletions).
void keyInOpenDraft(benchmark::State& state, qsizetype size, Lines lines = Lines::ordinary)
{
    PlainWriteWindow write;
    DraftTextView& editor = openAtMiddle(write, size, lines);
    WriteWindow& window = *write.controller.window();
    draw(window);
    for (auto _ : state) {
        editor.deleteBackward();
        draw(window);
        state.PauseTiming();
        editor.undo();
        draw(window);
        state.ResumeTiming();
    }
}

void keyInShortOpenDraft(benchmark::State& state)
{
    keyInOpenDraft(state, 10'000);
}
void keyInLongOpenDraft(benchmark::State& state)
{
    keyInOpenDraft(state, 5'000'000);
}
// 99,000 units in lines of three: as many paragraphs as the document takes under the length limit.
void keyInManyLinesOpenDraft(benchmark::State& state)
{
    keyInOpenDraft(state, 99'000, Lines::short_);
}
BENCHMARK(keyInShortOpenDraft)->Unit(benchmark::kMillisecond);
BENCHMARK(keyInLongOpenDraft)->Unit(benchmark::kMillisecond);
BENCHMARK(keyInManyLinesOpenDraft)->Unit(benchmark::kMillisecond);

void showWrite(benchmark::State& state, qsizetype longSize)
{
    QTemporaryDir dir;
    const DraftStore store(dir.path() + QStringLiteral("/Drafts"));
    ManualClock clock;
    fill(store, clock.now(), 20, longSize);
    for (auto _ : state) {
        InMemoryDefaults defaults;
        WriteWindowController controller{plainWriteServices(store, defaults, clock)};
        controller.show(std::nullopt);
        draw(*controller.window());
        state.PauseTiming();
        controller.window()->close();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}

void showWithShortDraft(benchmark::State& state)
{
    showWrite(state, 10'000);
}
void showWithLongDraft(benchmark::State& state)
{
    showWrite(state, 5'000'000);
}
BENCHMARK(showWithShortDraft)->Unit(benchmark::kMillisecond);
BENCHMARK(showWithLongDraft)->Unit(benchmark::kMillisecond);

// The process's anonymous memory (/proc/self/smaps_rollup), in KiB.
qint64 anonymousKiB()
{
    QFile rollup(QStringLiteral("/proc/self/smaps_rollup"));
    if (!rollup.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : rollup.readAll().split('\n'))
        if (line.startsWith("Anonymous:"))
            return line.mid(10).trimmed().split(' ').value(0).toLongLong();
    return 0;
}

// In a child: the anonymous memory while typing in an open draft of `size` units (a few
// Backspaces and undos at its middle, each drawn) and after the save that follows, in KiB.
int measureOpenDraftMemory(qsizetype size)
{
    PlainWriteWindow write;
    DraftTextView& editor = openAtMiddle(write, size);
    WriteWindow& window = *write.controller.window();
    for (int round = 0; round < 10; ++round) {
        editor.deleteBackward();
        draw(window);
        if (round % 3 == 2) {
            editor.undo();
            draw(window);
        }
    }
    const qint64 typing = anonymousKiB();
    // The save a second after the last key.
    write.clock.advance(std::chrono::seconds(1));
    if (write.controller.model()->hasPendingSave())
        return 2;
    draw(window);
    std::printf("%lld %lld\n", static_cast<long long>(typing), static_cast<long long>(anonymousKiB()));
    return 0;
}

// The open 5 MB draft's anonymous memory over the 10 KB one's, just after the keys and after the
// save, best of three each. The exit status: 0 within the target after the save, 1 above it, 2 a
// child failed.
int reportOpenDraftMemory()
{
    std::array<double, 2> shortKiB{1e12, 1e12};
    std::array<double, 2> longKiB{1e12, 1e12};
    for (int round = 0; round < 3; ++round) {
        const auto small = bench_child::run(QStringLiteral("memory-short"));
        const auto large = bench_child::run(QStringLiteral("memory-long"));
        if (small.size() != 2 || large.size() != 2)
            return 2;
        for (std::size_t i = 0; i < 2; ++i) {
            shortKiB[i] = std::min(shortKiB[i], small[qsizetype(i)]);
            longKiB[i] = std::min(longKiB[i], large[qsizetype(i)]);
        }
    }
    const double textMiB = 5'000'000.0 * 2 / (1024 * 1024);
    std::printf("Write window: anonymous memory of an open draft of 5 MB over one of 10 KB (best of 3)\n");
    std::array<double, 2> overText{};
    for (std::size_t i = 0; i < 2; ++i) {
        const double overMiB = (longKiB[i] - shortKiB[i]) / 1024;
        overText[i] = overMiB / textMiB;
        std::printf("  %-22s %.1f against %.1f MiB: %.1f MiB over = %.2f x the text's UTF-16 size\n",
                    i == 0 ? "just after the keys" : "after the save", longKiB[i] / 1024, shortKiB[i] / 1024, overMiB,
                    overText[i]);
    }
    std::printf("  after the save: target at most %.0f x\n", openDraftMemoryTarget);
    return overText[1] <= openDraftMemoryTarget ? 0 : 1;
}

// In a child: the anonymous memory of Write shown with 20 short drafts and one of `size` units
// listed (the open draft is the new empty one), in KiB.
int measureListedDraftMemory(qsizetype size)
{
    PlainWriteWindow write;
    fill(write.store, write.clock.now(), 20, size);
    write.controller.show(std::nullopt);
    write.controller.window()->resize(1000, 700);
    draw(*write.controller.window());
    std::printf("%lld\n", static_cast<long long>(anonymousKiB()));
    return 0;
}

// Write's anonymous memory with the 5 MB draft listed over the 10 KB one's, best of three. The
// exit status: 0 within the target, 1 above it, 2 a child failed.
int reportListedDraftMemory()
{
    double shortKiB = 1e12;
    double longKiB = 1e12;
    for (int round = 0; round < 3; ++round) {
        const auto small = bench_child::run(QStringLiteral("listed-short"));
        const auto large = bench_child::run(QStringLiteral("listed-long"));
        if (small.size() != 1 || large.size() != 1)
            return 2;
        shortKiB = std::min(shortKiB, small[0]);
        longKiB = std::min(longKiB, large[0]);
    }
    const double ratio = longKiB / shortKiB;
    std::printf("Write window: anonymous memory with a draft of 5 MB listed against one of 10 KB (best of 3): "
                "%.1f against %.1f MiB = %.2f (target at most %.1f)\n",
                longKiB / 1024, shortKiB / 1024, ratio, listedDraftMemoryTarget);
    return ratio <= listedDraftMemoryTarget ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    const auto child = bench_child::childKind(argc, argv);
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    motion::setUiClock(&Clock::system());
    registerMascotQmlTypes();
    registerDemoQmlTypes();
    if (child && child->startsWith("listed-"))
        return measureListedDraftMemory(*child == "listed-long" ? 5'000'000 : 10'000);
    if (child)
        return measureOpenDraftMemory(*child == "memory-long" ? 5'000'000 : 10'000);
    const auto best = bench_ratio::runBestOfEach(argc, argv);
    if (!best)
        return 1;
    const int typing = bench_ratio::reportRatio(*best, "keystrokeManyDrafts", "keystrokeFewDrafts", "Write window",
                                                "Write window keystroke, 2,000 drafts / 20 drafts", targetRatio);
    const int showing = bench_ratio::reportRatio(*best, "showWithLongDraft", "showWithShortDraft", "Write window",
                                                 "showing Write, a 5 MB draft listed / a 10 KB one", targetRatio);
    const int typingLong = bench_ratio::reportRatio(*best, "keyInLongOpenDraft", "keyInShortOpenDraft", "Write window",
                                                    "Write window Backspace in the open draft, 5 MB / 10 KB", targetRatio);
    const int typingLines = bench_ratio::reportRatio(*best, "keyInManyLinesOpenDraft", "keyInShortOpenDraft", "Write window",
                                                     "Write window Backspace in the open draft, 33,000 lines / 10 KB", targetRatio);
    const int memory = reportOpenDraftMemory();
    const int listed = reportListedDraftMemory();
    return typing | showing | typingLong | typingLines | memory | listed;
}
