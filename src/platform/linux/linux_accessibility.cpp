#include "platform/linux/linux_accessibility.h"

#include "platform/linux/accessibility_bus.h"
#include "platform/linux/app_bundle_facts.h"
#include "platform/linux/atspi_application_cache.h"
#include "platform/linux/atspi_attributes.h"
#include "platform/linux/atspi_event_hub.h"
#include "platform/linux/atspi_extents_reply.h"
#include "platform/linux/atspi_focus_search.h"
#include "platform/linux/atspi_objects.h"
#include "platform/linux/atspi_read_cache.h"
#include "platform/linux/atspi_stalls.h"
#include "platform/linux/atspi_text_element.h"
#include "platform/linux/ibus_composition.h"
#include "platform/linux/x11_workspace.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QDBusError>
#include <QDBusPendingCallWatcher>
#include <QHash>
#include <QSet>
#include <QTimer>

#include <chrono>
#include <cmath>

using namespace atspi_objects;

namespace {

const QString systemWideIdentity = QStringLiteral("atspi:system-wide");
const QString noAppPrefix = QStringLiteral("atspi:no-app:");
constexpr int defaultTimeoutMs = 800;  // libatspi's own default
// No grace period for apps that started recently: a timeout holds from the first call.
constexpr int noStartupGrace = -1;

bool turnStatusOn(const QString& property)
{
    return accessibility_bus::setStatus(QDBusConnection::sessionBus(), property, true).type() == QDBusMessage::ReplyMessage;
}

// libatspi ends the process when its bus cannot be reached, and reports success to a second
// initialisation after a failed first one: ask the session bus first, and initialise once.
bool initialiseAtspi()
{
    static const bool initialised = [] {
        if (!QDBusConnection::sessionBus().isConnected())
            return false;
        if (accessibility_bus::address(QDBusConnection::sessionBus(), 2000).isEmpty())
            return false;
        return atspi_init() == 0;
    }();
    return initialised;
}

// Chromium and Electron apps that were started without their accessibility on register with the
// bus and show their windows, empty.
bool showsOnlyEmptyWindows(AtspiAccessible* application)
{
    GError* error = nullptr;
    const int windows = atspi_accessible_get_child_count(application, &error);
    if (takeError(error) != AXError::success)
        return false;
    for (int i = 0; i < windows; ++i) {
        GRef<AtspiAccessible> window(atspi_accessible_get_child_at_index(application, i, &error));
        if (takeError(error) != AXError::success || !window)
            continue;
        const int children = atspi_accessible_get_child_count(window.get(), &error);
        if (takeError(error) == AXError::success && children > 0)
            return false;
    }
    return true;
}

// An app whose window was not found (not mapped yet) is measured again after this many reads.
constexpr int scaleRetryReads = 20;

// A ping of an app that stopped answering waits this long for its answer; one answered sooner
// than answeredAtOnce tells nothing (toolkits that answer pings off their main thread answer at
// once while that thread is busy), a later one that the app's process runs again.
constexpr int pingTimeoutMs = 10 * 60 * 1000;
constexpr std::chrono::milliseconds answeredAtOnce{250};

}  // namespace

struct LinuxAccessibility::Private {
    Private(LinuxAccessibility& port, Clock& clock) : port(port), clock(clock), attributes(port, events, texts) {}

    LinuxAccessibility& port;
    Clock& clock;
    bool available = false;
    GRef<AtspiAccessible> desktop;
    QHash<QString, double> timeouts;
    AtSpiEventHub events{QCoreApplication::applicationPid()};
    AtSpiReadCache texts;
    AtSpiAttributes attributes;
    std::unique_ptr<AtSpiApplicationCache> applications;
    QTimer* pump = nullptr;
    std::unique_ptr<X11Workspace> workspace;  // made when an app first needs its window's place
    QHash<qint64, bool> opensWebPages;  // by process, once one of its windows was found
    IBusComposition composition{clock};
    X11Workspace& windows()
    {
        if (!workspace)
            workspace = std::make_unique<X11Workspace>();
        return *workspace;
    }

    struct Arrival {
        std::function<void()> arrived;
    };
    std::vector<std::weak_ptr<Arrival>> arrivals;
    void desktopChanged()
    {
        std::erase_if(arrivals, [](const auto& watch) { return watch.expired(); });
        std::vector<std::shared_ptr<Arrival>> alive;
        for (const auto& watch : arrivals)
            if (auto kept = watch.lock())
                alive.push_back(std::move(kept));
        // A callback may end its own watch or another one.
        for (const auto& watch : alive)
            if (watch.use_count() > 1)
                watch->arrived();
    }

    // An app's window: where the window manager has it, in the screen's pixels, and its size as
    // the app gives it over the bus, in the app's own units.
    struct AppWindow {
        QRect frame;
        QSize drawn;
        quint64 id = 0;
    };
    std::optional<AppWindow> windowOf(const AXElement& element);
    std::optional<AppWindow> lookUpWindow(const AXElement& element);
    // Of the process's windows under the element's window's title, the one it is likely in: an app
    // that moves a document into a new window may leave the old one, empty, under the same title.
    // The active window first, then one of the size the app draws in.
    static AppWindow likeliestOf(const std::vector<AppWindow>& titled, std::optional<quint64> active)
    {
        if (titled.size() > 1) {
            for (const auto& window : titled)
                if (active == window.id)
                    return window;
            for (const auto& window : titled)
                if (!window.drawn.isEmpty() && window.frame.size() == window.drawn * scaleOf(window))
                    return window;
        }
        return titled.front();
    }

