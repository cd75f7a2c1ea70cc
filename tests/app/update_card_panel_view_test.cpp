// The tray's update card: placed under the status item by the tray's rule, read by a screen
// reader, Update closing it and starting the updater's check with About showing its outcome (no
// update feed, a failure), Escape giving the focus back, and
// another overlay or app closing it.

#include "app/settings_opener.h"
#include "app/tray_panel.h"
#include "app/update_card_panel.h"
#include "support/app/app_fakes.h"
#include "support/platform/simulated_screens.h"
#include "support/platform/simulated_workspace.h"
#include "support/review/review_fakes.h"

#include <QQuickItem>
#include <QTest>

#include <gtest/gtest.h>

namespace {

struct UpdateCardBench {
    UpdateCardBench()
    {
        editor = workspace.launch({.processIdentifier = 40, .bundleIdentifier = u"editor"_qs, .localizedName = u"Editor"_qs, .categories = {}});
        other = workspace.launch({.processIdentifier = 41, .bundleIdentifier = u"other"_qs, .localizedName = u"Other"_qs, .categories = {}});
        workspace.activateWindow(editor);
        QObject::connect(&settings, &SettingsOpener::windowRequested, [this] { ++settingsShown; });
    }

    QString drawnText(const QString& name) const
    {
        QQuickItem* root = card.rootView();
        auto* item = root ? root->findChild<QQuickItem*>(name) : nullptr;
        if (item == nullptr || !item->isVisible() || item->width() <= 0 || item->height() <= 0)
            return {};
        return item->property("text").toString();
    }

    SimulatedWorkspace workspace;
    FakeAppUpdater updater;
    SettingsNavigator navigator;
    SettingsOpener settings{navigator};
    int settingsShown = 0;
    RecordingAnnouncer announcer;
    int layers = 0;
    std::function<void()> layerClose;
    std::optional<QString> message = u"This version is retired."_qs;
    quint64 editor = 0;
    quint64 other = 0;
    SimulatedScreens screens = [] {
        SimulatedScreens one;
        one.attached = {{.name = u"one"_qs, .frame = QRectF(0, 0, 1920, 1080), .visibleFrame = QRectF(0, 32, 1920, 1048)}};
        one.pointer = QPointF(100, 100);
        return one;
    }();
    UpdateCardPanel card{{
        .workspace = workspace,
        .updater = updater,
        .settings = settings,
        .ownProcessId = 7,
        .refusalMessage = [this] { return message; },
        .registerLayer =
            [this](std::function<void()> close) {
                ++layers;
                layerClose = std::move(close);
                return std::function<void()>([this] { --layers; });
            },
        .announcer = &announcer,
        .screens = &screens,
    }};
};

}  // namespace

TEST(UpdateCardPanel, OpensUnderTheStatusItemWithTheMessageAndIsRead)
{
    UpdateCardBench bench;
    const QRect icon(1800, 0, 24, 32);
    bench.card.show(icon);
    ASSERT_TRUE(bench.card.panel());
    ASSERT_TRUE(bench.card.rootView());
    EXPECT_EQ(bench.layers, 1);
    EXPECT_EQ(bench.drawnText(u"updateTitle"_qs), u"Update Parlavent"_qs);
    EXPECT_EQ(bench.drawnText(u"updateMessage"_qs), u"This version is retired."_qs);
    const QSize size = bench.card.panel()->size();
    EXPECT_EQ(size.width(), 440);
    EXPECT_GT(size.height(), 100);
    EXPECT_EQ(bench.card.panel()->position(), trayPanelOrigin(size, icon, trayScreens(bench.screens), {}));
    EXPECT_EQ(bench.card.panel()->position().y(), 32 + 6);
    ASSERT_EQ(bench.announcer.posts.size(), 1u);
    EXPECT_TRUE(bench.announcer.posts[0].text.startsWith(u"Update Parlavent. This version no longer checks"_qs));
    EXPECT_TRUE(bench.announcer.posts[0].wanted());

    // Shown again: one card.
    QPointer<SuggestionsPanel> first = bench.card.panel();
    bench.message.reset();
    bench.card.show(std::nullopt);
    EXPECT_NE(bench.card.panel(), first);
    EXPECT_EQ(bench.layers, 1);
    EXPECT_FALSE(bench.announcer.posts[0].wanted());
    EXPECT_EQ(bench.drawnText(u"updateMessage"_qs), QString());  // no message, no line
    // Without a status item: centred, 80 points below the top.
    EXPECT_EQ(bench.card.panel()->position().y(), 32 + 80);
}

