#pragma once
// Shared by the benchmarks that time a window's first painted frame: each measurement runs in a
// fresh process of its own (the benchmark started again with --child <kind>, printing its
// numbers), and the baseline is a minimal QML window with one Text.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QProcess>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <optional>

namespace bench_child {

// Waits for a signal, at most 10 s; false when it did not come.
template <typename Sender, typename Signal> bool waitFor(Sender* sender, Signal signal)
{
    QEventLoop loop;
    QObject::connect(sender, signal, &loop, &QEventLoop::quit);
    bool timedOut = false;
    QTimer::singleShot(10000, &loop, [&] {
        timedOut = true;
        loop.quit();
    });
    loop.exec();
    return !timedOut;
}

// Waits for a signal, at most 10 s, and gives the timer's reading in milliseconds when it came:
// read in the signal's own handling, so work queued behind the frame (what a view makes once it has
// drawn) is not counted in it. None when it did not come.
template <typename Sender, typename Signal>
std::optional<double> msAtSignal(Sender* sender, Signal signal, const QElapsedTimer& timer)
{
    std::optional<double> at;
    QEventLoop loop;
    QObject::connect(sender, signal, &loop, [&] {
        if (!at)
            at = double(timer.nsecsElapsed()) / 1e6;
        loop.quit();
    });
    QTimer::singleShot(10000, &loop, &QEventLoop::quit);
    loop.exec();
    return at;
}

// The baseline in a child: a window made by `makeWindow` with one Text from QML, shown and
// activated; prints the time to its first frame in milliseconds.
inline int measureMinimalWindow(const std::function<std::unique_ptr<QQuickWindow>()>& makeWindow)
{
    QElapsedTimer timer;
    timer.start();
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData("import QtQuick\nText { text: \"Parlavent\" }\n", QUrl(QStringLiteral("qrc:/bench/Minimal.qml")));
    std::unique_ptr<QQuickItem> text(qobject_cast<QQuickItem*>(component.create()));
    if (!text)
        return 2;
    const std::unique_ptr<QQuickWindow> window = makeWindow();
    text->setParentItem(window->contentItem());
    window->show();
    window->requestActivate();
    const auto swapped = msAtSignal(window.get(), &QQuickWindow::frameSwapped, timer);
    if (!swapped)
        return 2;
    std::printf("%.3f\n", *swapped);
    text.reset();
    return 0;
}

// The kind of measurement when this process is a child (--child <kind>); none in the parent.
// Without a display the windows draw offscreen.
inline std::optional<QByteArray> childKind(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (argc == 3 && QByteArray(argv[1]) == "--child")
        return QByteArray(argv[2]);
    return std::nullopt;
}

// Runs this program with --child `kind` and reads the numbers it printed; none on a failure.
inline QList<double> run(const QString& kind)
{
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--child"), kind});
    if (!child.waitForFinished(60000) || child.exitCode() != 0)
        return {};
    QList<double> values;
    for (const auto& part : QString::fromUtf8(child.readAllStandardOutput()).split(u' ', Qt::SkipEmptyParts))
        values << part.trimmed().toDouble();
    return values;
}

// The best of `rounds` turns of a window's opening (`kind`, one number a child) and of the minimal
// window ("minimal"), taken alternately; none when a child fails.
struct BestOpenings {
    double window = 1e9;
    double minimal = 1e9;
};
inline std::optional<BestOpenings> bestAgainstMinimal(const QString& kind, int rounds)
{
    BestOpenings best;
    for (int round = 0; round < rounds; ++round) {
        const auto opened = run(kind);
        const auto baseline = run(QStringLiteral("minimal"));
        if (opened.size() != 1 || baseline.size() != 1)
            return std::nullopt;
        best.window = std::min(best.window, opened[0]);
        best.minimal = std::min(best.minimal, baseline[0]);
    }
    return best;
}

// What a report of openings against the minimal window names.
struct Report {
    const char* name;  // the benchmark, in failures and the title: "setup open"
    const char* timed;  // from where to where: "show(hello) to first painted frame"
    const char* window;  // the window's line: "Setup window"
    const char* ratio;  // the ratio's line: "Setup"
    double target;
};
// Runs the best of `rounds` openings of `kind` against the minimal window and prints them with
// their ratio. The benchmark's exit status: 0 within the target, 1 missed, 2 a measurement failed.
inline int reportAgainstMinimal(const QString& kind, int rounds, const Report& report)
{
    const auto best = bestAgainstMinimal(kind, rounds);
    if (!best) {
        std::fprintf(stderr, "%s: a measurement failed\n", report.name);
        return 2;
    }
    const double ratio = best->window / best->minimal;
    std::printf("%s (%s, best of %d, %s)\n", report.name, report.timed, rounds,
                qEnvironmentVariableIsEmpty("DISPLAY") ? "offscreen" : "X11");
    std::printf("  minimal QML window  %.2f ms\n", best->minimal);
    std::printf("  %-19s %.2f ms\n", report.window, best->window);
    std::printf("  %s / minimal = %.2f (target <= %g)\n", report.ratio, ratio, report.target);
    if (ratio > report.target)
        std::fprintf(stderr, "%s: target missed\n", report.name);
    return ratio <= report.target ? 0 : 1;
}

}  // namespace bench_child