    // The X window of each element asked about, found once (the climb to its window over the bus
    // and the window manager's list cost a slow app's answers on every read); afterwards only its
    // place is asked of the X server, so a window that moves is followed. A window of another size
    // is looked up again (what the app draws in it changed too), as after another window became the
    // active one (the element may have moved into a new window, leaving its old one as it was).
    struct KnownWindow {
        quint64 id = 0;
        QSize size;
        QSize drawn;
        std::optional<quint64> active;
    };
    QHash<QString, KnownWindow> knownWindows;
    static constexpr int knownWindowsKept = 64;

    // LibreOffice's origin lies a fixed distance from its X window's corner while the window keeps
    // its size: measured once over the bus (a climb to the root pane and a search of the frame),
    // then only the window's place is asked.
    struct OfficeOffset {
        QSize size;
        QPointF offset;
    };
    QHash<quint64, OfficeOffset> officeOffsets;
    std::optional<QPointF> officeOriginOf(const AXElement& element);

    // How many of the screen's pixels the app counts as one: the window's size on screen over the
    // size the app gives it. Whole factors only (GDK_SCALE): a window a little larger than what
    // the app draws in it (a client-side border and its shadow) counts one.
    static int scaleOf(const AppWindow& window)
    {
        if (window.drawn.isEmpty())
            return 1;
        const double across = double(window.frame.width()) / window.drawn.width();
        const double down = double(window.frame.height()) / window.drawn.height();
        const int scale = qRound(across);
        constexpr double leeway = 0.15;
        if (scale < 2 || std::abs(across - scale) > leeway || std::abs(down - scale) > leeway)
            return 1;
        return scale;
    }

    // Each app's scale, by its bus name; an app whose window was not found is asked again later.
    struct Scale {
        int scale = 1;
        bool found = false;
        int readsSince = 0;
    };
    QHash<QString, Scale> scales;

    // Apps whose calls ran out of time (see AtSpiStalls), and those pinged to hear when they run
    // again, on a connection of our own whose answers come through Qt's event loop.
    AtSpiStalls stalls{clock};
    QDBusConnection pingBus{QString()};
    QSet<QString> pinging;

    // The app a call on the element asks: the system-wide element's answers come from the app
    // that has the focus.
    QString busAsked(const AXElement& element) const
    {
        if (element.identity() == systemWideIdentity)
            return events.lastFocused().isNull() ? QString() : busOf(events.lastFocused());
        return busOf(element);
    }
    // Our own objects are never asked: they answer on the main thread, which would wait for them.
    bool holdsBack(const AXElement& element) const
    {
        const QString bus = busAsked(element);
        return !bus.isEmpty() && (stalls.refuses(bus) || bus == ownBus());
    }
    // Runs one call of the port and notes whether any part of it ran out of time; the parts after
    // that one give up at once (each would wait as long again).
    template <class Call> auto asking(const AXElement& element, Call call) -> decltype(call())
    {
        const int timedOutBefore = callsTimedOut();
        const bool inner = cutShortAfterTimeout(true);
        auto result = call();
        cutShortAfterTimeout(inner);
        if (callsTimedOut() != timedOutBefore) {
            if (!inner)
                applyTimeout(element);  // for what reads libatspi without the port
            if (const QString bus = busAsked(element); !bus.isEmpty())
                stalled(bus);
        }
        return result;
    }
    // writingElementOf as one call of the port; the element itself from an app held back.
    AXElement writingElementAsked(const AXElement& element)
    {
        if (holdsBack(element))
            return element;
        return asking(element, [&] {
            applyTimeout(element);
            return port.writingElementOf(element);
        });
    }
    void stalled(const QString& bus)
    {
        const bool pinged = ping(bus);
        if (const auto hold = stalls.timedOut(bus, pinged))
            qCInfo(lcAccessibility).nospace() << "stall: a call ran out of time; the app's calls are refused for "
                                              << hold->count() << " ms, and until it answers a ping";
    }
    // Whether a ping of the app waits for its answer now.
    bool ping(const QString& bus)
    {
        if (!pingBus.isConnected())
            return false;
        if (pinging.contains(bus))
            return true;
        pinging.insert(bus);
        const auto sent = clock.uptime();
        const auto call = QDBusMessage::createMethodCall(bus, QStringLiteral("/"), QStringLiteral("org.freedesktop.DBus.Peer"),
                                                         QStringLiteral("Ping"));
        auto* watcher = new QDBusPendingCallWatcher(pingBus.asyncCall(call, pingTimeoutMs), &port);
        QObject::connect(watcher, &QDBusPendingCallWatcher::finished, &port, [this, bus, sent](QDBusPendingCallWatcher* done) {
            done->deleteLater();
            pinging.remove(bus);
            if (done->isError()) {
                stalls.pingFailed(bus);
                return;
            }
            const bool late = clock.uptime() - sent >= answeredAtOnce;
            if (late)
                qCInfo(lcAccessibility) << "stall: the app answers again";
            stalls.pingAnswered(bus, late);
        });
        return true;
    }

    // ---- Questions asked without waiting, over our own connection ----

