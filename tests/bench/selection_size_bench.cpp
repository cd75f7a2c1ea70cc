// What a long selection costs against a short one, in a GTK editor (mousepad) holding a note of
// about 11,000 UTF-16 units: the selection reader's context (the shortcut's road, whose bounds
// anchor the popup) and the rewrite pill's lines (what the pill measures with checking as you type
// on), for 500 and for 5,000 selected characters. An editor's time for the bounds of a range grows
// with its length, so both measure only the selection's ends.
// Target: each costs at most 2 times as much for 5,000 characters as for 500 (medians of the rounds).
// Runs inside the headless desktop of scripts/with-desktop.sh (started here when needed).
// Exits non-zero when a target is missed.
#include "bench/bench_desktop.h"
#include "capture/selection_reader.h"
#include "inline/editor_session.h"
#include "inline/paragraph_memory.h"
#include "overlays/inline_overlays.h"
#include "support/inline/desktop_inline_rig.h"
#include "support/platform/desktop_apps.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QTemporaryDir>
#include <QTest>


#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>

namespace {

using BenchClock = std::chrono::steady_clock;

double medianMs(int rounds, const std::function<bool()>& run)
{
    std::vector<double> times;
    for (int round = 0; round < rounds; ++round) {
        const auto start = BenchClock::now();
        if (!run())
            return -1;
        times.push_back(std::chrono::duration<double, std::milli>(BenchClock::now() - start).count());
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

}  // namespace

int main(int argc, char** argv)
{
    bench_desktop::enter(argc, argv);
    QApplication application(argc, argv);
    DesktopInlineRig rig;
    if (!rig.ax.isAvailable()) {
        std::fprintf(stderr, "selection size: no accessibility bus\n");
        return 1;
    }
    QString note;
    for (int i = 0; note.size() < 11000; ++i)
        note += QStringLiteral("Line %1 of a long note that the user selects in one go, word by word.\n").arg(i);
    QTemporaryDir home;
    const auto target = TargetApp::mousepad(home, note);
    if (!target) {
        std::printf("selection size: mousepad is not installed, nothing measured\n");
        return 0;
    }
    const AXElement app = target->waitForApplication(rig.ax);
    std::optional<AXElement> view;
    waitForCondition(
        [&] {
            view = findByRole(rig.ax, app, AXRole::textArea);
            return view && axValueText(rig.ax, *view) == note;
        },
        20000);
    const qint64 pid = target->process.processId();
    const bool inFront = QTest::qWaitFor(
        [&] {
            rig.workspace.activateApplication(pid);
            QTest::qWait(50);
            const auto front = rig.workspace.frontmostApplication();
            return front && front->processIdentifier == pid;
        },
        10000);
    if (!inFront || !view) {
        std::fprintf(stderr, "selection size: the editor is not in front\n");
        return 1;
    }

    SelectionReader reader(rig.ax, rig.workspace, QCoreApplication::applicationPid());
    ParagraphMemory memory;
    EditorSession session(*view, memory, rig.services());
    session.attach(std::nullopt);
    session.geometry().findRoute(session.text(), 0);
    const std::optional<QRectF> visible = session.geometry().visibleFrame();
    if (!visible) {
        std::fprintf(stderr, "selection size: the editor's visible frame is unknown\n");
        return 1;
    }

    constexpr int rounds = 9;
    struct Sizes {
        double reader = 0;
        double pill = 0;
    };
    const auto measure = [&](qint64 length) -> std::optional<Sizes> {
        const AXRange range{40, length};
        if (rig.ax.setAttribute(*view, AXAttribute::selectedTextRange, range) != AXError::success)
            return std::nullopt;
        if (!waitForCondition(
                [&] { return axRangeValue(rig.ax.copyAttribute(*view, AXAttribute::selectedTextRange).toOptional()) == range; },
                5000))
            return std::nullopt;
        QTest::qWait(300);
        Sizes sizes;
        sizes.reader = medianMs(rounds, [&] {
            const SelectionRead read = reader.readContext(false);
            return read.context && read.context->text.size() == length && read.context->selectionBounds;
        });
        // Each round reads the places again (the geometry keeps what it read), and the editor
        // answers them later, through the event loop: a round lasts until they are known.
        sizes.pill = medianMs(rounds, [&] {
            session.geometry().forgetPlaces();
            const QDeadlineTimer deadline(5000);
            while (true) {
                {
                    const AXReadBatch batch(rig.ax);
                    if (InlineOverlays::selectionLines(session.geometry(), range, session.text(), *visible))
                        return true;
                }
                if (deadline.hasExpired())
                    return false;
                QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
            }
        });
        if (sizes.reader < 0 || sizes.pill < 0)
            return std::nullopt;
        return sizes;
    };
    const auto small = measure(500);
    const auto large = measure(5000);
    if (!small || !large) {
        std::fprintf(stderr, "selection size: a selection could not be made or read, or its lines not placed within 5 s\n");
        return 1;
    }
    const double readerRatio = large->reader / small->reader;
    const double pillRatio = large->pill / small->pill;
    std::printf("selection size (median of %d rounds, 5,000 against 500 characters):\n", rounds);
    std::printf("  the reader's context: %.2f against %.2f ms = %.2f (target <= 2)\n", large->reader, small->reader, readerRatio);
    std::printf("  the pill's lines: %.2f against %.2f ms = %.2f (target <= 2)\n", large->pill, small->pill, pillRatio);
    if (readerRatio > 2 || pillRatio > 2) {
        std::fprintf(stderr, "selection size: target missed\n");
        return 1;
    }
    return 0;
}
