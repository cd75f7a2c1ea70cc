// Time from the first streamed group of suggestions reaching the review model to the popup's
// first painted frame that shows its card, against a minimal QML window with one Text shown the
// same way (made, shown, first frame). The popup is open in its loading state before the group
// arrives, as on the main road. Each measurement runs in a fresh process of its own (this program
// with --child). The popup's root view is the app's own when the module has it, else a stand-in
// card that appears on the model's first change; the output says which. Target: at most 2×.
#include "bench/bench_child.h"
#include "common/clock.h"
#include "review/suggestions_panel.h"
#include "review/suggestions_window_controller.h"
#include "support/capture/settable_accessibility_source.h"
#include "support/common/manual_clock.h"
#include "support/platform/simulated_desktop.h"
#include "support/platform/simulated_pasteboard.h"
#include "support/platform/simulated_workspace.h"
#include "support/review/review_fakes.h"
#include "ui/motion.h"
#include "ui/qml_engine.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTimer>
#include <QtQml/qqmlextensionplugin.h>

#include <cstdio>

Q_IMPORT_QML_PLUGIN(ParlaventPlugin)

namespace {
// The card shows on the first change of the model after `shownAt` (set just before the group).
const char* const benchStandInCard = R"(import QtQuick
Item {
    required property var model
    property int changes: 0
    property int shownAt: 1000000
    readonly property bool arrived: changes > shownAt
    implicitWidth: 400
    implicitHeight: arrived ? 160 : 60
    Connections { target: model; function onChanged() { changes += 1 } }
    Text { visible: !arrived; text: "Checking" }
    Rectangle { visible: arrived; anchors.fill: parent; radius: 10
        Text { anchors.centerIn: parent; text: "Teh → The" } }
}
)";

using bench_child::waitFor;

bool appRootViewLoads()
{
    QQmlEngine engine;
    setUpQmlEngine(engine);  // the module's plugin, as the app's engine has it
    QQmlComponent component(&engine);
    component.setData("import Parlavent\nSuggestionsRootView {}\n", QUrl(QStringLiteral("qrc:/bench/Probe.qml")));
    return !component.isError();
}

int measurePopup()
{
    const bool ownView = appRootViewLoads();
    QTemporaryDir folder;
    if (!ownView) {
        QFile file(folder.filePath(QStringLiteral("BenchRootView.qml")));
        file.open(QIODevice::WriteOnly);
        file.write(benchStandInCard);
        file.close();
        qmlRegisterType(QUrl::fromLocalFile(file.fileName()), "ParlaventBench", 1, 0, "BenchRootView");
    }
    ManualClock clock;
    SimulatedWorkspace workspace;
    SimulatedDesktop desktop;
    SimulatedPasteboard pasteboard;
    RecordingAnnouncer announcer;
    auto& app = desktop.addApp(501, QStringLiteral("Notes"));
    auto& window = desktop.addWindow(app, QStringLiteral("Notes"), {100, 100, 600, 400});
    auto& field = desktop.addTextArea(window, QStringLiteral("Teh cat sat."), {110, 140, 500, 300});
    SettableAccessibilitySource access{&desktop, nullptr};
    SuggestionsWindowController controller(SuggestionsWindowInputs{
        .workspace = workspace,
        .clock = clock,
        .accessibility = access,
        .registerLayer = [](std::function<void()>) { return std::function<void()>([] {}); },
        .defaultProfile = [] { return WritingProfile{}; },
        .modelServices =
            SuggestionsViewModel::Services{
                .clock = &clock,
                .announcer = &announcer,
                .pasteboard = &pasteboard,
                .writeFix = [](const Suggestion&, const AXElement&,
                               const std::optional<SuggestionRange>&) { return WriteResult::success(); },
                .reports = {},
                .preferredLanguages = [] { return QStringList{QStringLiteral("en")}; },
            },
        .rootModule = ownView ? QStringLiteral("Parlavent") : QStringLiteral("ParlaventBench"),
        .rootType = ownView ? QStringLiteral("SuggestionsRootView") : QStringLiteral("BenchRootView"),
    });
    SuggestionsViewModel* model = controller.showLoading(field.element(), SuggestionRange{0, 12}, QRectF(200, 200, 80, 20));
    if (!model || !waitFor(&controller, &SuggestionsWindowController::shownFrame)) {
        std::fprintf(stderr, "review popup: the loading popup drew no frame\n");
        return 2;
    }
    model->begin(WritingProfile{}, QStringLiteral("Teh cat sat."), false, {}, SuggestionMode::check, false);
    QEventLoop settle;
    QTimer::singleShot(300, &settle, &QEventLoop::quit);  // the fade-in ends
    settle.exec();

    Suggestion fix;
    fix.range = {0, 3};
    fix.original = QStringLiteral("Teh");
    fix.replacement = QStringLiteral("The");
    if (!ownView)
        controller.rootView()->setProperty("shownAt", controller.rootView()->property("changes"));
    QElapsedTimer timer;
    timer.start();
    model->receive({fix});
    if (!controller.panel() || !waitFor(controller.panel(), &QQuickWindow::frameSwapped)) {
        std::fprintf(stderr, "review popup: the card drew no frame\n");
        return 2;
    }
    std::printf("%.3f %d\n", double(timer.nsecsElapsed()) / 1e6, ownView ? 1 : 0);
    return 0;
}

int measureMinimalPanel()
{
    return bench_child::measureMinimalWindow([] {
        auto window = std::make_unique<SuggestionsPanel>();
        window->setContentSize(QSize(360, 60));
        return window;
    });
}
}  // namespace

int main(int argc, char** argv)
{
    if (const auto kind = bench_child::childKind(argc, argv)) {
        QApplication app(argc, argv);
        QApplication::setQuitOnLastWindowClosed(false);
        motion::setUiClock(&Clock::system());
        return *kind == "popup" ? measurePopup() : measureMinimalPanel();
    }
    QCoreApplication app(argc, argv);
    double popup = 1e9;
    double minimal = 1e9;
    bool ownView = false;
    for (int round = 0; round < 7; ++round) {
        const auto ours = bench_child::run(QStringLiteral("popup"));
        const auto baseline = bench_child::run(QStringLiteral("minimal"));
        if (ours.size() != 2 || baseline.size() != 1) {
            std::fprintf(stderr, "review popup: a measurement failed\n");
            return 2;
        }
        popup = std::min(popup, ours[0]);
        ownView = ours[1] > 0;
        minimal = std::min(minimal, baseline[0]);
    }
    const double ratio = popup / minimal;
    std::printf("review popup (first streamed group to the card's first frame, best of 7, %s, %s)\n",
                qEnvironmentVariableIsEmpty("DISPLAY") ? "offscreen" : "X11",
                ownView ? "the app's root view" : "a stand-in card");
    std::printf("  minimal QML window  %.2f ms\n", minimal);
    std::printf("  group to card       %.2f ms\n", popup);
    std::printf("  group to card / minimal window = %.2f (target <= 2)\n", ratio);
    if (ratio > 2)
        std::fprintf(stderr, "review popup: target missed\n");
    return ratio <= 2 ? 0 : 1;
}