    // Apps whose range rectangles came without a size this many times in a row (GTK 4 places
    // characters only) are asked for characters at once.
    static constexpr int rangeMissesTrusted = 3;
    QHash<QString, int> rangeMisses;

    int timeoutMsOf(const AXElement& element) const
    {
        double seconds = timeouts.value(element.identity(), 0);
        if (seconds <= 0)
            seconds = timeouts.value(systemWideIdentity, 0);
        return seconds > 0 ? int(seconds * 1000) : defaultTimeoutMs;
    }
    using RectThen = std::function<void(const AXResult<QRect>&)>;
    // Asks the element's object over D-Bus and hands the checked answer on; a question that ran
    // out of time holds the app back as a synchronous call does.
    void askRect(const AXElement& element, const QString& interface, const QString& method, const QList<QVariant>& arguments,
                 RectThen then)
    {
        AtspiAccessible* object = nativeOf(element);
        const QString bus = busOf(object);
        auto call = QDBusMessage::createMethodCall(bus, objectPathOf(object), interface, method);
        call.setArguments(arguments);
        auto* watcher = new QDBusPendingCallWatcher(pingBus.asyncCall(call, timeoutMsOf(element)), &port);
        QObject::connect(watcher, &QDBusPendingCallWatcher::finished, &port,
                         [this, bus, then = std::move(then)](QDBusPendingCallWatcher* done) {
                             done->deleteLater();
                             const QDBusMessage reply = done->reply();
                             const QString error = reply.errorName();
                             if (error == QDBusError::errorString(QDBusError::NoReply)
                                 || error == QDBusError::errorString(QDBusError::Timeout))
                                 stalled(bus);
                             then(atspi_extents_reply::rectOf(reply));
                         });
    }
    // A rectangle in the app's units and coordinates, on the screen in its pixels.
    AXResult<QRectF> onScreen(const AXElement& element, const AXResult<QRect>& asked, bool screen)
    {
        if (!asked.ok())
            return asked.error();
        QRectF rect(*asked);
        if (!screen) {
            const auto origin = port.windowOrigin(element);
            if (!origin)
                return AXError::cannotComplete;
            rect.translate(*origin);
        }
        return port.inScreenPixels(element, rect);
    }
    bool canAsk(const AXElement& element) const
    {
        return pingBus.isConnected() && nativeOf(element) != nullptr && element.identity() != systemWideIdentity
            && !holdsBack(element);
    }

    void applyTimeout(const AXElement& element) const
    {
        atspi_set_timeout(timeoutMsOf(element), noStartupGrace);
    }
};

LinuxAccessibility::LinuxAccessibility(Clock& clock, QObject* parent)
    : QObject(parent), d(std::make_unique<Private>(*this, clock))
{
    d->available = initialiseAtspi();
    if (!d->available) {
        qCWarning(lcAccessibility) << "init: the accessibility bus cannot be reached";
        return;
    }
    d->desktop.reset(atspi_get_desktop(0));
    const QString busAddress = accessibility_bus::address(QDBusConnection::sessionBus(), 2000);
    d->applications = std::make_unique<AtSpiApplicationCache>(busAddress);
    d->pingBus = QDBusConnection::connectToBus(busAddress, QStringLiteral("parlavent-accessibility-pings"));
    connect(&d->events, &AtSpiEventHub::heard, this, [this](const QString& bus) { d->stalls.heard(bus); });
    // What is kept of an app goes with its name on the bus.
    d->events.forgetOnLeaving(d->pingBus);
    connect(&d->events, &AtSpiEventHub::left, this, [this](const QString& bus) {
        d->scales.remove(bus);
        d->rangeMisses.remove(bus);
        d->attributes.forget(bus);
        forgetScreenCoordinates(bus);
        const QString prefix = bus + QLatin1Char(':');
        d->timeouts.removeIf([&prefix](const auto& kept) { return kept.key().startsWith(prefix); });
    });
    connect(d->applications.get(), &AtSpiApplicationCache::desktopChanged, this, [this] { d->desktopChanged(); });
    connect(&d->events, &AtSpiEventHub::textTouched, this, [this](const AXElement& element) { d->texts.drop(element.identity()); });
    d->events.onWritingElement([this](const AXElement& element) { return d->writingElementAsked(element); });
    d->events.start();
    // Events arrive on the default GLib context; Qt's GLib-based dispatcher runs it, any other
    // dispatcher needs a pump.
    auto* dispatcher = QAbstractEventDispatcher::instance(thread());
    if (dispatcher == nullptr || !QByteArray(dispatcher->metaObject()->className()).contains("Glib")) {
        d->pump = new QTimer(this);
        d->pump->setInterval(20);
        connect(d->pump, &QTimer::timeout, this, [] {
            while (g_main_context_iteration(nullptr, FALSE)) {}
        });
        d->pump->start();
    }
}

LinuxAccessibility::~LinuxAccessibility() = default;

bool LinuxAccessibility::isAvailable() const
{
    return d->available;
}

AXElement LinuxAccessibility::systemWideElement()
{
    if (!d->desktop)
        return AXElement(systemWideIdentity, nullptr);
    return AXElement(systemWideIdentity,
                     std::shared_ptr<void>(g_object_ref(d->desktop.get()), [](void* p) { g_object_unref(p); }));
}

