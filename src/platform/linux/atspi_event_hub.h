#pragma once
// The accessibility bus's events, for the port: focus events say which element has the focus
// (per process, and last of all), and once an observer exists, text, selection, destruction and
// bounds events become notifications for the observers that watch them.
//
// Events come through libatspi's D-Bus connection on the default GLib main context (see
// LinuxAccessibility for who runs it).
//
// Events from our own process are noted without a call on them: our accessible objects answer
// only on the main thread, which would wait for them. What the hub keeps of an app goes when its
// name leaves the bus (forget), and a window's extents when the window is destroyed.

#include "platform/accessibility.h"

#include <QDBusConnection>
#include <QHash>
#include <QObject>
#include <QSet>
#include <QRect>
#include <QString>

#include <atspi/atspi.h>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class LinuxObserver;

class AtSpiEventHub : public QObject {
    Q_OBJECT
public:
    // `ownProcessId`: the process whose events are never asked about (ours).
    explicit AtSpiEventHub(qint64 ownProcessId);
    // Observers still alive stop receiving notifications.
    ~AtSpiEventHub() override;

    // Starts listening to focus events; the accessibility bus must have been reached.
    void start();

    // An observer of the process's elements; none when the events cannot be listened to.
    std::unique_ptr<AXObserver> createObserver(qint64 processId, AXObserver::Callback callback);

    // The element that focus events named last; null when none did, or when the last focus gain
    // was in our own process (see ownProcessFocused).
    const AXElement& lastFocused() const { return m_lastFocused; }
    // Whether the last focus gain the events told was in one of our own windows.
    bool ownProcessFocused() const { return m_ownFocused; }
    // The same, within one process.
    AXElement lastFocusedIn(qint64 processId) const { return m_focusedByProcess.value(processId); }
    // Whether that element's last focus event was a loss that no other element of the process
    // followed with a gain: its window lost the keyboard as a whole (to another app, or to a
    // shortcut's keyboard grab while the shortcut is handled), and the element keeps the app's focus.
    bool lostFocusLastIn(qint64 processId) const { return m_lostFocus.contains(processId); }

    // Where the user writes while an element holds the focus (LinuxAccessibility::writingElementOf),
    // asked as the notification is delivered: a focus event names that element, and while it lies
    // inside the focused one, a caret moved into another such element is a focus change to it.
    void onWritingElement(std::function<AXElement(const AXElement&)> writingElementOf)
    {
        m_writingElementOf = std::move(writingElementOf);
    }
    // The app under the bus name left the bus: everything kept of it goes.
    void forget(const QString& bus);
    // Forgets each app as its name leaves the bus the connection is on.
    void forgetOnLeaving(QDBusConnection connection);
    // How many apps and windows the hub keeps something of (for the memory checks).
    int keptCount() const;

    // Notifications wait while held (Accessibility::beginNotificationHold); holds nest.
    void hold();
    void letGo();

Q_SIGNALS:
    // An event says the element's text, selection or caret changed.
    void textTouched(const AXElement& element);
    // The app under the bus name sent an event (its main loop runs).
    void heard(const QString& bus);
    // The app under the bus name left the bus (forgetOnLeaving).
    void left(const QString& bus);

private Q_SLOTS:
    void nameOwnerChanged(const QString& name, const QString& before, const QString& now);

private:
    friend class LinuxObserver;

    static void onAtspiEvent(AtspiEvent* event, void* hub);
    void onEvent(AtspiEvent* event);
    // The process of the app that sent the event, asked of the bus once for each app; none when it
    // cannot be told.
    std::optional<qint64> processOf(AtspiAccessible* source);
    bool anyObserverOf(qint64 pid) const;
    // Notifications reach the observers one a turn of Qt's event loop, never from inside
    // libatspi's dispatch: an observer's reads there would wait on the app while the events that
    // arrive meanwhile queue up behind them, all handled in the one dispatch. A text or selection
    // change already waiting for its element is not queued twice (the observer reads afresh).
    void deliver(const AXElement& element, qint64 pid, const QString& notification);
    void deliverNext();
    struct Pending {
        AXElement element;
        qint64 pid = 0;
        QString notification;
    };
    std::vector<Pending> m_pending;
    int m_holds = 0;
    QObject m_turns;  // the context of the queued deliveries: they end with the hub

    AtspiEventListener* m_listener = nullptr;
    std::function<AXElement(const AXElement&)> m_writingElementOf;
    // Per process, the focused element and where the user writes while it holds the focus.
    struct WritingIn {
        AXElement focused;
        AXElement writing;
    };
    QHash<qint64, WritingIn> m_writingIn;
    // What the observers are told of the notification: the focus where the user writes.
    std::vector<std::pair<AXElement, QString>> toldOf(const AXElement& element, qint64 pid, const QString& notification);
    bool m_observing = false;
    // Leaving the bus lets libatspi hand over the events it still holds: they reach no one.
    bool m_closing = false;
    const qint64 m_ownPid;
    QHash<QString, qint64> m_processOfBus;
    bool m_ownFocused = false;
    AXElement m_lastFocused;
    QHash<qint64, AXElement> m_focusedByProcess;
    QSet<qint64> m_lostFocus;
    QHash<QString, QRect> m_windowExtents;
    std::vector<LinuxObserver*> m_observers;
};
