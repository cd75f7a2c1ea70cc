// The accessibility bus's events as the port's hub takes them, from two Qt apps: one of them
// stands for our own process, whose objects answer only on the main thread that would wait for
// them.
#include "platform/linux/accessibility_bus.h"
#include "platform/linux/atspi_event_hub.h"
#include "platform/linux/atspi_objects.h"
#include "platform/linux/linux_accessibility.h"
#include "support/platform/desktop_apps.h"

#include <QDBusConnection>

#include <gtest/gtest.h>

namespace {

class AtSpiEventHubDesktopTest : public ::testing::Test {
protected:
    void SetUp() override { SKIP_WITHOUT_ACCESSIBILITY_BUS(ax); }

    std::unique_ptr<TargetApp> start()
    {
        auto app = std::make_unique<TargetApp>(
            qEnvironmentVariable("PARLAVENT_TEXT_APP"),
            QStringList{QStringLiteral("--line"), QStringLiteral("one line"), QStringLiteral("--area"), QStringLiteral("text")},
            QStringList{QStringLiteral("QT_ACCESSIBILITY=1"), QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1")});
        EXPECT_TRUE(app->process.waitForStarted(5000));
        app->waitForApplication(ax);
        EXPECT_TRUE(waitForCondition([&] { return app->lines.contains(QStringLiteral("ready")); }));
        return app;
    }

    LinuxAccessibility ax{Clock::system()};  // brings libatspi up
};

// Focus moves in our own process are noted without one call on their elements, even with an
// observer of the process: no question of where the user writes, no element kept, no notification.
// Another app's moves are asked and told; what the hub keeps of that app goes when it quits.
TEST_F(AtSpiEventHubDesktopTest, AsksNothingOfOurOwnProcessAndForgetsAnAppThatQuits)
{
    ASSERT_FALSE(qEnvironmentVariable("PARLAVENT_TEXT_APP").isEmpty());
    auto own = start();
    auto other = start();
    AtSpiEventHub hub(own->process.processId());
    QStringList asked;
    hub.onWritingElement([&](const AXElement& element) {
        asked << element.identity();
        return element;
    });
    hub.start();
    hub.forgetOnLeaving(QDBusConnection::connectToBus(accessibility_bus::address(QDBusConnection::sessionBus(), 2000),
                                                      QStringLiteral("hub-test-names")));
    QStringList toldOwn;
    QStringList toldOther;
    auto ownObserver = hub.createObserver(own->process.processId(),
                                          [&](const AXElement& element, const QString&) { toldOwn << element.identity(); });
    auto otherObserver = hub.createObserver(other->process.processId(),
                                            [&](const AXElement& element, const QString&) { toldOther << element.identity(); });
    ASSERT_NE(ownObserver, nullptr);
    const AXElement ownApp = ax.applicationElement(own->process.processId());
    const AXElement otherApp = ax.applicationElement(other->process.processId());
    for (const QString& notification : {AXNotification::focusedUIElementChanged, AXNotification::valueChanged}) {
        ASSERT_EQ(ownObserver->addNotification(ownApp, notification), AXError::success);
        ASSERT_EQ(otherObserver->addNotification(otherApp, notification), AXError::success);
    }

    other->process.write("focus line\n");
    ASSERT_TRUE(waitForCondition([&] { return !toldOther.isEmpty(); }));
    EXPECT_FALSE(asked.isEmpty());
    EXPECT_FALSE(hub.lastFocusedIn(other->process.processId()).isNull());

    asked.clear();
    own->process.write("activate\n");
    ASSERT_TRUE(waitForCondition([&] { return hub.ownProcessFocused() || !toldOwn.isEmpty(); }));
    own->process.write("append area more\n");
    ASSERT_TRUE(waitForCondition([&] { return own->reported(QStringLiteral("area")) == u"textmore"_qs; }));
    // The other app's text change comes after our own events: by then those were all handled.
    const auto toldBefore = toldOther.size();
    other->process.write("append area more\n");
    ASSERT_TRUE(waitForCondition([&] { return toldOther.size() > toldBefore; }));
    EXPECT_TRUE(toldOwn.isEmpty());
    for (const QString& identity : asked)
        EXPECT_FALSE(identity.startsWith(atspi_objects::busOf(ownApp) + u':')) << identity.toStdString();
    EXPECT_TRUE(hub.lastFocusedIn(own->process.processId()).isNull()) << "nothing kept of our own process";

    const qint64 otherPid = other->process.processId();
    const int keptWithOther = hub.keptCount();
    other.reset();
    EXPECT_TRUE(waitForCondition([&] { return hub.lastFocusedIn(otherPid).isNull(); }));
    EXPECT_LT(hub.keptCount(), keptWithOther - 1);
}

}  // namespace