AXElement LinuxAccessibility::applicationElement(qint64 processId)
{
    if (d->applications) {
        if (auto kept = d->applications->find(processId))
            return *kept;
    }
    if (d->desktop) {
        GError* error = nullptr;
        const int count = atspi_accessible_get_child_count(d->desktop.get(), &error);
        takeError(error);
        for (int i = 0; i < count; ++i) {
            AtspiAccessible* app = atspi_accessible_get_child_at_index(d->desktop.get(), i, &error);
            if (takeError(error) != AXError::success || app == nullptr)
                continue;
            GRef<AtspiAccessible> owned(app);
            if (qint64(atspi_accessible_get_process_id(app, &error)) == processId && takeError(error) == AXError::success) {
                const AXElement found = wrap(owned.release());
                if (d->applications)
                    d->applications->keep(processId, found, busOf(found));
                return found;
            }
            takeError(error);
        }
    }
    return AXElement(noAppPrefix + QString::number(processId), nullptr);
}

Accessibility::CompositionWatch LinuxAccessibility::watchComposition(std::function<void()> changed)
{
    const auto connection = connect(&d->composition, &IBusComposition::changed, this, std::move(changed));
    return std::shared_ptr<void>(nullptr, [connection](void*) { QObject::disconnect(connection); });
}

IBusComposition& LinuxAccessibility::composition()
{
    return d->composition;
}

Accessibility::ArrivalWatch LinuxAccessibility::watchArrival(qint64 /*processId*/, std::function<void()> arrived)
{
    auto watch = std::make_shared<Private::Arrival>(Private::Arrival{std::move(arrived)});
    d->arrivals.push_back(watch);
    return watch;
}

AXResult<AXValue> LinuxAccessibility::copyAttribute(const AXElement& element, const QString& attribute)
{
    if (d->holdsBack(element))
        return AXError::cannotComplete;
    return d->asking(element, [&] { return copyAttributeNow(element, attribute); });
}

AXResult<AXValue> LinuxAccessibility::copyAttributeNow(const AXElement& element, const QString& attribute)
{
    AtspiAccessible* object = nativeOf(element);
    if (object == nullptr)
        return element.identity().startsWith(noAppPrefix) ? AXError::cannotComplete : AXError::invalidUIElement;
    d->applyTimeout(element);
    if (element.identity() != systemWideIdentity)
        return d->attributes.read(element, attribute);

    // The system-wide element answers only where the focus is.
    if (attribute != AXAttribute::focusedUIElement && attribute != AXAttribute::focusedApplication)
        return AXError::attributeUnsupported;
    if (d->events.ownProcessFocused())
        return AXError::noValue;
    const AXElement focused = focusedBelow(object, d->events.lastFocused());
    if (focused.isNull())
        return AXError::noValue;
    if (attribute == AXAttribute::focusedUIElement)
        return AXValue(writingElementOf(focused));
    GError* error = nullptr;
    AtspiAccessible* app = atspi_accessible_get_application(nativeOf(focused), &error);
    if (const auto failed = takeError(error); failed != AXError::success)
        return failed;
    return AXValue(wrap(app));
}

AXResult<AXValue> LinuxAccessibility::copyParameterizedAttribute(const AXElement& element, const QString& attribute, const AXValue& parameter)
{
    if (d->holdsBack(element))
        return AXError::cannotComplete;
    return d->asking(element, [&] { return copyParameterizedAttributeNow(element, attribute, parameter); });
}

AXResult<AXValue> LinuxAccessibility::copyParameterizedAttributeNow(const AXElement& element, const QString& attribute,
                                                                 const AXValue& parameter)
{
    AtspiAccessible* object = nativeOf(element);
    if (object == nullptr)
        return AXError::invalidUIElement;
    if (attribute != AXParameterizedAttribute::stringForRange && attribute != AXParameterizedAttribute::boundsForRange
        && attribute != AXParameterizedAttribute::attributedStringForRange)
        return AXError::parameterizedAttributeUnsupported;
    const auto* range = parameter.get<AXRange>();
    if (range == nullptr)
        return AXError::illegalArgument;
    d->applyTimeout(element);
    const auto text = d->texts.text(element);
    if (!text.ok())
        return text.error() == AXError::attributeUnsupported ? AXError::parameterizedAttributeUnsupported : text.error();
    const auto characters = text->offsets().toCharacterRange(*range);
    if (!characters)
        return AXError::illegalArgument;
    if (attribute == AXParameterizedAttribute::stringForRange)
        return AXValue(text->text().mid(range->location, range->length));
    const auto [start, end] = *characters;
    if (attribute == AXParameterizedAttribute::boundsForRange) {
        const auto bounds = text->boundsOf(start, end, [&] { return windowOrigin(element); }, appScale(element));
        if (!bounds.ok())
            return bounds.error();
        return AXValue(inScreenPixels(element, *bounds));
    }
    return AXValue(text->attributedString(*range, start));
}

AXError LinuxAccessibility::setAttribute(const AXElement& element, const QString& attribute, const AXValue& value)
{
    if (d->holdsBack(element))
        return AXError::cannotComplete;
    return d->asking(element, [&] { return setAttributeNow(element, attribute, value); });
}

