/*
 * Turns accessibility bus events into queued notifications and records where the focus is.
 * libatspi calls onAtspiEvent, onEvent updates the focus and extents records, and deliver appends
 * to m_pending, which deliverNext empties one entry at a time from zero-length timers. At delivery
 * toldOf may swap or add a focus change, and each observer of that process gets what it watches.
 * start must run before createObserver, which otherwise returns null. Observers and hub hold plain
 * pointers to each other, and each side's destructor clears the other's.
 */
#include "platform/linux/atspi_event_hub.h"

#include "platform/linux/atspi_objects.h"

#include <QSet>
#include <QTimer>

using namespace atspi_objects;

// Keeps its watches only in its own sets: adding or removing one makes no registration on the bus,
// since the hub listens for everything and asks watches() at delivery.
class LinuxObserver final : public AXObserver {
public:
    LinuxObserver(AtSpiEventHub& hub, qint64 pid, Callback callback) : m_hub(&hub), m_pid(pid), m_callback(std::move(callback))
    {
        hub.m_observers.push_back(this);
    }
    ~LinuxObserver() override
    {
        // The pointer is null when the hub was destroyed first; otherwise the hub must lose its
        // plain pointer here, before this memory goes.
        if (m_hub != nullptr)
            std::erase(m_hub->m_observers, this);
    }
    AXError addNotification(const AXElement& element, const QString& notification) override
    {
        if (element.isNull() || nativeOf(element) == nullptr)
            return AXError::invalidUIElement;
        // These are the six kinds onEvent can pass to deliver. A watch on another kind would be
        // accepted and then stay silent, so it is refused.
        static const QSet<QString> known{
            AXNotification::focusedUIElementChanged, AXNotification::uiElementDestroyed, AXNotification::valueChanged,
            AXNotification::selectedTextChanged,     AXNotification::windowMoved,        AXNotification::windowResized};
        if (!known.contains(notification))
            return AXError::notificationUnsupported;
        // Watches are keyed by identity string, so another AXElement with the same identity finds
        // the same watch.
        const auto key = std::pair(element.identity(), notification);
        if (m_watched.contains(key))
            return AXError::notificationAlreadyRegistered;
        m_watched.insert(key);
        // Registered on an application element, it covers every element of the app.
        if (atspi_accessible_get_role(nativeOf(element), nullptr) == ATSPI_ROLE_APPLICATION)
            m_appWide.insert(std::pair(busOf(element), notification), element.identity());
        return AXError::success;
    }
    AXError removeNotification(const AXElement& element, const QString& notification) override
    {
        if (!m_watched.remove(std::pair(element.identity(), notification)))
            return AXError::notificationNotRegistered;
        // Only the application element's own removal ends the app-wide watch.
        const auto appWide = std::pair(busOf(element), notification);
        // Several elements of one app share this key, so the stored identity decides: removing a
        // watch on a text field leaves the application element's watch in force.
        if (m_appWide.value(appWide) == element.identity())
            m_appWide.remove(appWide);
        return AXError::success;
    }

    bool watches(const AXElement& element, const QString& notification) const
    {
        return m_watched.contains(std::pair(element.identity(), notification))
            || m_appWide.contains(std::pair(busOf(element), notification));
    }

    // Set to null by the hub's destructor, which may run before this observer's.
    AtSpiEventHub* m_hub;
    qint64 m_pid;
    Callback m_callback;
    QSet<std::pair<QString, QString>> m_watched;
    QHash<std::pair<QString, QString>, QString> m_appWide;  // (bus name, notification) → the app element
};

namespace {

constexpr const char* focusEvent = "object:state-changed:focused";
// Listened to once the first observer is made.
constexpr const char* observedEvents[] = {
    "object:text-changed",          "object:text-selection-changed",  "object:text-caret-moved",
    "object:state-changed:defunct", "object:children-changed:remove", "object:bounds-changed"};

}  // namespace

AtSpiEventHub::AtSpiEventHub(qint64 ownProcessId) : m_ownPid(ownProcessId) {}

AtSpiEventHub::~AtSpiEventHub()
{
    // Set before the listeners are taken down, so that onEvent and deliverNext return early if
    // they are entered from here on.
    m_closing = true;
    for (auto* observer : m_observers)
        observer->m_hub = nullptr;
    // Null when start was never called. The listener carries this hub as its user data, so the
    // registrations must end before the hub's memory does.
    if (m_listener != nullptr) {
        atspi_event_listener_deregister(m_listener, focusEvent, nullptr);
        for (const char* type : observedEvents)
            atspi_event_listener_deregister(m_listener, type, nullptr);
        g_object_unref(m_listener);
    }
}

