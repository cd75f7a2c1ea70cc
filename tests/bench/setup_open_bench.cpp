// Time from SetupWindowController::show(hello) to the Setup window's first painted frame (the QML
// engine and the Setup views load), against a minimal QML window with one Text shown the same
// way. Each measurement runs in a fresh process of its own (this program, started with --child).
// Target: at most 2 × the minimal window.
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
        .makeWindow = [&](SetupModel& model, SetupWindowActions& actions) -> std::unique_ptr<SetupWindowHost> {
            auto window = QuickSetupWindow::make(workspace, model, actions);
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