AXError LinuxAccessibility::setAttributeNow(const AXElement& element, const QString& attribute, const AXValue& value)
{
    AtspiAccessible* object = nativeOf(element);
    if (object == nullptr)
        return AXError::invalidUIElement;
    d->applyTimeout(element);
    if (attribute == AXAttribute::manualAccessibility) {
        const auto* on = value.get<bool>();
        if (on == nullptr)
            return AXError::illegalArgument;
        if (!*on)
            return AXError::success;  // the switch is shared by every app: never turned off here
        // The switch reaches the apps that start after it. Chromium and Electron read it only as
        // they start (or take --force-renderer-accessibility): one already running that shows
        // nothing stays so until it restarts, which the caller learns here.
        const bool enabled = turnStatusOn(QStringLiteral("IsEnabled"));
        const bool screenReader = turnStatusOn(QStringLiteral("ScreenReaderEnabled"));
        if (!enabled || !screenReader)
            return AXError::cannotComplete;
        if (isChromiumElement(element) && showsOnlyEmptyWindows(object)) {
            qCInfo(lcAccessibility) << "manualAccessibility: the app shows its content only after a restart";
            return AXError::cannotComplete;
        }
        return AXError::success;
    }
    if (attribute != AXAttribute::selectedTextRange && attribute != AXAttribute::selectedText && attribute != AXAttribute::value)
        return AXError::attributeUnsupported;
    // A write starts from the text as it is now, and what the batch kept is past.
    d->texts.drop(element.identity());
    const auto text = AtSpiTextElement::read(object);
    if (!text.ok())
        return text.error();
    if (attribute == AXAttribute::selectedTextRange) {
        const auto* range = value.get<AXRange>();
        return range == nullptr ? AXError::illegalArgument : text->select(*range);
    }
    const auto* replacement = value.get<QString>();
    if (replacement == nullptr)
        return AXError::illegalArgument;
    if (!hasState(object, ATSPI_STATE_EDITABLE))
        return AXError::illegalArgument;
    if (attribute == AXAttribute::value)
        return text->replace({0, text->text().size()}, *replacement);
    const auto selection = text->selection();
    if (!selection.ok())
        return selection.error();
    return text->replace(*selection, *replacement);
}

AXResult<bool> LinuxAccessibility::isAttributeSettable(const AXElement& element, const QString& attribute)
{
    if (d->holdsBack(element))
        return AXError::cannotComplete;
    return d->asking(element, [&] { return isAttributeSettableNow(element, attribute); });
}

AXResult<bool> LinuxAccessibility::isAttributeSettableNow(const AXElement& element, const QString& attribute)
{
    AtspiAccessible* object = nativeOf(element);
    if (object == nullptr)
        return AXError::invalidUIElement;
    d->applyTimeout(element);
    if (attribute == AXAttribute::manualAccessibility)
        return true;
    if (attribute == AXAttribute::selectedTextRange) {
        GRef<AtspiText> text(atspi_accessible_get_text_iface(object));
        return bool(text);
    }
    if (attribute == AXAttribute::selectedText || attribute == AXAttribute::value) {
        GRef<AtspiEditableText> editable(atspi_accessible_get_editable_text_iface(object));
        return editable && hasState(object, ATSPI_STATE_EDITABLE);
    }
    return false;
}

AXResult<qint64> LinuxAccessibility::processIdentifier(const AXElement& element)
{
    if (d->holdsBack(element))
        return AXError::cannotComplete;
    return d->asking(element, [&] { return processIdentifierNow(element); });
}

AXResult<qint64> LinuxAccessibility::processIdentifierNow(const AXElement& element)
{
    AtspiAccessible* object = nativeOf(element);
    if (object == nullptr || element.identity() == systemWideIdentity)
        return AXError::invalidUIElement;
    if (d->applications) {
        if (const auto kept = d->applications->processOf(busOf(object)))
            return *kept;
    }
    d->applyTimeout(element);
    GError* error = nullptr;
    const qint64 pid = atspi_accessible_get_process_id(object, &error);
    if (const auto failed = takeError(error); failed != AXError::success)
        return failed;
    return pid;
}

AXError LinuxAccessibility::setMessagingTimeout(const AXElement& element, double seconds)
{
    if (seconds < 0)
        return AXError::illegalArgument;
    if (element.isNull())
        return AXError::invalidUIElement;
    if (seconds == 0)
        d->timeouts.remove(element.identity());
    else
        d->timeouts.insert(element.identity(), seconds);
    return AXError::success;
}

bool LinuxAccessibility::takesTextOnlyByPaste(const AXElement& element)
{
    if (d->holdsBack(element))
        return false;
    // Gecko's fields are editable, but drop a selection's text set through the bus.
    return d->asking(element, [&] { return isToolkitNow(element, TextToolkit::gecko); });
}

bool LinuxAccessibility::isChromiumElement(const AXElement& element)
{
    if (d->holdsBack(element))
        return false;
    return d->asking(element, [&] { return isToolkitNow(element, TextToolkit::chromium); });
}

bool LinuxAccessibility::isToolkitNow(const AXElement& element, TextToolkit toolkit)
{
    AtspiAccessible* object = nativeOf(element);
    if (object == nullptr || element.identity() == systemWideIdentity)
        return false;
    d->applyTimeout(element);
    return toolkitOf(object) == toolkit;
}

std::unique_ptr<AXObserver> LinuxAccessibility::createObserver(qint64 processId, AXObserver::Callback callback)
{
    if (!d->available)
        return nullptr;
    return d->events.createObserver(processId, std::move(callback));
}

