// Time from SetupWindowController::show(hello) to the Setup window's first painted frame (the QML
// engine and the Setup views load), against a minimal QML window with one Text shown the same
// way. Each measurement runs in a fresh process of its own (this program, started with --child).
// Target: at most 3 × the minimal window.
#include "bench/bench_child.h"
#include "common/clock.h"
#include "mascot/animated_mark_item.h"
#include "setup/quick_setup_window.h"
#include "setup/setup_fixture.h"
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
    QQuickWindow* shown = nullptr;
    QuickSetupWindowController controller({
        .isReady = [] { return true; },
        .modelServices = [&f] { return f.services(); },
        .onboarding = &f.onboarding,
        .isTrusted = [] { return false; },
        .makeWindow = [&](SetupModel& model, SetupWindowActions& actions,
                          QuickSetupWindowController::WindowCallbacks callbacks) -> std::unique_ptr<SetupWindowHost> {
            auto window = QuickSetupWindow::make(workspace, model, actions, std::move(callbacks));
            shown = window ? window->quickWindow() : nullptr;
            return window;
        },
        .stopSpeech = {},
        .statusItemFrame = {},
        .fly = {},
    });
    QElapsedTimer timer;
    timer.start();
    controller.show(SetupStep::hello);
    if (!shown || !bench_child::waitFor(shown, &QQuickWindow::frameSwapped))
        return 2;
    std::printf("%.3f\n", double(timer.nsecsElapsed()) / 1e6);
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
    const auto best = bench_child::bestAgainstMinimal(QStringLiteral("setup"), 7);
    if (!best) {
        std::fprintf(stderr, "setup open: a measurement failed\n");
        return 2;
    }
    const double setup = best->window;
    const double minimal = best->minimal;
    const double ratio = setup / minimal;
    std::printf("setup open (show(hello) to first painted frame, best of 7, %s)\n",
                qEnvironmentVariableIsEmpty("DISPLAY") ? "offscreen" : "X11");
    std::printf("  minimal QML window  %.2f ms\n", minimal);
    std::printf("  Setup window        %.2f ms\n", setup);
    std::printf("  Setup / minimal = %.2f (target <= 3)\n", ratio);
    if (ratio > 3)
        std::fprintf(stderr, "setup open: target missed\n");
    return ratio <= 3 ? 0 : 1;
}
