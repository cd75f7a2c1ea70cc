// The review popup on the test desktop over a GTK editor: it opens beside the selection and takes
// the focus; closing it from the view gives the focus and the selection back to the editor; a
// click in the editor keeps it, and a click in another window of this app or another app coming
// forward closes it; a menu the popup opens is its own.
#include "ui/layers.h"
#include "capture/ax_attributes.h"
#include "common/clock.h"
#include "platform/linux/linux_accessibility.h"
#include "platform/linux/x11_workspace.h"
#include "review/suggestions_panel.h"
#include "review/suggestions_window_controller.h"
#include "support/capture/settable_accessibility_source.h"
#include "support/common/log_capture.h"
#include "support/platform/desktop_apps.h"
#include "support/platform/simulated_pasteboard.h"
#include "support/review/review_fakes.h"
#include "support/review/stand_in_root_view.h"
#include "ui/menu_anchor.h"

#include <QCoreApplication>
#include <QMenu>
#include <QProcess>
#include <QQuickItem>
#include <QTest>

#include <gtest/gtest.h>

namespace {

const QString popupNoteText = QStringLiteral("Teh cat sat on the mat.");

class SuggestionsWindowDesktopTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        SKIP_WITHOUT_ACCESSIBILITY_BUS(ax);
        registerStandInRootView();
        ASSERT_TRUE(home.isValid());
        target = TargetApp::mousepad(home, popupNoteText);
        if (!target)
            GTEST_SKIP() << "mousepad is not installed";
        const AXElement app = target->waitForApplication(ax);
        waitForProgram(
            [&] {
                view = findByRole(ax, app, AXRole::textArea);
                return view && axValueText(ax, *view) == popupNoteText;
            },
            QStringLiteral("mousepad to show its text"));
        ASSERT_TRUE(view);
        pid = target->process.processId();
        ASSERT_TRUE(bringEditorForward());
        controller = std::make_unique<SuggestionsWindowController>(SuggestionsWindowInputs{
            .workspace = workspace,
            .clock = Clock::system(),
            .accessibility = access,
            .registerLayer = layers.registration(Layers::Kind::review),
            .defaultProfile = [] { return WritingProfile{}; },
            .modelServices =
                SuggestionsViewModel::Services{
                    .clock = &Clock::system(),
                    .announcer = &announcer,
                    .pasteboard = &pasteboard,
                    .writeFix = {},
                    .reports = {},
                    .preferredLanguages = [] { return QStringList{QStringLiteral("en")}; },
                },
            .ownProcessId = QCoreApplication::applicationPid(),
            .rootModule = QStringLiteral("ParlaventTest"),
            .rootType = QStringLiteral("StandInRootView"),
        });
    }
    void TearDown() override { controller.reset(); }

    std::optional<qint64> frontPid()
    {
        const auto front = workspace.frontmostApplication();
        return front ? std::optional(front->processIdentifier) : std::nullopt;
    }
    bool selectInEditor(AXRange range)
    {
        return ax.setAttribute(*view, AXAttribute::selectedTextRange, range) == AXError::success
            && waitForCondition(
                   [&] { return axRangeValue(ax.copyAttribute(*view, AXAttribute::selectedTextRange).toOptional()) == range; },
                   3000);
    }
    bool bringEditorForward()
    {
        return QTest::qWaitFor(
            [&] {
                workspace.activateApplication(pid);
                QTest::qWait(50);
                return frontPid() == pid;
            },
            10000);
    }
    static void click(QPoint point)
    {
        QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("mousemove"), QString::number(point.x()),
                                                      QString::number(point.y()), QStringLiteral("click"), QStringLiteral("1")});
    }
    static void keys(const QStringList& names)
    {
        QProcess::execute(QStringLiteral("xdotool"), QStringList{QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("50")} + names);
    }
    // Opens the popup at the selection of "Teh" and waits until it has the focus.
    SuggestionsPanel* openOverTheEditor()
    {
        EXPECT_TRUE(selectInEditor({0, 3}));
        const auto bounds = axBoundsOfRange(ax, *view, 0, 3);
        EXPECT_TRUE(bounds);
        controller->showLoading(*view, SuggestionRange{0, 3}, bounds);
        SuggestionsPanel* panel = controller->panel();
        EXPECT_TRUE(panel && QTest::qWaitForWindowActive(panel, 5000));
        if (panel && bounds) {
            // Beside the selection: its left edge at the selection's, below or above it.
            const QRectF anchor = panelPointsFromAccessibility(*bounds, desktopPanelScreens());
            EXPECT_NEAR(panel->x(), anchor.left(), 1.0);
            EXPECT_TRUE(panel->y() >= anchor.bottom() || panel->y() + panel->height() <= anchor.top());
        }
        return panel;
    }

    LinuxAccessibility ax{Clock::system()};
    SettableAccessibilitySource access{&ax, nullptr};
    X11Workspace workspace;
    Layers layers;
    RecordingAnnouncer announcer;
    SimulatedPasteboard pasteboard;
    QTemporaryDir home;
    std::unique_ptr<TargetApp> target;
    std::optional<AXElement> view;
    qint64 pid = 0;
    std::unique_ptr<SuggestionsWindowController> controller;
};

TEST_F(SuggestionsWindowDesktopTest, ClosingGivesTheFocusAndTheSelectionBack)
{
    ASSERT_TRUE(openOverTheEditor());
    EXPECT_TRUE(waitForCondition([&] { return frontPid() == QCoreApplication::applicationPid(); }, appReactionLimit));

    // The selection moved meanwhile; closing from the view puts the review's range back.
    ASSERT_TRUE(selectInEditor({4, 3}));
    QMetaObject::invokeMethod(controller->rootView(), "closeRequested");
    EXPECT_EQ(controller->panel(), nullptr);
    EXPECT_TRUE(waitForCondition([&] { return frontPid() == pid; }, appReactionLimit));
    EXPECT_TRUE(waitForCondition(
        [&] { return axRangeValue(ax.copyAttribute(*view, AXAttribute::selectedTextRange).toOptional()) == AXRange{0, 3}; },
        appReactionLimit));
}

