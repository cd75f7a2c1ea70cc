// Time from a click on the status item to the tray panel's first painted frame: the first
// opening and a later one, each against a minimal QML window with one Text shown the same way.
// The first opening comes as in the app, whose panel has made its views while the app was idle
// after launching (`TrayPanel::prepare`); a cold opening (the QML engine made and the tray's views
// loaded on the click) is reported beside it. Each measurement runs in a fresh process of its own
// (this program, started with --child), so that no run profits from another's loaded libraries.
// Targets: first opening at most 1.5 × the minimal window; a later opening at most 0.5 × our
// first.
#include "app/menu_bar_fixture.h"
#include "app/tray_panel.h"
#include "bench/bench_child.h"
#include "common/clock.h"
#include "mascot/animated_mark_item.h"
#include "support/platform/simulated_workspace.h"
#include "ui/motion.h"
#include "ui/qml_engine.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QProcess>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>
#include <QtQml/qqmlextensionplugin.h>

#include <cstdio>

Q_IMPORT_QML_PLUGIN(ParlaventPlugin)

namespace {
using bench_child::waitFor;

void pause(int milliseconds)
{
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

// Our tray: click → first frame, the first opening and a later one, in milliseconds. `prepared`:
// the panel made its views while idle, as in the app.
int measureTray(bool prepared)
{
    MenuBarFixture f;
    SimulatedWorkspace workspace;
    TrayPanel panel(f.controller,
                    TrayPanelInputs{.iconFrame = [] { return std::optional(QRect(1500, 0, 24, 24)); }, .workspace = &workspace});
    if (prepared) {
        panel.prepare();
        pause(300);  // the app idles on
    }
    QElapsedTimer timer;
    timer.start();
    f.controller.togglePanel();
    if (!waitFor(&panel, &TrayPanel::shownFrame))
        return 2;
    const double first = double(timer.nsecsElapsed()) / 1e6;
    f.controller.togglePanel();
    pause(400);  // the fade-out ends and the panel is ordered out
    timer.restart();
    f.controller.togglePanel();
    if (!waitFor(&panel, &TrayPanel::shownFrame))
        return 2;
    const double later = double(timer.nsecsElapsed()) / 1e6;
    std::printf("%.3f %.3f\n", first, later);
    return 0;
}

// The baseline: a frameless window with one Text, made from QML and shown the same way.
int measureMinimal()
{
    return bench_child::measureMinimalWindow([] {
        auto window = std::make_unique<QQuickWindow>();
        window->setFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
        window->setGeometry(1204, 30, 320, 400);
        return window;
    });
}
}  // namespace

int main(int argc, char** argv)
{
    if (const auto child = bench_child::childKind(argc, argv)) {
        const QByteArray kind = *child;
        QApplication app(argc, argv);
        QApplication::setQuitOnLastWindowClosed(false);
        motion::setUiClock(&Clock::system());  // the panel's fades run on it
        if (kind == "minimal")
            return measureMinimal();
        registerMascotQmlTypes();  // as the app does at start-up
        return measureTray(kind == "tray");
    }
    QCoreApplication app(argc, argv);
    // Best of several rounds, taking turns, so that a busy spell slows both.
    double first = 1e9;
    double later = 1e9;
    double cold = 1e9;
    double minimal = 1e9;
    for (int round = 0; round < 7; ++round) {
        const auto tray = bench_child::run(QStringLiteral("tray"));
        const auto coldTray = bench_child::run(QStringLiteral("cold"));
        const auto baseline = bench_child::run(QStringLiteral("minimal"));
        if (tray.size() != 2 || coldTray.size() != 2 || baseline.size() != 1) {
            std::fprintf(stderr, "tray open: a measurement failed\n");
            return 2;
        }
        first = std::min(first, tray[0]);
        later = std::min(later, tray[1]);
        cold = std::min(cold, coldTray[0]);
        minimal = std::min(minimal, baseline[0]);
    }
    const double firstRatio = first / minimal;
    const double laterRatio = later / first;
    std::printf("tray open (click to first painted frame, best of 7, %s)\n",
                qEnvironmentVariableIsEmpty("DISPLAY") ? "offscreen" : "X11");
    std::printf("  minimal QML window  %.2f ms\n", minimal);
    std::printf("  first opening       %.2f ms (cold, views made on the click: %.2f ms, %.2f × minimal)\n", first, cold,
                cold / minimal);
    std::printf("  later opening       %.2f ms\n", later);
    std::printf("  (a) first opening / minimal window = %.2f (target <= 1.5)\n", firstRatio);
    std::printf("  (b) later opening / first opening = %.2f (target <= 0.5)\n", laterRatio);
    const bool met = firstRatio <= 1.5 && laterRatio <= 0.5;
    if (!met)
        std::fprintf(stderr, "tray open: target missed\n");
    return met ? 0 : 1;
}
