#include "platform/linux/atspi_accessibility_switch.h"

#include "common/logging.h"
#include "platform/linux/accessibility_bus.h"

#include <QProcess>

PARLAVENT_LOGGER(lcAccessibilitySwitch, "AccessibilitySwitch")
PARLAVENT_LOGGER(lcAccessibilityPermission, "AccessibilityPermission")

namespace {
const QString probeConnection = QStringLiteral("parlavent-accessibility-probe");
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
    // The check runs every second while the permission is watched; each call is bounded.
    return accessibility_bus::status(m_sessionBus, QStringLiteral("IsEnabled")) && isBusReachable();
}

bool AtSpiAccessibilitySwitch::isBusReachable()
{
    const QString address = accessibility_bus::address(m_sessionBus);
    if (address.isEmpty())
        return false;
    if (address != m_connectedAddress) {
        if (!m_connectedAddress.isEmpty())
            QDBusConnection::disconnectFromBus(probeConnection);
        m_connectedAddress = address;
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
    const QDBusMessage reply = accessibility_bus::setStatus(m_sessionBus, QStringLiteral("IsEnabled"), true);
    if (reply.type() == QDBusMessage::ErrorMessage) {
        qCWarning(lcAccessibilitySwitch) << "requestAccess: the desktop refused:" << reply.errorName();
        return false;
    }
    qCInfo(lcAccessibilitySwitch) << "requestAccess: accessibility turned on";
    return true;
}

bool AtSpiAccessibilitySwitch::openSettings()
{
    return openAccessibilitySettings(
        [](const QString& program, const QStringList& arguments) { return QProcess::startDetached(program, arguments); });
}

bool openAccessibilitySettings(const std::function<bool(const QString& program, const QStringList& arguments)>& start)
{
    qCInfo(lcAccessibilityPermission) << "Opening System Settings' Accessibility pane";
    // The accessibility panel of each desktop's settings (GNOME's as Debian 12 names it).
    const std::pair<const char*, QStringList> panels[] = {
        {"gnome-control-center", {QStringLiteral("universal-access")}},
        {"xfce4-accessibility-settings", {}},
        {"systemsettings", {QStringLiteral("kcm_access")}},
        {"mate-at-properties", {}},
    };
    for (const auto& [program, arguments] : panels) {
        if (start(QString::fromLatin1(program), arguments))
            return true;
    }
    qCCritical(lcAccessibilityPermission) << "Failed to open System Settings' Accessibility pane";
    return false;
}
