#pragma once
// The accessibility bus's events, for the port: focus events say which element has the focus
// (per process, and last of all), and once an observer exists, text, selection, destruction and
// bounds events become notifications for the observers that watch them.
//
// Events come through libatspi's D-Bus connection on the default GLib main context (see
// LinuxAccessibility for who runs it).

#include "platform/accessibility.h"

#include <QHash>
#include <QRect>
#include <QString>

#include <atspi/atspi.h>

#include <memory>
#include <vector>

class LinuxObserver;

class AtSpiEventHub {
public:
    AtSpiEventHub() = default;
    // Observers still alive stop receiving notifications.
    ~AtSpiEventHub();
    AtSpiEventHub(const AtSpiEventHub&) = delete;
    AtSpiEventHub& operator=(const AtSpiEventHub&) = delete;

    // Starts listening to focus events; the accessibility bus must have been reached.
    void start();

    // An observer of the process's elements; none when the events cannot be listened to.
    std::unique_ptr<AXObserver> createObserver(qint64 processId, AXObserver::Callback callback);

    // The element that focus events named last; null when none did.
    const AXElement& lastFocused() const { return m_lastFocused; }
    // The same, within one process.
    AXElement lastFocusedIn(qint64 processId) const { return m_focusedByProcess.value(processId); }

private:
    friend class LinuxObserver;

    static void onAtspiEvent(AtspiEvent* event, void* hub);
    void onEvent(AtspiEvent* event);
    void deliver(const AXElement& element, qint64 pid, const QString& notification);

    AtspiEventListener* m_listener = nullptr;
    bool m_observing = false;
    AXElement m_lastFocused;
    QHash<qint64, AXElement> m_focusedByProcess;
    QHash<QString, QRect> m_windowExtents;
    std::vector<LinuxObserver*> m_observers;
};
