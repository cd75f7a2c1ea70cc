// Write with one large draft, 10 KB, 1 MB and 5 MB of Markdown: the memory that listing the Drafts
// folder holds at its peak against the draft's text, and the time to open the draft in the editor
// (the editor made with the text and shown), against the same text shown in a plain text edit.
// Targets: the listing's peak at most 3 times the text's size (UTF-16), opening linear in the
// draft (per UTF-16 unit, the 5 MB draft at most twice the 1 MB one), and the 5 MB draft's opening
// at most 3 times the plain text edit's. Exits non-zero when one is missed.

#include "bench_draft_editor.h"
#include "drafts/draft_store.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTextEdit>

#include <malloc.h>

#include <algorithm>
#include <cstdio>

namespace {

constexpr double listTarget = 3.0;
constexpr double openTarget = 2.0;
constexpr double plainTarget = 3.0;

// A figure of /proc/self/status ("VmRSS:", "VmHWM:": the resident peak since the last reset), in bytes.
qint64 statusBytes(const QByteArray& field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(field))
            return line.mid(field.size()).trimmed().split(' ').value(0).toLongLong() * 1024;
    return 0;
}
void resetPeak()
{
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
}

struct Figures {
    double listPeakShare = 0;  // the listing's peak growth / the text's UTF-16 bytes
    double openSeconds = 0;
    double plainSeconds = 0;  // the same text in a plain text edit, shown
};

Figures measure(qsizetype size)
{
    QTemporaryDir dir;
    DraftStore store(dir.path() + QStringLiteral("/Drafts"));
    const QDateTime now(QDate(2026, 6, 1), QTime(9, 0), Qt::UTC);
    Draft draft{.id = QUuid::createUuid(), .text = benchMarkdownDraft(size), .format = Draft::Format::markdown, .created = now,
                .modified = now, .profileID = std::nullopt, .images = {}};
    store.save(draft);
    const qint64 textBytes = draft.text.size() * 2;
    Figures figures;
    {
        // Freed memory of the save above would otherwise serve the listing unseen.
        malloc_trim(0);
        const qint64 before = statusBytes("VmRSS:");
        resetPeak();
        const std::vector<Draft> listed = store.list(now);
        figures.listPeakShare = double(statusBytes("VmHWM:") - before) / double(textBytes);
    }
    double best = 1e9;
    // Best of three for the short draft; the long ones take seconds, enough to measure once.
    for (int round = 0; round < (size < 100'000 ? 3 : 1); ++round) {
        QElapsedTimer timer;
        timer.start();
        BenchDraftEditor editor(draft.text);
        editor.view->show();
        QCoreApplication::processEvents();
        best = std::min(best, double(timer.nsecsElapsed()) / 1e9);
    }
    figures.openSeconds = best;
    best = 1e9;
    for (int round = 0; round < (size < 100'000 ? 3 : 1); ++round) {
        QElapsedTimer timer;
        timer.start();
        QTextEdit plain;
        plain.resize(700, 600);
        plain.setPlainText(draft.text);
        plain.show();
        QCoreApplication::processEvents();
        best = std::min(best, double(timer.nsecsElapsed()) / 1e9);
    }
    figures.plainSeconds = best;
    return figures;
}

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const qsizetype sizes[] = {10'000, 1'000'000, 5'000'000};
    Figures figures[3];
    std::printf("large drafts: listing's resident peak against the text, and opening in the editor\n");
    for (int i = 0; i < 3; ++i) {
        figures[i] = measure(sizes[i]);
        std::printf("  %8lld units: listing peak %.2f × the text, opening %.3f s (%.3f µs per unit), in a plain text edit "
                    "%.3f s\n",
                    (long long)sizes[i], figures[i].listPeakShare, figures[i].openSeconds,
                    figures[i].openSeconds * 1e6 / double(sizes[i]), figures[i].plainSeconds);
    }
    const double listWorst = std::max(figures[1].listPeakShare, figures[2].listPeakShare);
    const double openRatio = (figures[2].openSeconds / double(sizes[2])) / (figures[1].openSeconds / double(sizes[1]));
    std::printf("  listing peak / text (1 MB, 5 MB, worst) = %.2f (target <= %.0f)\n", listWorst, listTarget);
    std::printf("  opening per unit, 5 MB / 1 MB = %.2f (target <= %.0f)\n", openRatio, openTarget);
    const double plainRatio = figures[2].openSeconds / figures[2].plainSeconds;
    std::printf("  opening the 5 MB draft / a plain text edit = %.2f (target <= %.0f)\n", plainRatio, plainTarget);
    int code = 0;
    if (listWorst > listTarget) {
        std::printf("TARGET MISSED: large drafts, listing memory\n");
        code = 1;
    }
    if (openRatio > openTarget) {
        std::printf("TARGET MISSED: large drafts, opening time\n");
        code = 1;
    }
    if (plainRatio > plainTarget) {
        std::printf("TARGET MISSED: large drafts, opening against a plain text edit\n");
        code = 1;
    }
    return code;
}
