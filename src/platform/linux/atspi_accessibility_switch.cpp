#include "platform/linux/atspi_accessibility_switch.h"

#include "common/logging.h"

#include <QDBusMessage>
#include <QDBusReply>
#include <QDBusVariant>

PARLAVENT_LOGGER(lcAccessibilitySwitch, "AccessibilitySwitch")

namespace {
const QString busService = QStringLiteral("org.a11y.Bus");
const QString busPath = QStringLiteral("/org/a11y/bus");
const QString statusInterface = QStringLiteral("org.a11y.Status");
const QString properties = QStringLiteral("org.freedesktop.DBus.Properties");
const QString probeConnection = QStringLiteral("parlavent-accessibility-probe");
// The check runs every second while the permission is watched: never let it hang the interface.
constexpr int callTimeoutMs = 1000;
}

AtSpiAccessibilitySwitch::AtSpiAccessibilitySwitch(QDBusConnection sessionBus, QObject* parent)
    : AccessibilitySwitch(parent), m_sessionBus(std::move(sessionBus))
{
}

AtSpiAccessibilitySwitch::~AtSpiAccessibilitySwitch()
{
    if (!m_connectedAddress.isEmpty())
        QDBusConnection::disconnectFromBus(probeConnection);
}

bool AtSpiAccessibilitySwitch::isTrusted()
{
    auto get = QDBusMessage::createMethodCall(busService, busPath, properties, QStringLiteral("Get"));
    get << statusInterface << QStringLiteral("IsEnabled");
    const QDBusReply<QDBusVariant> enabled = m_sessionBus.call(get, QDBus::Block, callTimeoutMs);
    if (!enabled.isValid() || !enabled.value().variant().toBool())
        return false;
    return isBusReachable();
}

bool AtSpiAccessibilitySwitch::isBusReachable()
{
    const auto getAddress = QDBusMessage::createMethodCall(busService, busPath, busService, QStringLiteral("GetAddress"));
    const QDBusReply<QString> address = m_sessionBus.call(getAddress, QDBus::Block, callTimeoutMs);
    if (!address.isValid() || address.value().isEmpty())
        return false;
    if (address.value() != m_connectedAddress) {
        if (!m_connectedAddress.isEmpty())
            QDBusConnection::disconnectFromBus(probeConnection);
        m_connectedAddress = address.value();
        QDBusConnection::connectToBus(m_connectedAddress, probeConnection);
    }
    const QDBusConnection bus(probeConnection);
    if (!bus.isConnected()) {
        // Try again from scratch next time: the bus may have restarted at the same address.
        QDBusConnection::disconnectFromBus(probeConnection);
        m_connectedAddress.clear();
        return false;
    }
    return true;
}

bool AtSpiAccessibilitySwitch::requestAccess()
{
    auto set = QDBusMessage::createMethodCall(busService, busPath, properties, QStringLiteral("Set"));
    set << statusInterface << QStringLiteral("IsEnabled") << QVariant::fromValue(QDBusVariant(true));
    const QDBusMessage reply = m_sessionBus.call(set, QDBus::Block, callTimeoutMs);
    if (reply.type() == QDBusMessage::ErrorMessage) {
        qCWarning(lcAccessibilitySwitch) << "requestAccess: the desktop refused:" << reply.errorName();
        return false;
    }
    qCInfo(lcAccessibilitySwitch) << "requestAccess: accessibility turned on";
    return true;
}