void AtSpiEventHub::start()
{
    m_listener = atspi_event_listener_new(onAtspiEvent, this, nullptr);
    GError* error = nullptr;
    atspi_event_listener_register(m_listener, focusEvent, &error);
    // A failed registration is not reported to the caller: the listener still exists, and
    // createObserver tests only that.
    takeError(error);
}

// The first observer widens the listening from focus events to the observed ones, which then stay
// registered until the hub's destructor, even when no observer is left.
std::unique_ptr<AXObserver> AtSpiEventHub::createObserver(qint64 processId, AXObserver::Callback callback)
{
    if (m_listener == nullptr)
        return nullptr;
    if (!m_observing) {
        for (const char* type : observedEvents) {
            GError* error = nullptr;
            atspi_event_listener_register(m_listener, type, &error);
            if (takeError(error) != AXError::success)
                return nullptr;
        }
        // Reached only when every type in the list was registered, so an observer is never handed
        // out on a partial set.
        m_observing = true;
    }
    return std::make_unique<LinuxObserver>(*this, processId, std::move(callback));
}

void AtSpiEventHub::onAtspiEvent(AtspiEvent* event, void* hub)
{
    static_cast<AtSpiEventHub*>(hub)->onEvent(event);
    // libatspi hands the event over to the callback, which has to free it. Whatever onEvent keeps
    // of it therefore needs its own reference or copy.
    g_boxed_free(ATSPI_TYPE_EVENT, event);
}

void AtSpiEventHub::deliver(const AXElement& element, qint64 pid, const QString& notification)
{
    // Only a followed app's events wait for their turn: an unfollowed one's would be dropped then.
    if (!anyObserverOf(pid))
        return;
    // Ten text changes in one element before its turn become one valueChanged. Focus, destruction,
    // move and resize entries are not merged, so each of them is delivered in the order it came.
    const bool merges = notification == AXNotification::valueChanged || notification == AXNotification::selectedTextChanged;
    if (merges && std::any_of(m_pending.begin(), m_pending.end(), [&](const Pending& pending) {
            return pending.notification == notification && pending.element == element;
        }))
        return;
    m_pending.push_back({element, pid, notification});
    // Only the entry that makes the queue non-empty starts a timer; for later ones deliverNext
    // sets the next timer itself. While held, that timer finds m_holds above zero and does
    // nothing, and letGo starts the chain again.
    if (m_pending.size() == 1)
        QTimer::singleShot(0, &m_turns, [this] { deliverNext(); });
}

void AtSpiEventHub::hold()
{
    ++m_holds;
}

void AtSpiEventHub::letGo()
{
    // Only the last release restarts delivery: after two holds, the first letGo leaves the count
    // at 1. A letGo without a hold changes nothing, so the count cannot go negative.
    if (m_holds > 0 && --m_holds == 0 && !m_pending.empty())
        QTimer::singleShot(0, &m_turns, [this] { deliverNext(); });
}

void AtSpiEventHub::deliverNext()
{
    if (m_pending.empty() || m_holds > 0)
        return;
    // Copied, because the erase below destroys the entry, and the callbacks further down may add
    // to the queue.
    const Pending next = m_pending.front();
    m_pending.erase(m_pending.begin());
    // A burst of events (a window's contents replaced) leaves no room behind it.
    if (m_pending.empty())
        m_pending.shrink_to_fit();
    // A timer, not a posted event: Qt hands every posted event over in one go, timers come one at
    // a time between the sockets' turns.
    if (!m_pending.empty())
        QTimer::singleShot(0, &m_turns, [this] { deliverNext(); });
    // Asked again although deliver asked already: the last observer of the process may have gone
    // while the entry waited.
    if (m_closing || !anyObserverOf(next.pid))
        return;
    const qint64 pid = next.pid;
    for (const auto& [element, notification] : toldOf(next.element, pid, next.notification)) {
        // A callback may create or destroy observers, which changes m_observers, so the loop runs
        // over a copy.
        const auto current = m_observers;
        for (auto* observer : current) {
            // The copy can hold a pointer to an observer that an earlier callback destroyed. The
            // search has to come before the read of m_pid, which would otherwise touch freed
            // memory.
            if (std::find(m_observers.begin(), m_observers.end(), observer) == m_observers.end() || observer->m_pid != pid)
                continue;
            // The watch is looked up now and not when the event came, so a notification removed
            // while its entry waited is no longer told.
            if (observer->watches(element, notification))
                observer->m_callback(element, notification);
        }
    }
}

bool AtSpiEventHub::anyObserverOf(qint64 pid) const
{
    return std::any_of(m_observers.begin(), m_observers.end(), [pid](const LinuxObserver* observer) { return observer->m_pid == pid; });
}

