// Time from a press of the check shortcut, taken by the Setup window on the check demo, to the
// window's first painted frame with the review card, against a minimal QML window with one Text
// shown from nothing. Each measurement runs in a fresh process of its own (this program, started
// with --child). Target: at most 2 × the minimal window.
#include "bench/bench_child.h"
#include "common/clock.h"
#include "mascot/animated_mark_item.h"
#include "setup/quick_setup_window.h"
#include "setup/setup_fixture.h"
#include "support/setup/real_window_setup_environment.h"
#include "support/platform/simulated_workspace.h"
#include "ui/motion.h"

#include <QApplication>
#include <QQuickItem>
#include <QtQml/qqmlextensionplugin.h>

#include <cstdio>

Q_IMPORT_QML_PLUGIN(ParlaventPlugin)

namespace {

QQuickItem* findItem(QQuickItem* root, const QString& name)
{
    if (!root)
        return nullptr;
    if (root->objectName() == name)
        return root;
    for (QQuickItem* child : root->childItems())
        if (QQuickItem* found = findItem(child, name))
            return found;
    return nullptr;
}

int measureCheckDemo()
{
    SetupFixture f;
    SimulatedWorkspace workspace;
    RealWindowSetupEnvironment environment(f.services(), workspace);
    QuickSetupWindowController controller({.environment = environment, .onboarding = f.onboarding});
    controller.show(SetupStep::demos);
    QQuickWindow* shown = environment.shown;
    SetupModel* setup = environment.shownModel;
    if (!shown || !setup || !bench_child::waitFor(shown, &QQuickWindow::frameSwapped))
        return 2;
    setup->setDemo(SetupDemo::check);
    if (!bench_child::waitFor(shown, &QQuickWindow::frameSwapped))
        return 2;

    QElapsedTimer timer;
    timer.start();
    // Without a window manager the window may never become active; the press is then counted as
    // the controller would count it.
    if (!controller.consumeShortcutPress())
        setup->setShortcutPresses(setup->shortcutPresses() + 1);
    // The page may still draw a frame of its own (the demo's loop runs) before the card's: the
    // clock stops at the first frame that shows the card.
    const auto cardShows = [&] {
        const QQuickItem* card = findItem(shown->contentItem(), QStringLiteral("setupDemoReviewCard"));
        return card && card->isVisible();
    };
    for (int frame = 0; frame < 120; ++frame) {
        if (!bench_child::waitFor(shown, &QQuickWindow::frameSwapped))
            return 2;
        if (cardShows())
            break;
    }
    const double elapsed = double(timer.nsecsElapsed()) / 1e6;
    if (!cardShows())
        return 2;
    std::printf("%.3f\n", elapsed);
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
        if (*child == "check") {
            registerMascotQmlTypes();  // as the app does at start-up
            return measureCheckDemo();
        }
        return measureMinimal();
    }
    QCoreApplication app(argc, argv);
    return bench_child::reportAgainstMinimal(QStringLiteral("check"), 7,
                                             {.name = "check demo",
                                              .timed = "shortcut press to the first frame with the card",
                                              .window = "check demo card",
                                              .ratio = "check demo",
                                              .target = 2});
}
