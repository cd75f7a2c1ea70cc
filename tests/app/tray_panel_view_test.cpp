#include "app/menu_bar_fixture.h"
#include "app/tray_panel.h"
#include "support/platform/simulated_screens.h"
#include "support/platform/simulated_workspace.h"
#include "support/ui/view_harness.h"
#include "ui/panel_window.h"
#include "ui/qml_engine.h"

#include <QPointer>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScopeGuard>
#include <QTest>

#include <gtest/gtest.h>

namespace {
// The panel over the menu bar doubles, on one 1920 × 1080 screen with a top panel, with the
// editor window 7 active before the tray opens.
struct TrayPanelFixture {
    MenuBarFixture f;
    SimulatedWorkspace workspace;
    std::optional<QRect> icon = QRect(1500, 0, 24, 24);
    SimulatedScreens screens = [] {
        SimulatedScreens one;
        one.attached = {{.name = "one", .frame = QRectF(0, 0, 1920, 1080), .visibleFrame = QRectF(0, 24, 1920, 1056)}};
        one.pointer = QPointF(100, 100);
        return one;
    }();
    TrayPanel panel{f.controller, TrayPanelInputs{
                                      .iconFrame = [this] { return icon; },
                                      .screens = &screens,
                                      .workspace = &workspace,
                                  }};

    TrayPanelFixture()
    {
        workspace.windowList = {WindowInfo{.id = 7, .processIdentifier = 70, .title = "editor", .frame = QRect(0, 0, 800, 600)}};
        workspace.active = 7;
        f.afterTrayCloses = [this](std::function<void()> command) { panel.runWhenFocusReturned(std::move(command)); };
    }
    // Opens the tray and waits until the panel has the keyboard.
    bool open()
    {
        f.controller.openPanel();
        return panel.window() && QTest::qWaitForWindowActive(panel.window());
    }
    void key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(panel.window(), Qt::Key(key), modifiers);
        QCoreApplication::processEvents();
    }
};
}  // namespace

TEST(TrayPanel, LoadsOnTheFirstOpeningAndSitsUnderTheIcon)
{
    TrayPanelFixture t;
    EXPECT_FALSE(t.panel.isLoaded());  // nothing loads before the tray is first opened
    ASSERT_TRUE(t.open());
    QQuickWindow* window = t.panel.window();
    EXPECT_TRUE(window->flags().testFlag(Qt::FramelessWindowHint));
    EXPECT_TRUE(window->flags().testFlag(Qt::Tool));
    EXPECT_EQ(window->title(), "Parlavent");
    EXPECT_EQ(window->width(), 320);
    EXPECT_EQ(window->geometry().topLeft(), QPoint(1524 - 320, 24 + 6));
    EXPECT_EQ(window->height(), qCeil(t.panel.view()->implicitHeight()));

    // The panel hugs its content: a band appearing makes it taller.
    const int before = window->height();
    t.f.updater.available = true;
    Q_EMIT t.f.updater.changed();
    QTRY_VERIFY(window->height() > before);
    EXPECT_EQ(window->geometry().top(), 30);
}

// After a round of other windows the engine is made anew; the tray's prepared views come back on
// it, and the tray opens with them.
TEST(TrayPanel, ItsPreparedViewsAreMadeAgainWhenTheEngineIsRenewed)
{
    using namespace std::chrono_literals;
    renewSharedQmlEngineWhenIdle(50ms);
    const auto renewalOff = qScopeGuard([] { renewSharedQmlEngineWhenIdle(0ms); });
    TrayPanelFixture t;
    t.panel.prepare();
    ASSERT_NE(t.panel.view(), nullptr);
    QPointer<QQmlEngine> before = &sharedQmlEngine();
    {
        ViewHarness settings;
        ASSERT_TRUE(settings.load("CloseButton"));
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return before.isNull() && t.panel.view(); }, 2000));
    EXPECT_EQ(qmlEngine(t.panel.view()), &sharedQmlEngine());

    ASSERT_TRUE(t.open());
    EXPECT_EQ(t.panel.view()->window(), t.panel.window());
    EXPECT_EQ(t.panel.window()->width(), 320);
    EXPECT_GT(t.panel.window()->height(), 0);
}

TEST(TrayPanel, WithoutAnIconCentredBelowTheTopOfTheScreen)
{
    TrayPanelFixture t;
    t.icon.reset();
    ASSERT_TRUE(t.open());
    EXPECT_EQ(t.panel.window()->geometry().topLeft(), QPoint((1920 - 320) / 2, 24 + 80));
}