TEST(UpdateCardPanel, UpdateStartsTheCheckAndEscapeGivesTheFocusBack)
{
    UpdateCardBench bench;
    bench.card.show(std::nullopt);
    QMetaObject::invokeMethod(bench.card.rootView(), "update");
    EXPECT_FALSE(bench.card.panel());
    EXPECT_EQ(bench.updater.checks, 1);
    EXPECT_EQ(bench.layers, 0);
    // About shows what the check found: a build without an update feed, or a failed check, says
    // so there instead of the card going silently.
    EXPECT_EQ(bench.navigator.selection(), SettingsTab::about);
    EXPECT_TRUE(QTest::qWaitFor([&] { return bench.settingsShown == 1; }, 1000));

    bench.workspace.activateWindow(bench.other);
    bench.card.show(std::nullopt);
    ASSERT_TRUE(QTest::qWaitFor([&] { return bench.card.panel() && bench.card.panel()->isVisible(); }, 2000));
    ASSERT_TRUE(QTest::qWaitForWindowActive(bench.card.panel()));
    QQuickItem* focused = bench.card.panel()->activeFocusItem();
    ASSERT_NE(focused, nullptr);  // Update has the keyboard
    EXPECT_EQ(focused->objectName(), u"Update"_qs);
    QTest::keyClick(bench.card.panel(), Qt::Key_Escape);
    EXPECT_FALSE(bench.card.panel());
    EXPECT_EQ(bench.updater.checks, 1);
    EXPECT_EQ(bench.workspace.activeWindow(), bench.other);  // given back to the app in front

    // Another overlay closes it without giving the focus back.
    bench.workspace.activateWindow(bench.editor);
    bench.card.show(std::nullopt);
    bench.workspace.active.reset();
    bench.layerClose();
    EXPECT_FALSE(bench.card.panel());
    EXPECT_FALSE(bench.workspace.activeWindow());
}

// By keys alone: Tab and Shift+Tab keep the focus, with its ring, on the card's one control,
// Return presses Update, and Ctrl+W closes the card as Escape does.
TEST(UpdateCardPanel, TabKeepsUpdateFocusedWithTheRingAndCtrlWCloses)
{
    UpdateCardBench bench;
    const auto open = [&] {
        bench.card.show(std::nullopt);
        return QTest::qWaitFor([&] { return bench.card.panel() && bench.card.panel()->isVisible(); }, 2000) &&
               QTest::qWaitForWindowActive(bench.card.panel());
    };
    const auto focusedWithRing = [&]() -> QString {
        QQuickItem* focused = bench.card.panel()->activeFocusItem();
        if (focused == nullptr)
            return {};
        auto* ring = focused->findChild<QQuickItem*>(u"focusRing"_qs, Qt::FindDirectChildrenOnly);
        const bool drawn = ring && ring->isVisible() && ring->width() > focused->width();
        return drawn ? focused->objectName() : u"no ring on "_qs + focused->objectName();
    };
    ASSERT_TRUE(open());
    for (const Qt::Key key : {Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Backtab, Qt::Key_Backtab}) {
        QTest::keyClick(bench.card.panel(), key);
        EXPECT_EQ(focusedWithRing().toStdString(), "Update") << "after key " << key;
    }
    QTest::keyClick(bench.card.panel(), Qt::Key_W, Qt::ControlModifier);
    EXPECT_FALSE(bench.card.panel());
    EXPECT_EQ(bench.updater.checks, 0);

    ASSERT_TRUE(open());
    QTest::keyClick(bench.card.panel(), Qt::Key_Return);
    EXPECT_FALSE(bench.card.panel());
    EXPECT_EQ(bench.updater.checks, 1);
}