// Decides what one queued notification becomes. A focus change is told of the writing element
// instead of the focused one; a selection change may bring a focus change after it; the other
// kinds pass unchanged. Say document D has the focus and the writing element is paragraph P1. A
// caret event from P2 makes the hub ask again, and if the answer is P2, observers get P2's
// selection change and then a focus change to P2.
std::vector<std::pair<AXElement, QString>> AtSpiEventHub::toldOf(const AXElement& element, qint64 pid,
                                                                 const QString& notification)
{
    if (!m_writingElementOf)
        return {{element, notification}};
    if (notification == AXNotification::focusedUIElementChanged) {
        const AXElement writing = m_writingElementOf(element);
        m_writingIn.insert(pid, {element, writing});
        return {{writing, notification}};
    }
    std::vector<std::pair<AXElement, QString>> told{{element, notification}};
    // Null when no focus event of this process was seen. Without a focused element there is
    // nothing to ask the writing element of.
    const AXElement focused = m_focusedByProcess.value(pid);
    if (notification != AXNotification::selectedTextChanged || focused.isNull())
        return told;
    // Where the user writes is asked once a focus (nearly always the focused element itself), and
    // again only when a caret moves in another element than that one and the focused one.
    auto in = m_writingIn.find(pid);
    // The record counts only for the focus it was asked for; once the process has another focused
    // element, it is replaced.
    if (in == m_writingIn.end() || !(in->focused == focused)) {
        in = m_writingIn.insert(pid, {focused, m_writingElementOf(focused)});
        // A focus that came before the app was followed was never asked where the user writes:
        // the observers know only the focused element, and a caret that has already moved into
        // another element is told as the focus.
        if (!(in->writing == focused))
            told.emplace_back(in->writing, AXNotification::focusedUIElementChanged);
        return told;
    }
    if (in->writing == element || in->focused == element)
        return told;
    const AXElement writing = m_writingElementOf(focused);
    // A caret event from an element that is neither the writing nor the focused one can still get
    // the old answer, and then no focus change is added.
    if (!(writing == in->writing)) {
        in->writing = writing;
        told.emplace_back(writing, AXNotification::focusedUIElementChanged);
    }
    return told;
}

// A failed question is not remembered, so the next event from that app asks again. The answer is
// kept by bus name until forget removes it.
std::optional<qint64> AtSpiEventHub::processOf(AtspiAccessible* source)
{
    const QString bus = busOf(source);
    if (const auto known = m_processOfBus.constFind(bus); known != m_processOfBus.constEnd())
        return *known;
    // Asked of the bus itself, which answers for every app.
    GError* error = nullptr;
    const qint64 pid = atspi_accessible_get_process_id(source, &error);
    if (takeError(error) != AXError::success)
        return std::nullopt;
    // Sources without a bus name would share one entry and get each other's process, so their
    // answer is not stored.
    if (!bus.isEmpty())
        m_processOfBus.insert(bus, pid);
    return pid;
}

void AtSpiEventHub::forget(const QString& bus)
{
    const auto pid = m_processOfBus.constFind(bus);
    if (pid == m_processOfBus.constEnd())
        return;
    // Copied before the erase, which invalidates the iterator. The name must be gone from the map
    // before the search below, or it would find itself and the process records would stay.
    const qint64 process = *pid;
    m_processOfBus.erase(pid);
    // Another name of the same process (it left the bus to join it again) keeps its records.
    if (std::find(m_processOfBus.cbegin(), m_processOfBus.cend(), process) == m_processOfBus.cend()) {
        m_focusedByProcess.remove(process);
        m_lostFocus.remove(process);
        m_writingIn.remove(process);
    }
    // The colon ends the name: without it, forgetting ":1.4" would also drop the extents of
    // ":1.42". This relies on element identities starting with the bus name and a colon.
    const QString prefix = bus + QLatin1Char(':');
    m_windowExtents.removeIf([&prefix](const auto& kept) { return kept.key().startsWith(prefix); });
    // Queued entries go by bus name and not by process, so those of another name of the same
    // process still get delivered.
    std::erase_if(m_pending, [&bus](const Pending& pending) { return busOf(pending.element) == bus; });
    if (!m_lastFocused.isNull() && busOf(m_lastFocused) == bus)
        m_lastFocused = {};
}

void AtSpiEventHub::forgetOnLeaving(QDBusConnection connection)
{
    // The slot is connected by its signature as text, so a change to nameOwnerChanged's parameters
    // has to be repeated here; the compiler does not check it.
    connection.connect(QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
                       QStringLiteral("org.freedesktop.DBus"), QStringLiteral("NameOwnerChanged"), this,
                       SLOT(nameOwnerChanged(QString, QString, QString)));
}

