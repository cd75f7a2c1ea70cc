// Time from openSettings to the first painted frame of the Settings window at its Account tab,
// against a minimal QML window with one Text shown the same way. Each measurement runs in a fresh
// process of its own (this program, started with --child). Target: at most 2 × the minimal window.
#include "app/settings_opener.h"
#include "bench/bench_child.h"
#include "common/clock.h"
#include "demos/feature_demos.h"
#include "mascot/animated_mark_item.h"
#include "settings/settings_window.h"
#include "support/settings/settings_fixture.h"
#include "ui/motion.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QtQml/qqmlextensionplugin.h>

#include <cstdio>
#include <optional>

Q_IMPORT_QML_PLUGIN(ParlaventPlugin)

namespace {
int measureSettings()
{
    SettingsFixture f;
    SettingsWindow window({.model = f.services(), .workspace = nullptr});
    SettingsOpener opener(f.navigator);
    QElapsedTimer timer;
    std::optional<double> swapped;
    QEventLoop drawn;
    // The opener shows the window in a task of its own, and the first frame can be drawn before a
    // wait begun after that task would start: the frame is watched from the moment it is shown
    // (waiting afterwards timed the second frame, with the work queued behind the first).
    QObject::connect(&opener, &SettingsOpener::windowRequested, [&] {
        window.open();
        if (!window.window()) {
            drawn.quit();
            return;
        }
        QObject::connect(window.window(), &QQuickWindow::frameSwapped, &drawn, [&] {
            if (!swapped)
                swapped = double(timer.nsecsElapsed()) / 1e6;
            drawn.quit();
        });
    });
    QTimer::singleShot(10000, &drawn, &QEventLoop::quit);
    timer.start();
    opener.openSettings(SettingsTab::account);
    if (!swapped)
        drawn.exec();
    if (!swapped)
        return 2;
    std::printf("%.3f\n", *swapped);
    return 0;
}

int measureMinimal()
{
    return bench_child::measureMinimalWindow([] {
        auto window = std::make_unique<QQuickWindow>();
        window->resize(940, 620);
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
        if (*child != "settings")
            return measureMinimal();
        registerMascotQmlTypes();  // as the app does before any view loads
        registerDemoQmlTypes();
        return measureSettings();
    }
    QCoreApplication app(argc, argv);
    return bench_child::reportAgainstMinimal(QStringLiteral("settings"), 9,
                                             {.name = "settings open",
                                              .timed = "openSettings to the Account tab's first painted frame",
                                              .window = "Settings window",
                                              .ratio = "Settings",
                                              .target = 2});
}
