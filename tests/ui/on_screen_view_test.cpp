#include "ui/qml_engine.h"

#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {
// The skeleton's pulse: the one animation of its bars.
bool pulses(QQuickItem* skeleton)
{
    auto* bars = skeleton->findChild<QObject*>(QStringLiteral("skeletonPulse"))->property("item").value<QObject*>();
    for (QObject* child : bars->findChildren<QObject*>())
        if (child->metaObject()->indexOfProperty("loops") >= 0)
            return child->property("running").toBool();
    ADD_FAILURE() << "the skeleton has no pulse";
    return false;
}
}  // namespace

// An endless animation runs only while its item can be seen: a view made ahead of its window (the
// tray's, at idle), a hidden or minimised window cost no frames and no wake-ups.
TEST(OnScreen, TheSkeletonPulsesOnlyInAWindowThatShows)
{
    QQmlComponent component(&sharedQmlEngine());
    component.setData("import QtQuick\nimport Parlavent\nSkeleton { active: true; Text { text: \"Parlavent Engine\" } }\n",
                      QUrl(QStringLiteral("qrc:/tests/Skeleton.qml")));
    std::unique_ptr<QQuickItem> skeleton(qobject_cast<QQuickItem*>(component.create()));
    ASSERT_TRUE(skeleton) << component.errorString().toStdString();
    EXPECT_TRUE(skeleton->isVisible());
    EXPECT_FALSE(pulses(skeleton.get())) << "in no window";

    QQuickWindow window;
    window.resize(200, 100);
    skeleton->setParentItem(window.contentItem());
    EXPECT_FALSE(pulses(skeleton.get())) << "in a window not shown yet";
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_TRUE(pulses(skeleton.get()));
    window.showMinimized();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !pulses(skeleton.get()); }, 5000)) << "minimised";
    window.showNormal();
    EXPECT_TRUE(QTest::qWaitFor([&] { return pulses(skeleton.get()); }, 5000)) << "shown again";
    window.hide();
    EXPECT_FALSE(pulses(skeleton.get())) << "in a hidden window";
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    skeleton->setParentItem(nullptr);
    EXPECT_FALSE(pulses(skeleton.get())) << "taken out of its window";
}