void LinuxAccessibility::beginReadBatch()
{
    d->texts.begin();
}

void LinuxAccessibility::endReadBatch()
{
    d->texts.end();
}

void LinuxAccessibility::beginNotificationHold()
{
    d->events.hold();
}

void LinuxAccessibility::endNotificationHold()
{
    d->events.letGo();
}

bool LinuxAccessibility::cutsSelectedTextFromRange() const
{
    return d->texts.isOpen();
}

std::optional<LinuxAccessibility::Private::AppWindow> LinuxAccessibility::Private::windowOf(const AXElement& element)
{
    if (const auto known = knownWindows.constFind(element.identity()); known != knownWindows.constEnd()) {
        if (const auto frame = workspace->frameOf(known->id);
            frame && frame->size() == known->size && workspace->activeWindow() == known->active)
            return AppWindow{*frame, known->drawn, known->id};
        knownWindows.remove(element.identity());
    }
    auto found = lookUpWindow(element);
    if (found && found->id != 0) {
        if (knownWindows.size() >= knownWindowsKept)
            knownWindows.clear();
        knownWindows.insert(element.identity(), {found->id, found->frame.size(), found->drawn, workspace->activeWindow()});
    }
    return found;
}

std::optional<QPointF> LinuxAccessibility::Private::officeOriginOf(const AXElement& element)
{
    const auto window = windowOf(element);
    const QPointF corner = window ? QPointF(window->frame.topLeft()) / scaleOf(*window) : QPointF();
    if (window) {
        const auto known = officeOffsets.constFind(window->id);
        if (known != officeOffsets.constEnd() && known->size == window->frame.size())
            return corner + known->offset;
    }
    const auto measured = officeOrigin(nativeOf(element));
    if (!measured)
        return std::nullopt;
    if (window && window->id != 0) {
        if (officeOffsets.size() >= knownWindowsKept)
            officeOffsets.clear();
        officeOffsets.insert(window->id, {window->frame.size(), QPointF(*measured) - corner});
    }
    return QPointF(*measured);
}

std::optional<LinuxAccessibility::Private::AppWindow> LinuxAccessibility::Private::lookUpWindow(const AXElement& element)
{
    AtspiAccessible* object = nativeOf(element);
    if (object == nullptr || element.identity() == systemWideIdentity)
        return std::nullopt;
    GError* error = nullptr;
    const qint64 pid = atspi_accessible_get_process_id(object, &error);
    if (takeError(error) != AXError::success)
        return std::nullopt;
    // The window's element is named by the window's title.
    const AXElement window = atspi_objects::windowOf(element);
    const auto title = stringOf(nativeOf(window), atspi_accessible_get_name);
    const auto frame = extentsOf(nativeOf(window), ATSPI_COORD_TYPE_WINDOW);
    const QSize drawn = frame ? frame->size() : QSize();
    std::optional<AppWindow> first;
    std::vector<AppWindow> titled;
    int ofProcess = 0;
    for (const auto& info : windows().windows()) {
        if (info.processIdentifier != pid)
            continue;
        ++ofProcess;
        if (!first)
            first = AppWindow{info.frame, drawn, info.id};
        if (title.ok() && info.title == *title)
            titled.push_back(AppWindow{info.frame, drawn, info.id});
    }
    if (!titled.empty())
        return likeliestOf(titled, workspace->activeWindow());
    // A single window of the process is the one, whatever its title says.
    return ofProcess == 1 ? first : std::nullopt;
}

bool LinuxAccessibility::opensWebPages(const AXElement& element)
{
    AtspiAccessible* object = nativeOf(element);
    if (object == nullptr || element.identity() == systemWideIdentity)
        return false;
    GError* error = nullptr;
    const qint64 pid = atspi_accessible_get_process_id(object, &error);
    if (takeError(error) != AXError::success)
        return false;
    if (const auto known = d->opensWebPages.constFind(pid); known != d->opensWebPages.constEnd())
        return *known;
    X11Workspace& workspace = d->windows();
    for (const auto& info : workspace.windows()) {
        if (info.processIdentifier != pid)
            continue;
        const auto app = workspace.applicationOfWindow(info.id);
        if (!app)
            continue;
        bool browser = app->categories.contains(QStringLiteral("WebBrowser"));
        if (const auto entry = workspace.desktopEntry(app->bundleIdentifier); entry && !browser)
            browser = app_bundle_facts::handlesWeb(entry->mimeTypes);
        d->opensWebPages.insert(pid, browser);
        return browser;
    }
    return false;
}

bool LinuxAccessibility::isWrittenDocumentOfBlocks(const AXElement& element)
{
    AtspiAccessible* object = nativeOf(element);
    return object != nullptr && element.identity() != systemWideIdentity && isDocumentOfBlocks(object)
        && !opensWebPages(element);
}

AXElement LinuxAccessibility::writingElementOf(const AXElement& element)
{
    if (!isWrittenDocumentOfBlocks(element))
        return element;
    AtspiAccessible* object = nativeOf(element);
    // A selection across blocks is the document's: no one block holds it.
    if (selectionSpansBlocks(object))
        return element;
    const AXElement block = caretBlockOf(object);
    return block.isNull() ? element : block;
}

