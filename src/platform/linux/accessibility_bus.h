#pragma once
// The accessibility bus's launcher on the session bus (org.a11y.Bus): where the bus is, and the
// org.a11y.Status switches (IsEnabled, ScreenReaderEnabled) that turn assistive technologies on
// for every app of the desktop. Every call blocks for at most its timeout.

#include <QDBusConnection>
#include <QDBusMessage>
#include <QString>

namespace accessibility_bus {

// Calls run on the main thread: never let an unanswered one hang the interface.
inline constexpr int defaultTimeoutMs = 1000;

// The bus's address; empty when the launcher does not answer or knows no bus.
QString address(const QDBusConnection& sessionBus, int timeoutMs = defaultTimeoutMs);
// An org.a11y.Status property ("IsEnabled", "ScreenReaderEnabled"); false when it cannot be read.
bool status(const QDBusConnection& sessionBus, const QString& property, int timeoutMs = defaultTimeoutMs);
// Sets an org.a11y.Status property; the reply is an error message when the desktop refused.
QDBusMessage setStatus(const QDBusConnection& sessionBus, const QString& property, bool on, int timeoutMs = defaultTimeoutMs);

}  // namespace accessibility_bus