TEST(TrayPanel, ArrowsMoveTheFocusAndReturnPressesIt)
{
    TrayPanelFixture t;
    ASSERT_TRUE(t.open());
    t.key(Qt::Key_Down);
    EXPECT_EQ(t.f.model.focused(), TrayTile::settings);
    t.key(Qt::Key_Down);
    t.key(Qt::Key_Right);
    t.key(Qt::Key_Down);
    EXPECT_EQ(t.f.model.focused(), TrayTile::newDraft);  // the last of two keeps to the last of four
    t.key(Qt::Key_Left);
    EXPECT_EQ(t.f.model.focused(), TrayTile::pronounce);
    t.key(Qt::Key_Return);
    EXPECT_FALSE(t.f.controller.isOpen());
    EXPECT_TRUE(t.f.log.contains(QStringLiteral("router.read %1").arg(int(SelectionAction::pronounce) + 1)));
}

TEST(TrayPanel, EscapeClosesAndGivesTheFocusBack)
{
    TrayPanelFixture t;
    ASSERT_TRUE(t.open());
    t.workspace.active = 99;  // the panel's own window, as the desktop sees it
    t.key(Qt::Key_Escape);
    EXPECT_FALSE(t.f.controller.isOpen());
    EXPECT_EQ(t.workspace.active, 7u);
    EXPECT_TRUE(static_cast<PanelWindow*>(t.panel.window())->isLeaving());
    QTRY_VERIFY(!t.panel.window()->isVisible());

    // A later opening shows the same panel again.
    ASSERT_TRUE(t.open());
    EXPECT_TRUE(t.panel.window()->isVisible());
}

TEST(TrayPanel, SelectionTilesReadOnlyOnceTheFocusIsBack)
{
    TrayPanelFixture t;
    ASSERT_TRUE(t.open());
    t.workspace.active = 99;  // the panel's own window, as the desktop sees it
    t.workspace.activatesLater = true;
    t.f.model.setFocused(TrayTile::check);
    t.key(Qt::Key_Return);
    EXPECT_FALSE(t.f.controller.isOpen());
    EXPECT_EQ(t.workspace.requested, 7u);
    t.f.clock.advance(std::chrono::milliseconds(100));
    EXPECT_FALSE(t.f.log.contains("router.checkPress default"));  // the tray is still in front
    t.workspace.active = 7;
    t.f.clock.advance(std::chrono::milliseconds(20));
    EXPECT_TRUE(t.f.log.contains("router.checkPress default"));

    // A window that never comes back holds the command 0.5 s at most.
    ASSERT_TRUE(t.open());
    t.workspace.active = 99;
    t.f.log.clear();
    t.f.model.setFocused(TrayTile::translate);
    t.key(Qt::Key_Return);
    t.f.clock.advance(std::chrono::milliseconds(480));
    EXPECT_TRUE(t.f.log.isEmpty());
    t.f.clock.advance(std::chrono::milliseconds(40));
    EXPECT_TRUE(t.f.log.contains("router.read 1"));
}

TEST(TrayPanel, CommandKeysQuitAndOpenSettings)
{
    TrayPanelFixture t;
    ASSERT_TRUE(t.open());
    t.key(Qt::Key_Comma, Qt::ControlModifier);
    EXPECT_FALSE(t.f.controller.isOpen());
    QTRY_COMPARE(t.f.settingsWindowOpens, 1);

    ASSERT_TRUE(t.open());
    t.key(Qt::Key_Q, Qt::ControlModifier);
    EXPECT_FALSE(t.f.controller.isOpen());
    EXPECT_EQ(t.f.quits, 1);
}

TEST(TrayPanel, LosingTheFocusClosesTheTrayAndLeavesTheFocusWhereItWent)
{
    TrayPanelFixture t;
    ASSERT_TRUE(t.open());
    QWindow elsewhere;
    elsewhere.resize(100, 100);
    elsewhere.show();
    elsewhere.requestActivate();
    QTRY_VERIFY(!t.f.controller.isOpen());
    EXPECT_TRUE(t.panel.lastFocusLoss().has_value());
    EXPECT_TRUE(t.f.layers.isClear(Layers::Kind::tray));
    EXPECT_TRUE(t.f.shortcuts.isEnabled(ShortcutName::readSelection));
}