bool LinuxAccessibility::isBlockOfDocument(const AXElement& element)
{
    AtspiAccessible* object = nativeOf(element);
    if (object == nullptr || !isWritableBlock(object))
        return false;
    const AXElement document = documentAbove(object);
    return !document.isNull() && isWrittenDocumentOfBlocks(document);
}

std::optional<QPointF> LinuxAccessibility::windowOrigin(const AXElement& element)
{
    AtspiAccessible* object = nativeOf(element);
    if (object != nullptr && isOffice(object)) {
        if (const auto office = d->officeOriginOf(element))
            return office;
    }
    const auto window = d->windowOf(element);
    if (!window)
        return std::nullopt;
    const int scale = Private::scaleOf(*window);
    // The toolkit's window may sit inside the X window with an even margin all round (GTK 4's
    // client-side border): window coordinates start inside it.
    const QSize drawn = window->drawn * scale;
    const QRect frame = window->frame;
    QPointF origin = frame.topLeft();
    if (drawn.isValid() && drawn.width() <= frame.width() && drawn.height() <= frame.height())
        origin += QPointF((frame.width() - drawn.width()) / 2.0, (frame.height() - drawn.height()) / 2.0);
    return origin / scale;
}

QRectF LinuxAccessibility::inScreenPixels(const AXElement& element, const QRectF& inAppUnits)
{
    const int scale = appScale(element);
    return scale == 1 ? inAppUnits : QRectF(inAppUnits.topLeft() * scale, inAppUnits.size() * scale);
}

int LinuxAccessibility::appScale(const AXElement& element)
{
    // Measured once for each app (by its bus name, which names one connection and is never given
    // again while the bus runs).
    const QString bus = busOf(element);
    auto known = d->scales.find(bus);
    if (bus.isEmpty() || known == d->scales.end() || (!known->found && ++known->readsSince >= scaleRetryReads)) {
        const auto window = d->windowOf(element);
        const int scale = window ? Private::scaleOf(*window) : 1;
        if (window && scale != 1)
            qCInfo(lcAccessibility) << "scale: the app counts" << scale << "of the screen's pixels as one";
        known = d->scales.insert(bus, {scale, window.has_value(), 0});
    }
    return known->scale;
}

bool LinuxAccessibility::isAnswering(const AXElement& element)
{
    return !d->holdsBack(element);
}

namespace {

const QString atspiTextInterface = QStringLiteral("org.a11y.atspi.Text");
const QString atspiComponentInterface = QStringLiteral("org.a11y.atspi.Component");

uint coordType(bool screen)
{
    return screen ? uint(ATSPI_COORD_TYPE_SCREEN) : uint(ATSPI_COORD_TYPE_WINDOW);
}

}  // namespace

bool LinuxAccessibility::requestBoundsForRange(const AXElement& element, AXRange range, const QString& text, RectAnswer answered)
{
    if (!d->canAsk(element) || range.location < 0 || range.length <= 0 || range.location + range.length > text.size())
        return false;
    AtspiAccessible* object = nativeOf(element);
    // What the app is, known after its first read (a call each, kept), bounded as every call is.
    const auto [toolkit, screen] = d->asking(element, [&] {
        d->applyTimeout(element);
        return std::pair(toolkitOf(object), knowsScreenCoordinates(object));
    });
    if (d->holdsBack(element))
        return false;
    // Gecko's rectangles need asking again and comparing (see AtSpiTextElement::boundsOf), and Qt
    // 5 places a range that reaches the text's end wrongly: both are read as before, as are
    // ranges of a text the app no longer holds (its counting would be guessed).
    if (toolkit == TextToolkit::gecko || (toolkit == TextToolkit::qt && range.location + range.length >= text.size()))
        return false;
    int start = int(range.location);
    int end = int(range.location + range.length);
    if (codePointCount(text) != text.size() && toolkit != TextToolkit::qt) {
        // The app's copy tells how it counts: the batch's, else read now (once for a batch).
        const auto copy = d->asking(element, [&] {
            d->applyTimeout(element);
            return d->texts.text(element);
        });
        const auto characters = copy.ok() && copy->text() == text ? copy->offsets().toCharacterRange(range) : std::nullopt;
        if (!characters)
            return false;
        std::tie(start, end) = *characters;
    }
    const QString bus = busOf(object);
    auto answer = std::make_shared<RectAnswer>(std::move(answered));
    const auto fromCharacters = [this, element, start, end, screen, answer] {
        // The first and the last character: a word lies on one line.
        auto united = std::make_shared<std::optional<AXResult<QRect>>>();
        const int asks = end - 1 > start ? 2 : 1;
        auto waiting = std::make_shared<int>(asks);
        for (const int offset : {start, end - 1}) {
            d->askRect(element, atspiTextInterface, QStringLiteral("GetCharacterExtents"), {offset, coordType(screen)},
                       [this, element, screen, answer, united, waiting](const AXResult<QRect>& character) {
                           if (!character.ok() || character->height() <= 0)
                               *united = character.ok() ? AXResult<QRect>(AXError::cannotComplete) : character;
                           else if (!*united)
                               *united = character;
                           else if ((*united)->ok())
                               *united = AXResult<QRect>((**united)->united(*character));
                           if (--*waiting == 0)
                               (*answer)(d->onScreen(element, **united, screen));
                       });
            if (asks == 1)
                break;
        }
    };
    // Qt's range box takes in the character at the range's end too: its words are placed by their
    // characters, asked together.
    if (toolkit == TextToolkit::qt || d->rangeMisses.value(bus) >= Private::rangeMissesTrusted) {
        fromCharacters();
        return true;
    }
    d->askRect(element, atspiTextInterface, QStringLiteral("GetRangeExtents"), {start, end, coordType(screen)},
               [this, element, bus, screen, answer, fromCharacters](const AXResult<QRect>& bounds) {
                   if (bounds.ok() && bounds->height() > 0) {
                       d->rangeMisses.remove(bus);
                       (*answer)(d->onScreen(element, bounds, screen));
                       return;
                   }
                   if (!bounds.ok() && bounds.error() == AXError::invalidUIElement) {
                       (*answer)(bounds.error());
                       return;
                   }
                   if (!bounds.ok() && bounds.error() == AXError::cannotComplete && d->holdsBack(element)) {
                       (*answer)(bounds.error());  // ran out of time: not asked again now
                       return;
                   }
                   ++d->rangeMisses[bus];
                   fromCharacters();
               });
    return true;
}

