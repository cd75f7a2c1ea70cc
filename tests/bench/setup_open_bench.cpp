// Time from SetupWindowController::show(hello) to the Setup window's first painted frame (the QML
// engine and the Setup views load), against a minimal QML window with one Text shown the same
// way. Each measurement runs in a fresh process of its own (this program, started with --child).
// Target: at most 2 × the minimal window.
#include "bench/bench_child.h"
#include "common/clock.h"
#include "mascot/animated_mark_item.h"
#include "setup/quick_setup_window.h"
#include "setup/setup_fixture.h"
#include "support/setup/real_window_setup_environment.h"
#include "support/platform/simulated_workspace.h"
#include "ui/motion.h"

#include <QApplication>
#include <QtQml/qqmlextensionplugin.h>

#include <cstdio>

Q_IMPORT_QML_PLUGIN(ParlaventPlugin)

namespace {

int measureSetup()
{
    SetupFixture f;
    SimulatedWorkspace workspace;
    RealWindowSetupEnvironment environment(f.services(), workspace);
    QuickSetupWindowController controller({.environment = environment, .onboarding = f.onboarding});
    QElapsedTimer timer;
    timer.start();
    controller.show(SetupStep::hello);
    QQuickWindow* shown = environment.shown;
    const auto swapped = shown ? bench_child::msAtSignal(shown, &QQuickWindow::frameSwapped, timer) : std::nullopt;
    if (!swapped)
        return 2;
    std::printf("%.3f\n", *swapped);
    return 0;
}

int measureMinimal()
{
    return bench_child::measureMinimalWindow([] {
        auto window = std::make_unique<QQuickWindow>();
        window->resize(QuickSetupWindow::size);
        return window;
    });
}

}  // namespace

int main(int argc, char** argv)
{
    if (const auto child = bench_child::childKind(argc, argv)) {
        QApplication app(argc, argv);
        QApplication::setQuitOnLastWindowClosed(false);
        motion::setUiClock(&Clock::system());
        if (*child == "setup") {
            registerMascotQmlTypes();  // as the app does at start-up
            return measureSetup();
        }
        return measureMinimal();
    }
    QCoreApplication app(argc, argv);
    return bench_child::reportAgainstMinimal(QStringLiteral("setup"), 9,
                                             {.name = "setup open",
                                              .timed = "show(hello) to first painted frame",
                                              .window = "Setup window",
                                              .ratio = "Setup",
                                              .target = 2});
}
