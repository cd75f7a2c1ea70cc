/*
 * Runs PortalAppearance against a fake settings portal on the session bus and checks which source
 * decides the colour scheme: the first read, a later change signal or the palette. The fake sits
 * on a named connection of its own while PortalAppearance uses the shared session connection, so
 * calls and signals really cross the bus. Object and service name are registered before
 * PortalAppearance is built, because its first read needs someone to answer. Both sides live in
 * one thread, so the qWaitFor calls also run the event loop that delivers their messages. In the
 * portal's values 1 is dark and 2 is light.
 */
#include "platform/linux/portal_appearance.h"

#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {
// A settings portal of our own on the session bus, under a name of its own.
class FakeSettingsPortal final : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Settings")
public:
    explicit FakeSettingsPortal(QDBusConnection bus) : m_bus(std::move(bus)) {}
    uint colorScheme = 1;
    bool holdAnswer = false;  // answer a read only on answerHeldRead()

    // A default-constructed message has the type InvalidMessage, so this stays false until Read
    // has stored a call.
    bool hasHeldRead() const { return m_held.type() == QDBusMessage::MethodCallMessage; }
    // The reply is addressed from the stored call, so a read must be held first. It carries
    // colorScheme as it is now, not as it was when the call came in.
    void answerHeldRead() { m_bus.send(m_held.createReply(QVariant::fromValue(value()))); }

public Q_SLOTS:
    QDBusVariant Read(const QString& nameSpace, const QString& key)
    {
        if (nameSpace != "org.freedesktop.appearance" || key != "color-scheme")
            return QDBusVariant(QVariant());
        if (holdAnswer) {
            // With a delayed reply Qt sends nothing for the slot's return value, so the value
            // returned below is dropped for this call. The message is copied because QDBusContext
            // offers it during the call alone.
            setDelayedReply(true);
            m_held = message();
        }
        return value();
    }

private:
    // Read answers with a variant inside a variant around the uint, whereas the change signal
    // below wraps its value once.
    QDBusVariant value() const { return QDBusVariant(QVariant::fromValue(QDBusVariant(colorScheme))); }
    QDBusConnection m_bus;
    QDBusMessage m_held;
};

QDBusMessage colorSchemeChange(uint value)
{
    auto changed =
        QDBusMessage::createSignal("/org/freedesktop/portal/desktop", "org.freedesktop.portal.Settings", "SettingChanged");
    changed << QString("org.freedesktop.appearance") << QString("color-scheme") << QVariant::fromValue(QDBusVariant(value));
    return changed;
}
}  // namespace

TEST(PortalAppearanceOnTheBus, FollowsChangesLive)
{
    // Qt keeps connections by name, and asking for a name in use gives the existing one, so each
    // test picks its own.
    auto bus = QDBusConnection::connectToBus(QDBusConnection::SessionBus, "fakePortalLive");
    ASSERT_TRUE(bus.isConnected());
    const QString service = "org.tessivan.parlavent.TestPortalLive";
    FakeSettingsPortal portal(bus);
    ASSERT_TRUE(bus.registerObject("/org/freedesktop/portal/desktop", &portal, QDBusConnection::ExportAllSlots));
    ASSERT_TRUE(bus.registerService(service));

    // Dark, unlike the palette of the test desktop, so the first wait ends with the portal's answer.
    PortalAppearance appearance(QDBusConnection::sessionBus(), service);
    ASSERT_TRUE(QTest::qWaitFor([&] { return appearance.colorScheme() == ColorScheme::dark; }, 5000));
    // The fake's colorScheme is still 1, so a fresh read would say dark: light can come from
    // nothing but the value in the signal.
    ASSERT_TRUE(bus.send(colorSchemeChange(2)));
    EXPECT_TRUE(QTest::qWaitFor([&] { return appearance.colorScheme() == ColorScheme::light; }, 5000));

    bus.unregisterService(service);
    bus.unregisterObject("/org/freedesktop/portal/desktop");
    QDBusConnection::disconnectFromBus("fakePortalLive");
}

TEST(PortalAppearanceOnTheBus, AChangeOutranksALateAnswerToTheFirstRead)
{
    auto bus = QDBusConnection::connectToBus(QDBusConnection::SessionBus, "fakePortalLate");
    ASSERT_TRUE(bus.isConnected());
    const QString service = "org.tessivan.parlavent.TestPortalLate";
    FakeSettingsPortal portal(bus);
    // The held read will answer light and the signal says dark, so the final scheme shows which of
    // them won.
    portal.colorScheme = 2;
    portal.holdAnswer = true;
    ASSERT_TRUE(bus.registerObject("/org/freedesktop/portal/desktop", &portal, QDBusConnection::ExportAllSlots));
    ASSERT_TRUE(bus.registerService(service));

    PortalAppearance appearance(QDBusConnection::sessionBus(), service);
    // Once the fake holds the call, the change is certain to fall between the read and its answer.
    ASSERT_TRUE(QTest::qWaitFor([&] { return portal.hasHeldRead(); }, 5000));
    ASSERT_TRUE(bus.send(colorSchemeChange(1)));
    ASSERT_TRUE(QTest::qWaitFor([&] { return appearance.colorScheme() == ColorScheme::dark; }, 5000));
    portal.answerHeldRead();  // light, from before the change
    // An ignored answer leaves no trace to wait for, so a fixed time lets it arrive before the
    // scheme is checked again.
    QTest::qWait(200);
    EXPECT_EQ(appearance.colorScheme(), ColorScheme::dark);

    bus.unregisterService(service);
    bus.unregisterObject("/org/freedesktop/portal/desktop");
    QDBusConnection::disconnectFromBus("fakePortalLate");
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

    // The fake's default of 1 is what the read should bring back; no signal is sent here.
    PortalAppearance appearance(QDBusConnection::sessionBus(), service);
    EXPECT_TRUE(QTest::qWaitFor([&] { return appearance.colorScheme() == ColorScheme::dark; }, 5000));

    bus.unregisterService(service);
    bus.unregisterObject("/org/freedesktop/portal/desktop");
    QDBusConnection::disconnectFromBus("fakePortal");
}

TEST(PortalAppearanceOnTheBus, WithoutAPortalFollowsThePalette)
{
    // Nothing here registers this name, so no portal answer can replace the palette's scheme.
    PortalAppearance appearance(QDBusConnection::sessionBus(), "org.tessivan.parlavent.NoSuchPortal");
    QTest::qWait(100);
    EXPECT_EQ(appearance.colorScheme(), PortalAppearance::schemeFromPaletteLightness());
}

#include "portal_appearance_desktop_test.moc"
