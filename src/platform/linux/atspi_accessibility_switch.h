#pragma once
// The desktop's accessibility switch over D-Bus: the accessibility bus (org.a11y.Bus on the
// session bus) says through org.a11y.Status whether assistive technologies are on, and where the
// bus is. Turning it on sets IsEnabled, which the bus launcher keeps in the desktop's setting
// (org.gnome.desktop.interface toolkit-accessibility) where that setting exists.

#include "platform/accessibility_switch.h"

#include <QDBusConnection>

#include <functional>

class AtSpiAccessibilitySwitch final : public AccessibilitySwitch {
    Q_OBJECT
public:
    explicit AtSpiAccessibilitySwitch(QDBusConnection sessionBus = QDBusConnection::sessionBus(), QObject* parent = nullptr);
    ~AtSpiAccessibilitySwitch() override;

    bool isTrusted() override;
    bool requestAccess() override;
    bool openSettings() override;

private:
    bool isBusReachable();

    QDBusConnection m_sessionBus;
    QString m_connectedAddress;
};

// Opens the desktop's accessibility settings (GNOME, Xfce, KDE, MATE), each program started through
// `start`; false when none could be started, which logs "Failed to open System Settings'
// Accessibility pane".
bool openAccessibilitySettings(const std::function<bool(const QString& program, const QStringList& arguments)>& start);
