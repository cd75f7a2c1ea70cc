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
    uint colorScheme = 1;

public Q_SLOTS:
    QDBusVariant Read(const QString& nameSpace, const QString& key)
    {
        if (nameSpace == "org.freedesktop.appearance" && key == "color-scheme")
            return QDBusVariant(QVariant::fromValue(QDBusVariant(colorScheme)));
        return QDBusVariant(QVariant());
    }

public:
    void change(uint value)
    {
        colorScheme = value;
        auto signal = QDBusMessage::createSignal("/org/freedesktop/portal/desktop", "org.freedesktop.portal.Settings",
                                                 "SettingChanged");
        signal << QString("org.freedesktop.appearance") << QString("color-scheme")
               << QVariant::fromValue(QDBusVariant(value));
        QDBusConnection::sessionBus().send(signal);
    }
};
} // namespace

TEST(PortalAppearanceOnTheBus, ReadsAtStartAndFollowsChanges)
{
    auto bus = QDBusConnection::sessionBus();
    ASSERT_TRUE(bus.isConnected());
    const QString service = "org.tessivan.parlavent.TestPortal";
    FakeSettingsPortal portal;
    ASSERT_TRUE(bus.registerObject("/org/freedesktop/portal/desktop", &portal, QDBusConnection::ExportAllSlots));
    ASSERT_TRUE(bus.registerService(service));

    PortalAppearance appearance(bus, service);
    QSignalSpy changes(&appearance, &Appearance::colorSchemeChanged);
    EXPECT_TRUE(QTest::qWaitFor([&] { return appearance.colorScheme() == ColorScheme::dark; }, 5000));

    portal.change(2);
    EXPECT_TRUE(QTest::qWaitFor([&] { return appearance.colorScheme() == ColorScheme::light; }, 5000));
    EXPECT_GE(changes.size(), 1);

    bus.unregisterService(service);
    bus.unregisterObject("/org/freedesktop/portal/desktop");
}

TEST(PortalAppearanceOnTheBus, WithoutAPortalFollowsThePalette)
{
    PortalAppearance appearance(QDBusConnection::sessionBus(), "org.tessivan.parlavent.NoSuchPortal");
    QTest::qWait(100);
    EXPECT_EQ(appearance.colorScheme(), PortalAppearance::schemeFromPaletteLightness());
}

#include "portal_appearance_desktop_test.moc"
