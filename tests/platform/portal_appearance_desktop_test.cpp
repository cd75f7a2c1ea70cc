#include "platform/linux/portal_appearance.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {
// A settings portal of our own on the session bus, under a name of its own.
class FakeSettingsPortal final : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Settings")
public:
    explicit FakeSettingsPortal(QDBusConnection bus) : m_bus(std::move(bus)) {}
    uint colorScheme = 1;

public Q_SLOTS:
    QDBusVariant Read(const QString& nameSpace, const QString& key)
    {
        if (nameSpace == "org.freedesktop.appearance" && key == "color-scheme")
            return QDBusVariant(QVariant::fromValue(QDBusVariant(colorScheme)));
        return QDBusVariant(QVariant());
    }

private:
    QDBusConnection m_bus;
};
} // namespace

TEST(PortalAppearanceOnTheBus, FollowsChangesLive)
{
    auto bus = QDBusConnection::connectToBus(QDBusConnection::SessionBus, "fakePortalLive");
    ASSERT_TRUE(bus.isConnected());
    const QString service = "org.tessivan.parlavent.TestPortalLive";
    FakeSettingsPortal portal(bus);
    portal.colorScheme = 2;
    ASSERT_TRUE(bus.registerObject("/org/freedesktop/portal/desktop", &portal, QDBusConnection::ExportAllSlots));
    ASSERT_TRUE(bus.registerService(service));

    PortalAppearance appearance(QDBusConnection::sessionBus(), service);
    ASSERT_TRUE(QTest::qWaitFor([&] { return appearance.colorScheme() == ColorScheme::light; }, 5000));

    auto changed = QDBusMessage::createSignal("/org/freedesktop/portal/desktop", "org.freedesktop.portal.Settings",
                                              "SettingChanged");
    changed << QString("org.freedesktop.appearance") << QString("color-scheme")
            << QVariant::fromValue(QDBusVariant(uint(1)));
    ASSERT_TRUE(bus.send(changed));
    EXPECT_TRUE(QTest::qWaitFor([&] { return appearance.colorScheme() == ColorScheme::dark; }, 5000));

    bus.unregisterService(service);
    bus.unregisterObject("/org/freedesktop/portal/desktop");
    QDBusConnection::disconnectFromBus("fakePortalLive");
}

TEST(PortalAppearanceOnTheBus, ReadsTheSchemeAtStart)
{
    // The portal has a connection of its own, as a separate process would.
    auto bus = QDBusConnection::connectToBus(QDBusConnection::SessionBus, "fakePortal");
    ASSERT_TRUE(bus.isConnected());
    const QString service = "org.tessivan.parlavent.TestPortal";
    FakeSettingsPortal portal(bus);
    ASSERT_TRUE(bus.registerObject("/org/freedesktop/portal/desktop", &portal, QDBusConnection::ExportAllSlots));
    ASSERT_TRUE(bus.registerService(service));

    PortalAppearance appearance(QDBusConnection::sessionBus(), service);
    EXPECT_TRUE(QTest::qWaitFor([&] { return appearance.colorScheme() == ColorScheme::dark; }, 5000));

    bus.unregisterService(service);
    bus.unregisterObject("/org/freedesktop/portal/desktop");
    QDBusConnection::disconnectFromBus("fakePortal");
}

TEST(PortalAppearanceOnTheBus, WithoutAPortalFollowsThePalette)
{
    PortalAppearance appearance(QDBusConnection::sessionBus(), "org.tessivan.parlavent.NoSuchPortal");
    QTest::qWait(100);
    EXPECT_EQ(appearance.colorScheme(), PortalAppearance::schemeFromPaletteLightness());
}

#include "portal_appearance_desktop_test.moc"
