#include "platform/linux/accessibility_bus.h"

#include <QDBusReply>
#include <QDBusVariant>

namespace accessibility_bus {

namespace {
const QString busService = QStringLiteral("org.a11y.Bus");
const QString busPath = QStringLiteral("/org/a11y/bus");
const QString statusInterface = QStringLiteral("org.a11y.Status");
const QString propertiesInterface = QStringLiteral("org.freedesktop.DBus.Properties");
}  // namespace

QString address(const QDBusConnection& sessionBus, int timeoutMs)
{
    const auto call = QDBusMessage::createMethodCall(busService, busPath, busService, QStringLiteral("GetAddress"));
    const QDBusReply<QString> reply = sessionBus.call(call, QDBus::Block, timeoutMs);
    return reply.isValid() ? reply.value() : QString();
}

bool status(const QDBusConnection& sessionBus, const QString& property, int timeoutMs)
{
    auto call = QDBusMessage::createMethodCall(busService, busPath, propertiesInterface, QStringLiteral("Get"));
    call << statusInterface << property;
    const QDBusReply<QDBusVariant> reply = sessionBus.call(call, QDBus::Block, timeoutMs);
    return reply.isValid() && reply.value().variant().toBool();
}

QDBusMessage setStatus(const QDBusConnection& sessionBus, const QString& property, bool on, int timeoutMs)
{
    auto call = QDBusMessage::createMethodCall(busService, busPath, propertiesInterface, QStringLiteral("Set"));
    call << statusInterface << property << QVariant::fromValue(QDBusVariant(on));
    return sessionBus.call(call, QDBus::Block, timeoutMs);
}

}  // namespace accessibility_bus