TEST_F(SuggestionsWindowDesktopTest, AClickInTheEditorKeepsThePopupAndOneElsewhereClosesIt)
{
    SuggestionsPanel* panel = openOverTheEditor();
    ASSERT_TRUE(panel);
    LogCapture lines;
    const auto frame = axFrame(ax, *view);
    ASSERT_TRUE(frame);
    // A click in the editor's text, away from the popup.
    QPointF point = frame->bottomRight() - QPointF(20, 20);
    if (panel->geometry().contains(point.toPoint()))
        point = frame->topRight() + QPointF(-20, 20);
    click(point.toPoint());
    ASSERT_TRUE(waitForCondition([&] { return frontPid() == pid && !panel->isActive(); }, appReactionLimit));
    EXPECT_EQ(controller->panel(), panel);
    EXPECT_TRUE(panel->isVisible());
    EXPECT_FALSE(lines.contains(QtInfoMsg, QStringLiteral("Suggestions popup closed: clicked outside")));

    // A click in another window of this app, with the keys in the editor, takes it away.
    QWindow elsewhere;
    elsewhere.setFlags(Qt::Tool | Qt::WindowStaysOnTopHint);
    elsewhere.setGeometry(QRect(int(frame->right()) + 60, int(frame->top()), 120, 120));
    elsewhere.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&elsewhere, 5000));
    click(elsewhere.geometry().center());
    EXPECT_TRUE(waitForCondition([&] { return controller->panel() == nullptr; }, appReactionLimit));
    EXPECT_TRUE(lines.contains(QtInfoMsg, QStringLiteral("Suggestions popup closed: clicked outside")));
    elsewhere.hide();

    // Another app that comes forward takes it away too.
    ASSERT_TRUE(bringEditorForward());
    ASSERT_TRUE(openOverTheEditor());
    QTemporaryDir otherHome;
    const auto other = TargetApp::mousepad(otherHome, QStringLiteral("Elsewhere."));
    ASSERT_TRUE(other);
    EXPECT_TRUE(waitForProgram([&] { return controller->panel() == nullptr; }, QStringLiteral("another mousepad to come forward")));
}

// The profile switch's menu, chosen by the mouse and by the keyboard: the popup stays, with the
// focus, so the next key is the popup's and none reaches the editor; the menu goes with the popup.
TEST_F(SuggestionsWindowDesktopTest, AMenuThePopupOpensIsItsOwn)
{
    SuggestionsPanel* panel = openOverTheEditor();
    ASSERT_TRUE(panel);
    LogCapture lines;
    MenuAnchor anchor;
    anchor.setView(controller->rootView());
    QStringList chosen;
    const auto pop = [&] {
        auto* menu = new QMenu;
        menu->addAction(MenuAnchor::menuItem(QStringLiteral("Academic"), [&] { chosen << QStringLiteral("Academic"); }, menu));
        menu->addAction(MenuAnchor::menuItem(QStringLiteral("Casual"), [&] { chosen << QStringLiteral("Casual"); }, menu));
        anchor.popUpBelow(menu);
        EXPECT_TRUE(menu->isVisible());
        EXPECT_TRUE(QTest::qWaitForWindowExposed(menu, 5000));
        return menu;
    };
    // A close follows the focus as the menu takes it, before any choice.
    const auto stillOpen = [&] {
        return controller->panel() == panel && !lines.contains(QtInfoMsg, QStringLiteral("Suggestions popup closed: clicked outside"));
    };

    QMenu* menu = pop();
    QAction* casual = menu->actions()[1];
    // xdotool counts the screen's pixels.
    click((QPointF(menu->mapToGlobal(menu->actionGeometry(casual).center())) * menu->devicePixelRatioF()).toPoint());
    ASSERT_TRUE(waitForCondition([&] { return chosen.size() == 1; }, 5000));
    EXPECT_TRUE(stillOpen()) << "the mouse's choice closed the popup";
    EXPECT_TRUE(waitForCondition([&] { return panel->isActive(); }, 5000));

    pop();
    keys({QStringLiteral("Down"), QStringLiteral("Return")});
    ASSERT_TRUE(waitForCondition([&] { return chosen.size() == 2; }, 5000));
    EXPECT_TRUE(stillOpen()) << "the keyboard's choice closed the popup";
    EXPECT_TRUE(waitForCondition([&] { return panel->isActive(); }, 5000));
    keys({QStringLiteral("space"), QStringLiteral("x")});

    const QPointer<QMenu> open = pop();
    QMetaObject::invokeMethod(controller->rootView(), "closeRequested");
    EXPECT_EQ(controller->panel(), nullptr);
    EXPECT_TRUE(!open || !open->isVisible()) << "the menu stayed over the editor";
    // Back in the editor, with "Teh" selected again: a letter typed now replaces it, after any key
    // that went there before.
    ASSERT_TRUE(waitForCondition([&] { return frontPid() == pid; }, 5000));
    keys({QStringLiteral("z")});
    EXPECT_TRUE(waitForCondition([&] { return axValueText(ax, *view) == QStringLiteral("z cat sat on the mat."); }, 5000))
        << "a key went into the editor: " << axValueText(ax, *view).value_or(QString()).toStdString();
}

}  // namespace
