#include "support/ui/view_harness.h"
#include "ui/qml_engine.h"

#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <memory>

#include <gtest/gtest.h>

// Every window loads its view in the app's one engine; each view keeps the objects it was given.
TEST(SharedQmlEngine, HostsEveryViewAndKeepsEachViewsPropertiesApart)
{
    ViewHarness first;
    ViewHarness second;
    ASSERT_TRUE(first.load("CloseButton", {{"label", "Close suggestions"}})) << first.errors().toStdString();
    ASSERT_TRUE(second.load("CloseButton", {{"label", "Close translation"}})) << second.errors().toStdString();

    EXPECT_EQ(&sharedQmlEngine(), &sharedQmlEngine());
    EXPECT_EQ(qmlEngine(first.root()), &sharedQmlEngine());
    EXPECT_EQ(qmlEngine(second.root()), &sharedQmlEngine());
    EXPECT_EQ(first.root()->property("label").toString(), "Close suggestions");
    EXPECT_EQ(second.root()->property("label").toString(), "Close translation");
}

// A view that does not compile (a type its module lacks) makes nothing, rather than crashing when
// it is given its properties.
TEST(SharedQmlEngine, AViewThatDoesNotCompileMakesNothing)
{
    QQmlComponent component(&sharedQmlEngine());
    component.setData("import Parlavent\nNoSuchView {}\n", QUrl(QStringLiteral("qrc:/tests/Broken.qml")));
    EXPECT_EQ(createReady(component, {{QStringLiteral("model"), QVariant()}}), nullptr);
    EXPECT_FALSE(component.errorString().isEmpty());
}

namespace {
using namespace std::chrono_literals;

// Renewal on for one test, with a short while.
struct EngineRenewalOn {
    EngineRenewalOn() { renewSharedQmlEngineWhenIdle(50ms); }
    ~EngineRenewalOn() { renewSharedQmlEngineWhenIdle(0ms); }
};

// A view that can be made again, as the tray's: counts how often it was let go and made.
struct RemadeView : QObject {
    QQuickItem* view = nullptr;
    int made = 0;
    int letGo = 0;

    void make()
    {
        QQmlComponent component(&sharedQmlEngine());
        component.setData("import QtQuick\nItem { width: 20; height: 10 }\n", QUrl(QStringLiteral("qrc:/tests/Remade.qml")));
        view = qobject_cast<QQuickItem*>(createReady(component, {}));
        ASSERT_NE(view, nullptr);
        ++made;
        renewWithSharedQmlEngine(
            this, view, [this] { ++letGo, delete std::exchange(view, nullptr); }, [this] { make(); });
    }
    ~RemadeView() override { delete view; }
};
}  // namespace

// The engine is remade once nothing but remade views has lived in it for the while after a
// round of other views: not while another view lives or one opens before the while is out, nor
// while the remade view is in a window. The remade view comes back on the new engine, and a view
// opened after works there.
TEST(SharedQmlEngine, IsRemadeOnlyOnceNothingButRemadeViewsLivesInIt)
{
    EngineRenewalOn renewal;
    RemadeView tray;
    tray.make();
    QPointer<QQmlEngine> first = &sharedQmlEngine();

    auto other = std::make_unique<ViewHarness>();
    ASSERT_TRUE(other->load("CloseButton", {{"label", "Close"}}));
    QTest::qWait(150);
    EXPECT_FALSE(first.isNull()) << "another view lives";

    // One closes, another opens before the while is out.
    other.reset();
    auto next = std::make_unique<ViewHarness>();
    ASSERT_TRUE(next->load("CloseButton", {{"label", "Close"}}));
    QTest::qWait(150);
    EXPECT_FALSE(first.isNull()) << "a view opened while the renewal was pending";

    // The remade view shown in a window holds the engine too.
    QQuickWindow trayWindow;
    tray.view->setParentItem(trayWindow.contentItem());
    next.reset();
    QTest::qWait(150);
    EXPECT_FALSE(first.isNull()) << "the remade view is in a window";
    EXPECT_EQ(tray.letGo, 0);

    tray.view->setParentItem(nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return first.isNull(); }, 2000));
    EXPECT_EQ(tray.letGo, 1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return tray.made == 2; }, 2000));
    ASSERT_NE(tray.view, nullptr);
    EXPECT_EQ(qmlEngine(tray.view), &sharedQmlEngine());

    ViewHarness after;
    ASSERT_TRUE(after.load("CloseButton", {{"label", "Close suggestions"}})) << after.errors().toStdString();
    EXPECT_EQ(qmlEngine(after.root()), &sharedQmlEngine());
    EXPECT_EQ(after.root()->property("label").toString(), "Close suggestions");
    const QImage shown = after.grab();
    ASSERT_GT(shown.width(), 0);
    bool drawn = false;
    for (int y = 0; y < shown.height() && !drawn; ++y)
        for (int x = 0; x < shown.width() && !drawn; ++x)
            drawn = qAlpha(shown.pixel(x, y)) > 0;
    EXPECT_TRUE(drawn) << "the view draws on the new engine";
}