void AtSpiEventHub::nameOwnerChanged(const QString& name, const QString& /*before*/, const QString& now)
{
    // The bus sends this signal for names that appear or change hands too; only an empty new owner
    // means that the name is gone.
    if (!now.isEmpty())
        return;
    // The records go first, so a receiver of left already finds the hub without them.
    forget(name);
    Q_EMIT left(name);
}

int AtSpiEventHub::keptCount() const
{
    // Adds up records, not distinct apps: an app with a known process, a focused element and a
    // writing element counts three.
    return int(m_processOfBus.size() + m_focusedByProcess.size() + m_lostFocus.size() + m_writingIn.size()
               + m_windowExtents.size() + m_pending.size());
}

// Sorts one event by the start of its type. The steps before the sorting matter: heard is emitted
// even for our own process or one that cannot be told, and our own events leave before an element
// is made of their source.
void AtSpiEventHub::onEvent(AtspiEvent* event)
{
    const QString type = QString::fromUtf8(event->type);
    AtspiAccessible* source = event->source;
    if (source == nullptr || m_closing)
        return;
    Q_EMIT heard(busOf(source));
    const auto pid = processOf(source);
    if (!pid)
        return;
    const bool focus = type.startsWith(QLatin1String("object:state-changed:focused"));
    if (*pid == m_ownPid) {
        // Our own objects answer on the main thread only, which would wait for them: nothing of
        // them is asked or kept. Only that the focus came to one of our windows counts.
        if (focus && event->detail1 != 0) {
            m_ownFocused = true;
            m_lastFocused = {};
        }
        return;
    }
    // The event's own reference ends when onAtspiEvent frees it, while this element may live on in
    // the queue and the focus records, so it gets one of its own.
    const AXElement element = wrap(static_cast<AtspiAccessible*>(g_object_ref(source)));

    if (focus) {
        // Zero means the focus was lost. When B's gain arrives before A's loss, the loss is
        // ignored, because the process's focused element is already B.
        if (event->detail1 == 0) {
            // The element that had the app's focus (the first one seen, when its gain came before
            // this hub listened) keeps it until another one gains it.
            if (!m_focusedByProcess.contains(*pid) || m_focusedByProcess.value(*pid) == element) {
                m_focusedByProcess.insert(*pid, element);
                m_lostFocus.insert(*pid);
            }
            return;
        }
        m_ownFocused = false;
        m_lastFocused = element;
        m_focusedByProcess.insert(*pid, element);
        m_lostFocus.remove(*pid);
        deliver(element, *pid, AXNotification::focusedUIElementChanged);
    } else if (type.startsWith(QLatin1String("object:text-changed"))) {
        // Emitted at once, whether or not an observer follows the process; the notification below
        // waits for its turn.
        Q_EMIT textTouched(element);
        deliver(element, *pid, AXNotification::valueChanged);
    } else if (type.startsWith(QLatin1String("object:text-selection-changed"))
               || type.startsWith(QLatin1String("object:text-caret-moved"))) {
        Q_EMIT textTouched(element);
        deliver(element, *pid, AXNotification::selectedTextChanged);
    } else if (type.startsWith(QLatin1String("object:state-changed:defunct"))) {
        if (event->detail1 != 0) {
            m_windowExtents.remove(element.identity());
            deliver(element, *pid, AXNotification::uiElementDestroyed);
        }
    } else if (type.startsWith(QLatin1String("object:children-changed:remove"))) {
        if (G_VALUE_HOLDS_OBJECT(&event->any_data)) {
            // The event's source is the parent; the removed child comes as the event's value. It
            // is only borrowed from there, hence the added reference below.
            if (auto* child = ATSPI_ACCESSIBLE(g_value_get_object(&event->any_data))) {
                m_windowExtents.remove(wrapIdentity(child));
                deliver(wrap(static_cast<AtspiAccessible*>(g_object_ref(child))), *pid, AXNotification::uiElementDestroyed);
            }
        }
    } else if (type.startsWith(QLatin1String("object:bounds-changed"))) {
        if (!G_VALUE_HOLDS_BOXED(&event->any_data))
            return;
        const auto* rect = static_cast<const AtspiRect*>(g_value_get_boxed(&event->any_data));
        if (rect == nullptr)
            return;
        const QRect now(rect->x, rect->y, rect->width, rect->height);
        // Read before the insert replaces it. A window not seen before gives a null rectangle and
        // is told as both moved and resized. Going from (0, 0, 800, 600) to (10, 0, 800, 600)
        // tells only the move.
        const QRect before = m_windowExtents.value(element.identity());
        m_windowExtents.insert(element.identity(), now);
        if (before.isNull() || before.topLeft() != now.topLeft())
            deliver(element, *pid, AXNotification::windowMoved);
        if (before.isNull() || before.size() != now.size())
            deliver(element, *pid, AXNotification::windowResized);
    }
}