bool LinuxAccessibility::requestFrame(const AXElement& element, RectAnswer answered)
{
    if (!d->canAsk(element))
        return false;
    const bool screen = d->asking(element, [&] {
        d->applyTimeout(element);
        return knowsScreenCoordinates(nativeOf(element));
    });
    if (d->holdsBack(element))
        return false;
    d->askRect(element, atspiComponentInterface, QStringLiteral("GetExtents"), {coordType(screen)},
               [this, element, screen, answered = std::move(answered)](const AXResult<QRect>& frame) {
                   answered(d->onScreen(element, frame, screen));
               });
    return true;
}

bool LinuxAccessibility::requestFocusedUIElement(const AXElement& application, ElementAnswer answered)
{
    if (!d->canAsk(application))
        return false;
    const auto pid = processIdentifier(application);
    if (!pid.ok())
        return false;
    const AXElement named = d->events.lastFocusedIn(*pid);
    const bool lostItLast = d->events.lostFocusLastIn(*pid);
    const int namedRank = d->asking(application, [&] {
        d->applyTimeout(application);
        return namedFocusRank(named, lostItLast);
    });
    if (d->holdsBack(application))
        return false;
    auto answer = std::make_shared<ElementAnswer>(std::move(answered));
    const auto answerFrom = [this, answer](const AtSpiFocusSearch::Progress& progress, int namedRank, const AXElement& named) {
        std::array<AXElement, focusRankCount> firsts;
        for (std::size_t rank = 0; rank < firsts.size(); ++rank) {
            if (const auto& node = progress.firsts[rank])
                firsts[rank] = elementAt(node->bus, node->path);
        }
        const AXElement found = pickFocused(firsts, namedRank, named);
        (*answer)(found.isNull() ? AXResult<AXElement>(AXError::noValue) : AXResult<AXElement>(d->writingElementAsked(found)));
    };
    const auto answerWith = [answerFrom, named, namedRank](const AtSpiFocusSearch::Progress& progress) {
        answerFrom(progress, namedRank, named);
    };
    if (namedRank == 0) {
        QMetaObject::invokeMethod(this, [this, answer, named] { (*answer)(d->writingElementAsked(named)); }, Qt::QueuedConnection);
        return true;
    }
    const auto nodeOf = [](const AXElement& element) {
        return AtSpiFocusSearch::Node{busOf(element), objectPathOf(nativeOf(element))};
    };
    const int timeoutMs = d->timeoutMsOf(application);
    // A walk below `root`, on from `progress`, that hands what it found to `then`.
    const auto walk = [this, timeoutMs](const AtSpiFocusSearch::Node& root, const AtSpiFocusSearch::Progress& progress,
                                        const auto& then) {
        auto* search = new AtSpiFocusSearch(d->pingBus, this, timeoutMs, progress);
        connect(search, &AtSpiFocusSearch::timedOut, this, [this](const QString& bus) { d->stalled(bus); });
        connect(search, &AtSpiFocusSearch::finished, this, then);
        search->walk(root);
    };
    if (namedRank == focusRankCount) {
        walk(nodeOf(application), {}, answerWith);
        return true;
    }
    // The element the events named first, then its window (see focusedBelow).
    walk(nodeOf(named), {},
        [this, named, application, walk, nodeOf, answerWith, answerFrom](const AtSpiFocusSearch::Progress& progress) {
            if (progress.found() || !d->canAsk(named)) {
                answerWith(progress);
                return;
            }
            const auto [window, shows] = d->asking(named, [&] {
                d->applyTimeout(named);
                AXElement found = windowOf(named);
                const bool showing = !found.isNull() && hasState(nativeOf(found), ATSPI_STATE_SHOWING);
                return std::pair(std::move(found), showing);
            });
            if (window.isNull() || d->holdsBack(named)) {
                answerWith(progress);
                return;
            }
            // A claim from a window that does not show holds nothing (see focusedBelow).
            if (!shows) {
                walk(nodeOf(application), {},
                     [answerFrom](const AtSpiFocusSearch::Progress& whole) { answerFrom(whole, focusRankCount, {}); });
                return;
            }
            walk(nodeOf(window), progress, answerWith);
        });
    return true;
}
