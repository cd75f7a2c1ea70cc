#include "platform/linux/linux_accessibility.h"

#include "platform/linux/accessibility_bus.h"
#include "platform/linux/text_offsets.h"

#include "common/logging.h"

#include <QAbstractEventDispatcher>
#include <QColor>
#include <QCoreApplication>
#include <QSet>
#include <QTimer>

#include <atspi/atspi.h>

#include <vector>

PARLAVENT_LOGGER(lcAccessibility, "Accessibility")

namespace {

const QString systemWideIdentity = QStringLiteral("atspi:system-wide");
const QString noAppPrefix = QStringLiteral("atspi:no-app:");
constexpr int defaultTimeoutMs = 800;  // libatspi's own default
// No grace period for apps that started recently: a timeout holds from the first call.
constexpr int noStartupGrace = -1;
constexpr int searchNodeLimit = 2000;
constexpr int searchDepthLimit = 40;

// --- GLib plumbing ---

struct GObjectDeleter {
    void operator()(gpointer object) const
    {
        if (object != nullptr)
            g_object_unref(object);
    }
};
template <class T>
using GRef = std::unique_ptr<T, GObjectDeleter>;

struct GCharPtr {
    gchar* value = nullptr;
    ~GCharPtr() { g_free(value); }
    QString toString() const { return value == nullptr ? QString() : QString::fromUtf8(value); }
};

// The error of a failed call; the timeout case is cannotComplete like any unanswered call.
AXError takeError(GError* error)
{
    if (error == nullptr)
        return AXError::success;
    const QString message = QString::fromUtf8(error->message);
    g_error_free(error);
    if (message.contains(QLatin1String("UnknownObject")) || message.contains(QLatin1String("ServiceUnknown"))
        || message.contains(QLatin1String("defunct")))
        return AXError::invalidUIElement;
    if (message.contains(QLatin1String("UnknownMethod")) || message.contains(QLatin1String("UnknownInterface")))
        return AXError::attributeUnsupported;
    return AXError::cannotComplete;
}

AtspiAccessible* nativeOf(const AXElement& element) { return element.handle<AtspiAccessible>(); }

// The bus name of the app that owns the object.
QString busOf(AtspiAccessible* object)
{
    const auto* base = reinterpret_cast<const AtspiObject*>(object);
    return base != nullptr && base->app != nullptr ? QString::fromUtf8(base->app->bus_name) : QString();
}

QString busOf(const AXElement& element) { return busOf(nativeOf(element)); }

AXElement wrap(AtspiAccessible* object)  // takes the reference
{
    if (object == nullptr)
        return {};
    const auto* base = reinterpret_cast<const AtspiObject*>(object);
    const QString identity = busOf(object) + QLatin1Char(':') + QString::fromUtf8(base->path);
    return AXElement(identity, std::shared_ptr<void>(object, [](void* p) { g_object_unref(p); }));
}

bool hasState(AtspiAccessible* object, AtspiStateType state)
{
    GRef<AtspiStateSet> states(atspi_accessible_get_state_set(object));
    return states && atspi_state_set_contains(states.get(), state);
}

bool isTopLevel(AtspiAccessible* object)
{
    GError* error = nullptr;
    GRef<AtspiAccessible> parent(atspi_accessible_get_parent(object, &error));
    if (error != nullptr) {
        g_error_free(error);
        return false;
    }
    return parent && atspi_accessible_get_role(parent.get(), nullptr) == ATSPI_ROLE_APPLICATION;
}

bool isWindow(AtspiAccessible* object)
{
    const AtspiRole role = atspi_accessible_get_role(object, nullptr);
    return role == ATSPI_ROLE_FRAME || role == ATSPI_ROLE_WINDOW || role == ATSPI_ROLE_DIALOG
        || role == ATSPI_ROLE_ALERT || role == ATSPI_ROLE_FILE_CHOOSER || isTopLevel(object);
}

QString objectAttribute(AtspiAccessible* object, const char* name)
{
    GError* error = nullptr;
    GHashTable* attributes = atspi_accessible_get_attributes(object, &error);
    if (error != nullptr) {
        g_error_free(error);
        return {};
    }
    if (attributes == nullptr)
        return {};
    const auto* value = static_cast<const gchar*>(g_hash_table_lookup(attributes, name));
    const QString result = value == nullptr ? QString() : QString::fromUtf8(value);
    g_hash_table_unref(attributes);
    return result;
}

QVariant colourOf(const QString& rgb)  // AT-SPI writes "r,g,b" with 0…65535 or 0…255 parts
{
    const auto parts = rgb.split(QLatin1Char(','));
    if (parts.size() != 3)
        return {};
    int values[3];
    int maximum = 0;
    for (int i = 0; i < 3; ++i) {
        bool ok = false;
        values[i] = parts[i].trimmed().toInt(&ok);
        if (!ok)
            return {};
        maximum = std::max(maximum, values[i]);
    }
    const double scale = maximum > 255 ? 65535.0 : 255.0;
    return QColor::fromRgbF(float(values[0] / scale), float(values[1] / scale), float(values[2] / scale));
}

}  // namespace

// --- Private state ---

struct LinuxAccessibility::Private {
    bool available = false;
    GRef<AtspiAccessible> desktop;
    QHash<QString, double> timeouts;
    AtspiEventListener* listener = nullptr;
    bool observing = false;
    AXElement lastFocused;
    QHash<qint64, AXElement> focusedByProcess;
    QHash<QString, QRect> windowExtents;
    std::vector<class LinuxObserver*> observers;
    QTimer* pump = nullptr;

    void applyTimeout(const AXElement& element) const
    {
        double seconds = timeouts.value(element.identity(), 0);
        if (seconds <= 0)
            seconds = timeouts.value(systemWideIdentity, 0);
        atspi_set_timeout(seconds > 0 ? int(seconds * 1000) : defaultTimeoutMs, noStartupGrace);
    }

    void onEvent(AtspiEvent* event);
    void deliver(const AXElement& element, qint64 pid, const QString& notification);
};

class LinuxObserver final : public AXObserver {
public:
    LinuxObserver(LinuxAccessibility::Private& d, qint64 pid, Callback callback)
        : m_d(&d), m_pid(pid), m_callback(std::move(callback))
    {
        d.observers.push_back(this);
    }
    ~LinuxObserver() override
    {
        if (m_d != nullptr)
            std::erase(m_d->observers, this);
    }
    AXError addNotification(const AXElement& element, const QString& notification) override
    {
        if (element.isNull() || nativeOf(element) == nullptr)
            return AXError::invalidUIElement;
        static const QSet<QString> known{AXNotification::focusedUIElementChanged, AXNotification::uiElementDestroyed,
            AXNotification::valueChanged, AXNotification::selectedTextChanged, AXNotification::windowMoved,
            AXNotification::windowResized};
        if (!known.contains(notification))
            return AXError::notificationUnsupported;
        const auto key = std::pair(element.identity(), notification);
        if (m_watched.contains(key))
            return AXError::notificationAlreadyRegistered;
        m_watched.insert(key);
        // Registered on an application element, it covers every element of the app.
        if (atspi_accessible_get_role(nativeOf(element), nullptr) == ATSPI_ROLE_APPLICATION)
            m_appWide.insert(std::pair(busOf(element), notification));
        return AXError::success;
    }
    AXError removeNotification(const AXElement& element, const QString& notification) override
    {
        if (!m_watched.remove(std::pair(element.identity(), notification)))
            return AXError::notificationNotRegistered;
        m_appWide.remove(std::pair(busOf(element), notification));
        return AXError::success;
    }

    bool watches(const AXElement& element, const QString& notification) const
    {
        return m_watched.contains(std::pair(element.identity(), notification))
            || m_appWide.contains(std::pair(busOf(element), notification));
    }

    LinuxAccessibility::Private* m_d;
    qint64 m_pid;
    Callback m_callback;
    QSet<std::pair<QString, QString>> m_watched;
    QSet<std::pair<QString, QString>> m_appWide;  // (bus name, notification)
};

void LinuxAccessibility::Private::deliver(const AXElement& element, qint64 pid, const QString& notification)
{
    const auto current = observers;
    for (auto* observer : current) {
        if (std::find(observers.begin(), observers.end(), observer) == observers.end() || observer->m_pid != pid)
            continue;
        if (observer->watches(element, notification))
            observer->m_callback(element, notification);
    }
}

void LinuxAccessibility::Private::onEvent(AtspiEvent* event)
{
    const QString type = QString::fromUtf8(event->type);
    AtspiAccessible* source = event->source;
    if (source == nullptr)
        return;
    GError* error = nullptr;
    const qint64 pid = atspi_accessible_get_process_id(source, &error);
    if (takeError(error) != AXError::success)
        return;
    const AXElement element = wrap(static_cast<AtspiAccessible*>(g_object_ref(source)));

    if (type.startsWith(QLatin1String("object:state-changed:focused"))) {
        if (event->detail1 == 0)
            return;
        lastFocused = element;
        focusedByProcess.insert(pid, element);
        deliver(element, pid, AXNotification::focusedUIElementChanged);
    } else if (type.startsWith(QLatin1String("object:text-changed"))) {
        deliver(element, pid, AXNotification::valueChanged);
    } else if (type.startsWith(QLatin1String("object:text-selection-changed"))
        || type.startsWith(QLatin1String("object:text-caret-moved"))) {
        deliver(element, pid, AXNotification::selectedTextChanged);
    } else if (type.startsWith(QLatin1String("object:state-changed:defunct"))) {
        if (event->detail1 != 0)
            deliver(element, pid, AXNotification::uiElementDestroyed);
    } else if (type.startsWith(QLatin1String("object:children-changed:remove"))) {
        if (G_VALUE_HOLDS_OBJECT(&event->any_data)) {
            if (auto* child = ATSPI_ACCESSIBLE(g_value_get_object(&event->any_data)))
                deliver(wrap(static_cast<AtspiAccessible*>(g_object_ref(child))), pid, AXNotification::uiElementDestroyed);
        }
    } else if (type.startsWith(QLatin1String("object:bounds-changed"))) {
        if (!G_VALUE_HOLDS_BOXED(&event->any_data))
            return;
        const auto* rect = static_cast<const AtspiRect*>(g_value_get_boxed(&event->any_data));
        if (rect == nullptr)
            return;
        const QRect now(rect->x, rect->y, rect->width, rect->height);
        const QRect before = windowExtents.value(element.identity());
        windowExtents.insert(element.identity(), now);
        if (before.isNull() || before.topLeft() != now.topLeft())
            deliver(element, pid, AXNotification::windowMoved);
        if (before.isNull() || before.size() != now.size())
            deliver(element, pid, AXNotification::windowResized);
    }
}

namespace {

void onAtspiEvent(AtspiEvent* event, void* data)
{
    static_cast<LinuxAccessibility::Private*>(data)->onEvent(event);
    g_boxed_free(ATSPI_TYPE_EVENT, event);
}

bool isQt(AtspiAccessible* object)
{
    GError* error = nullptr;
    GCharPtr toolkit{atspi_accessible_get_toolkit_name(object, &error)};
    return takeError(error) == AXError::success && toolkit.toString().compare(QLatin1String("Qt"), Qt::CaseInsensitive) == 0;
}

// Reads the whole text of a Text element.
AXResult<TextOffsets> readText(AtspiAccessible* object)
{
    GRef<AtspiText> text(atspi_accessible_get_text_iface(object));
    if (!text)
        return AXError::attributeUnsupported;
    GError* error = nullptr;
    GCharPtr raw{atspi_text_get_text(text.get(), 0, -1, &error)};
    if (const auto failed = takeError(error); failed != AXError::success)
        return failed;
    TextOffsets result{raw.toString(), false};
    const qint64 codePoints = codePointCount(result.text);
    if (codePoints != result.text.size()) {
        const qint64 characters = atspi_text_get_character_count(text.get(), &error);
        result.countsUnits = takeError(error) == AXError::success && characters == result.text.size();
    } else {
        // Nothing in the text tells; Qt's bridge counts UTF-16 units.
        result.countsUnits = isQt(object);
    }
    return result;
}

AXResult<AXRange> readSelection(AtspiAccessible* object, const TextOffsets& model)
{
    GRef<AtspiText> text(atspi_accessible_get_text_iface(object));
    if (!text)
        return AXError::attributeUnsupported;
    GError* error = nullptr;
    const int selections = atspi_text_get_n_selections(text.get(), &error);
    if (const auto failed = takeError(error); failed != AXError::success)
        return failed;
    qint64 start = 0;
    qint64 end = 0;
    if (selections > 0) {
        AtspiRange* range = atspi_text_get_selection(text.get(), 0, &error);
        if (const auto failed = takeError(error); failed != AXError::success)
            return failed;
        start = std::min(range->start_offset, range->end_offset);
        end = std::max(range->start_offset, range->end_offset);
        g_free(range);
    } else {
        start = end = atspi_text_get_caret_offset(text.get(), &error);
        if (const auto failed = takeError(error); failed != AXError::success)
            return failed;
    }
    // Offsets outside the text are the app's fault: never trusted.
    const qint64 characters = model.lengthOf(model.text);
    if (start < 0 || end > characters)
        return AXError::cannotComplete;
    const qint64 location = model.toUnits(start);
    return AXRange{location, model.toUnits(end) - location};
}

AXError selectRange(AtspiAccessible* object, const TextOffsets& model, AXRange range)
{
    GRef<AtspiText> text(atspi_accessible_get_text_iface(object));
    if (!text)
        return AXError::attributeUnsupported;
    const auto characters = model.toCharacterRange(range);
    if (!characters)
        return AXError::illegalArgument;
    const auto [start, end] = *characters;
    GError* error = nullptr;
    const int selections = atspi_text_get_n_selections(text.get(), &error);
    if (const auto failed = takeError(error); failed != AXError::success)
        return failed;
    if (range.length == 0) {
        for (int i = selections - 1; i >= 0; --i) {
            atspi_text_remove_selection(text.get(), i, &error);
            if (const auto failed = takeError(error); failed != AXError::success)
                return failed;
        }
        atspi_text_set_caret_offset(text.get(), start, &error);
        return takeError(error);
    }
    const bool done = selections > 0 ? atspi_text_set_selection(text.get(), 0, start, end, &error)
                                     : atspi_text_add_selection(text.get(), start, end, &error);
    if (const auto failed = takeError(error); failed != AXError::success)
        return failed;
    return done ? AXError::success : AXError::cannotComplete;
}

// The length argument of an insertion. Toolkits behind the ATK bridge (GTK, Chromium, Firefox)
// read it in UTF-8 bytes; Qt reads it in its own units and pads a longer length with NULs.
int insertLength(AtspiAccessible* object, const TextOffsets& model, const QString& text)
{
    if (isQt(object))
        return int(model.lengthOf(text));
    return int(text.toUtf8().size());
}

// Replaces the range with the text as one operation: delete, then insert; when the insert is
// refused the deleted text is put back.
AXError replaceRange(AtspiAccessible* object, const TextOffsets& model, AXRange range, const QString& replacement)
{
    GRef<AtspiEditableText> editable(atspi_accessible_get_editable_text_iface(object));
    if (!editable)
        return AXError::attributeUnsupported;
    const auto characters = model.toCharacterRange(range);
    if (!characters)
        return AXError::illegalArgument;
    const auto [start, end] = *characters;
    GError* error = nullptr;
    if (end > start) {
        const bool deleted = atspi_editable_text_delete_text(editable.get(), start, end, &error);
        if (const auto failed = takeError(error); failed != AXError::success)
            return failed;
        if (!deleted)
            return AXError::cannotComplete;
    }
    if (!replacement.isEmpty()) {
        const QByteArray utf8 = replacement.toUtf8();
        const bool inserted = atspi_editable_text_insert_text(editable.get(), start, utf8.constData(),
            insertLength(object, model, replacement), &error);
        const AXError failed = takeError(error);
        if (failed != AXError::success || !inserted) {
            if (end > start) {
                const QByteArray removed = model.text.mid(range.location, range.length).toUtf8();
                atspi_editable_text_insert_text(editable.get(), start, removed.constData(),
                    insertLength(object, model, model.text.mid(range.location, range.length)), &error);
                takeError(error);
            }
            qCWarning(lcAccessibility) << "replace: the app refused the insertion, the removed text was put back";
            return failed != AXError::success ? failed : AXError::cannotComplete;
        }
    }
    // The caret goes after the written text, as a typed replacement leaves it.
    if (GRef<AtspiText> text{atspi_accessible_get_text_iface(object)}) {
        const int caret = start + int(model.lengthOf(replacement));
        atspi_text_set_caret_offset(text.get(), caret, &error);
        takeError(error);
    }
    return AXError::success;
}

AXElement parentOf(AtspiAccessible* object)
{
    GError* error = nullptr;
    AtspiAccessible* parent = atspi_accessible_get_parent(object, &error);
    if (takeError(error) != AXError::success || parent == nullptr)
        return {};
    if (atspi_accessible_get_role(parent, nullptr) == ATSPI_ROLE_DESKTOP_FRAME) {
        g_object_unref(parent);
        return {};
    }
    return wrap(parent);
}

// Depth-first search for an element in the given state, bounded.
AXElement searchInState(AtspiAccessible* root, AtspiStateType state, int depth, int& visited)
{
    if (depth > searchDepthLimit || ++visited > searchNodeLimit)
        return {};
    GError* error = nullptr;
    const int count = atspi_accessible_get_child_count(root, &error);
    if (takeError(error) != AXError::success)
        return {};
    for (int i = 0; i < count && visited <= searchNodeLimit; ++i) {
        AtspiAccessible* child = atspi_accessible_get_child_at_index(root, i, &error);
        if (takeError(error) != AXError::success || child == nullptr)
            continue;
        GRef<AtspiAccessible> owned(child);
        if (hasState(child, state) && (state != ATSPI_STATE_FOCUSED || !hasState(child, ATSPI_STATE_DEFUNCT)))
            return wrap(static_cast<AtspiAccessible*>(g_object_ref(child)));
        if (auto found = searchInState(child, state, depth + 1, visited); !found.isNull())
            return found;
    }
    return {};
}

AXElement findInState(AtspiAccessible* root, AtspiStateType state)
{
    int visited = 0;
    return searchInState(root, state, 0, visited);
}

// The element that focus events named last, while it still has the focus; else the focused
// element a search below the root finds.
AXElement focusedBelow(AtspiAccessible* root, const AXElement& lastNamed)
{
    if (!lastNamed.isNull() && hasState(nativeOf(lastNamed), ATSPI_STATE_FOCUSED))
        return lastNamed;
    return findInState(root, ATSPI_STATE_FOCUSED);
}

QString roleName(AtspiAccessible* object)
{
    GError* error = nullptr;
    const AtspiRole role = atspi_accessible_get_role(object, &error);
    if (takeError(error) != AXError::success)
        return {};
    switch (role) {
    case ATSPI_ROLE_APPLICATION:
        return AXRole::application;
    case ATSPI_ROLE_FRAME:
    case ATSPI_ROLE_WINDOW:
    case ATSPI_ROLE_DIALOG:
    case ATSPI_ROLE_ALERT:
    case ATSPI_ROLE_FILE_CHOOSER:
        return AXRole::window;
    case ATSPI_ROLE_TEXT:
    case ATSPI_ROLE_ENTRY:
    case ATSPI_ROLE_PASSWORD_TEXT:
    case ATSPI_ROLE_EDITBAR:
    case ATSPI_ROLE_TERMINAL:
    case ATSPI_ROLE_DOCUMENT_TEXT:
        // Qt marks only its multi-line fields, GTK both kinds.
        if (role == ATSPI_ROLE_ENTRY || role == ATSPI_ROLE_PASSWORD_TEXT || hasState(object, ATSPI_STATE_SINGLE_LINE)
            || !hasState(object, ATSPI_STATE_MULTI_LINE))
            return AXRole::textField;
        return AXRole::textArea;
    case ATSPI_ROLE_SPIN_BUTTON:
        return AXRole::textField;
    case ATSPI_ROLE_STATIC:
    case ATSPI_ROLE_LABEL:
    case ATSPI_ROLE_CAPTION:
        return AXRole::staticText;
    case ATSPI_ROLE_DOCUMENT_WEB:
        return AXRole::webArea;
    case ATSPI_ROLE_COMBO_BOX:
        return AXRole::comboBox;
    case ATSPI_ROLE_TOOL_BAR:
        return AXRole::toolbar;
    case ATSPI_ROLE_MENU:
    case ATSPI_ROLE_POPUP_MENU:
        return AXRole::menu;
    case ATSPI_ROLE_MENU_BAR:
        return AXRole::menuBar;
    case ATSPI_ROLE_MENU_ITEM:
    case ATSPI_ROLE_CHECK_MENU_ITEM:
    case ATSPI_ROLE_RADIO_MENU_ITEM:
        return AXRole::menuItem;
    case ATSPI_ROLE_PUSH_BUTTON:
    case ATSPI_ROLE_TOGGLE_BUTTON:
        return AXRole::button;
    case ATSPI_ROLE_PANEL:
    case ATSPI_ROLE_FILLER:
        // A top-level element of an app is one of its windows whatever its role (Qt gives plain
        // widget windows the filler role).
        return isTopLevel(object) ? AXRole::window : AXRole::group;
    case ATSPI_ROLE_SECTION:
    case ATSPI_ROLE_PARAGRAPH:
    case ATSPI_ROLE_FORM:
    case ATSPI_ROLE_LANDMARK:
        return AXRole::group;
    default:
        return AXRole::unknown;
    }
}

AXResult<AXValue> subroleOf(AtspiAccessible* object)
{
    GError* error = nullptr;
    const AtspiRole role = atspi_accessible_get_role(object, &error);
    if (const auto failed = takeError(error); failed != AXError::success)
        return failed;
    const QString xmlRoles = objectAttribute(object, "xml-roles");
    if (role == ATSPI_ROLE_PASSWORD_TEXT)
        return AXValue(AXRole::secureTextField);
    if (xmlRoles.split(QLatin1Char(' ')).contains(QLatin1String("searchbox")))
        return AXValue(AXRole::searchField);
    if (role == ATSPI_ROLE_LANDMARK && xmlRoles.split(QLatin1Char(' ')).contains(QLatin1String("search")))
        return AXValue(AXRole::landmarkSearch);
    return AXError::noValue;
}

bool turnStatusOn(const QString& property)
{
    return accessibility_bus::setStatus(QDBusConnection::sessionBus(), property, true).type()
        == QDBusMessage::ReplyMessage;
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

}  // namespace

// --- LinuxAccessibility ---

LinuxAccessibility::LinuxAccessibility(QObject* parent) : QObject(parent), d(std::make_unique<Private>())
{
    d->available = initialiseAtspi();
    if (!d->available) {
        qCWarning(lcAccessibility) << "init: the accessibility bus cannot be reached";
        return;
    }
    d->desktop.reset(atspi_get_desktop(0));
    d->listener = atspi_event_listener_new(onAtspiEvent, d.get(), nullptr);
    GError* error = nullptr;
    atspi_event_listener_register(d->listener, "object:state-changed:focused", &error);
    takeError(error);
    // Events arrive on the default GLib context; Qt's GLib-based dispatcher runs it, any other
    // dispatcher needs a pump.
    auto* dispatcher = QAbstractEventDispatcher::instance(thread());
    if (dispatcher == nullptr || !QByteArray(dispatcher->metaObject()->className()).contains("Glib")) {
        d->pump = new QTimer(this);
        d->pump->setInterval(20);
        connect(d->pump, &QTimer::timeout, this, [] {
            while (g_main_context_iteration(nullptr, FALSE)) {
            }
        });
        d->pump->start();
    }
}

LinuxAccessibility::~LinuxAccessibility()
{
    for (auto* observer : d->observers)
        observer->m_d = nullptr;
    if (d->listener != nullptr) {
        for (const char* type : {"object:state-changed:focused", "object:text-changed", "object:text-selection-changed",
                 "object:text-caret-moved", "object:state-changed:defunct", "object:children-changed:remove",
                 "object:bounds-changed"})
            atspi_event_listener_deregister(d->listener, type, nullptr);
        g_object_unref(d->listener);
    }
}

bool LinuxAccessibility::isAvailable() const { return d->available; }

AXElement LinuxAccessibility::systemWideElement()
{
    if (!d->desktop)
        return AXElement(systemWideIdentity, nullptr);
    return AXElement(systemWideIdentity,
        std::shared_ptr<void>(g_object_ref(d->desktop.get()), [](void* p) { g_object_unref(p); }));
}

AXElement LinuxAccessibility::applicationElement(qint64 processId)
{
    if (d->desktop) {
        GError* error = nullptr;
        const int count = atspi_accessible_get_child_count(d->desktop.get(), &error);
        takeError(error);
        for (int i = 0; i < count; ++i) {
            AtspiAccessible* app = atspi_accessible_get_child_at_index(d->desktop.get(), i, &error);
            if (takeError(error) != AXError::success || app == nullptr)
                continue;
            GRef<AtspiAccessible> owned(app);
            if (qint64(atspi_accessible_get_process_id(app, &error)) == processId && takeError(error) == AXError::success)
                return wrap(owned.release());
            takeError(error);
        }
    }
    return AXElement(noAppPrefix + QString::number(processId), nullptr);
}

AXResult<AXValue> LinuxAccessibility::copyAttribute(const AXElement& element, const QString& attribute)
{
    AtspiAccessible* object = nativeOf(element);
    if (object == nullptr)
        return element.identity().startsWith(noAppPrefix) ? AXError::cannotComplete : AXError::invalidUIElement;
    d->applyTimeout(element);

    if (element.identity() == systemWideIdentity) {
        if (attribute != AXAttribute::focusedUIElement && attribute != AXAttribute::focusedApplication)
            return AXError::attributeUnsupported;
        const AXElement focused = focusedBelow(object, d->lastFocused);
        if (focused.isNull())
            return AXError::noValue;
        if (attribute == AXAttribute::focusedUIElement)
            return AXValue(focused);
        GError* error = nullptr;
        AtspiAccessible* app = atspi_accessible_get_application(nativeOf(focused), &error);
        if (const auto failed = takeError(error); failed != AXError::success)
            return failed;
        return AXValue(wrap(app));
    }

    GError* error = nullptr;
    if (attribute == AXAttribute::role) {
        const QString role = roleName(object);
        return role.isEmpty() ? AXResult<AXValue>(AXError::cannotComplete) : AXValue(role);
    }
    if (attribute == AXAttribute::subrole)
        return subroleOf(object);
    if (attribute == AXAttribute::title) {
        GCharPtr name{atspi_accessible_get_name(object, &error)};
        if (const auto failed = takeError(error); failed != AXError::success)
            return failed;
        return AXValue(name.toString());
    }
    if (attribute == AXAttribute::identifier) {
        GCharPtr id{atspi_accessible_get_accessible_id(object, &error)};
        if (const auto failed = takeError(error); failed != AXError::success)
            return failed;
        if (id.toString().isEmpty())
            return AXError::noValue;
        return AXValue(id.toString());
    }
    if (attribute == AXAttribute::value || attribute == AXAttribute::numberOfCharacters
        || attribute == AXAttribute::selectedText || attribute == AXAttribute::selectedTextRange) {
        const auto text = readText(object);
        if (!text.ok())
            return text.error();
        if (attribute == AXAttribute::value)
            return AXValue(text->text);
        if (attribute == AXAttribute::numberOfCharacters)
            return AXValue(qint64(text->text.size()));
        const auto selection = readSelection(object, *text);
        if (!selection.ok())
            return selection.error();
        if (attribute == AXAttribute::selectedTextRange)
            return AXValue(*selection);
        return AXValue(text->text.mid(selection->location, selection->length));
    }
    if (attribute == AXAttribute::focusedUIElement || attribute == AXAttribute::focusedWindow) {
        const qint64 pid = atspi_accessible_get_process_id(object, &error);
        if (const auto failed = takeError(error); failed != AXError::success)
            return failed;
        const AXElement focused = focusedBelow(object, d->focusedByProcess.value(pid));
        if (attribute == AXAttribute::focusedUIElement)
            return focused.isNull() ? AXResult<AXValue>(AXError::noValue) : AXValue(focused);
        if (!focused.isNull()) {
            if (auto window = copyAttribute(focused, AXAttribute::window); window.ok())
                return window;
        }
        const AXElement active = findInState(object, ATSPI_STATE_ACTIVE);
        return active.isNull() ? AXResult<AXValue>(AXError::noValue) : AXValue(active);
    }
    if (attribute == AXAttribute::focused)
        return AXValue(hasState(object, ATSPI_STATE_FOCUSED));
    if (attribute == AXAttribute::parent) {
        const AXElement parent = parentOf(object);
        return parent.isNull() ? AXResult<AXValue>(AXError::noValue) : AXValue(parent);
    }
    if (attribute == AXAttribute::window || attribute == AXAttribute::editableAncestor) {
        const bool wantsWindow = attribute == AXAttribute::window;
        AXElement current = parentOf(object);
        for (int depth = 0; !current.isNull() && depth < searchDepthLimit; ++depth) {
            AtspiAccessible* node = nativeOf(current);
            if (wantsWindow ? isWindow(node) : hasState(node, ATSPI_STATE_EDITABLE))
                return AXValue(current);
            current = parentOf(node);
        }
        return AXError::noValue;
    }
    if (attribute == AXAttribute::children) {
        const int count = atspi_accessible_get_child_count(object, &error);
        if (const auto failed = takeError(error); failed != AXError::success)
            return failed;
        AXValue::List children;
        for (int i = 0; i < count && i < searchNodeLimit; ++i) {
            AtspiAccessible* child = atspi_accessible_get_child_at_index(object, i, &error);
            if (takeError(error) == AXError::success && child != nullptr)
                children.push_back(AXValue(wrap(child)));
        }
        return AXValue(std::move(children));
    }
    if (attribute == AXAttribute::position || attribute == AXAttribute::size) {
        GRef<AtspiComponent> component(atspi_accessible_get_component_iface(object));
        if (!component)
            return AXError::attributeUnsupported;
        AtspiRect* rect = atspi_component_get_extents(component.get(), ATSPI_COORD_TYPE_SCREEN, &error);
        if (const auto failed = takeError(error); failed != AXError::success)
            return failed;
        const QRectF frame(rect->x, rect->y, rect->width, rect->height);
        g_free(rect);
        if (attribute == AXAttribute::position)
            return AXValue(frame.topLeft());
        return AXValue(frame.size());
    }
    if (attribute == AXAttribute::placeholderValue || attribute == AXAttribute::domIdentifier
        || attribute == AXAttribute::autocompleteValue) {
        const char* name = attribute == AXAttribute::placeholderValue ? "placeholder-text"
            : attribute == AXAttribute::domIdentifier                 ? "id"
                                                                      : "autocomplete";
        const QString value = objectAttribute(object, name);
        return value.isEmpty() ? AXResult<AXValue>(AXError::noValue) : AXValue(value);
    }
    if (attribute == AXAttribute::domClassList) {
        const QString classes = objectAttribute(object, "class");
        if (classes.isEmpty())
            return AXError::noValue;
        AXValue::List list;
        for (const auto& name : classes.split(QLatin1Char(' '), Qt::SkipEmptyParts))
            list.push_back(AXValue(name));
        return AXValue(std::move(list));
    }
    if (attribute == AXAttribute::hasPopup)
        return AXValue(hasState(object, ATSPI_STATE_HAS_POPUP));
    if (attribute == AXAttribute::expanded) {
        if (!hasState(object, ATSPI_STATE_EXPANDABLE))
            return AXError::attributeUnsupported;
        return AXValue(hasState(object, ATSPI_STATE_EXPANDED));
    }
    if (attribute == AXAttribute::chromeNodeId) {
        if (!isChromiumElement(element))
            return AXError::attributeUnsupported;
        return AXValue(element.identity());
    }
    if (attribute == AXAttribute::manualAccessibility)
        return AXValue(accessibility_bus::status(QDBusConnection::sessionBus(), QStringLiteral("ScreenReaderEnabled")));
    return AXError::attributeUnsupported;
}

AXResult<AXValue> LinuxAccessibility::copyParameterizedAttribute(const AXElement& element, const QString& attribute,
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
    const auto text = readText(object);
    if (!text.ok())
        return text.error() == AXError::attributeUnsupported ? AXError::parameterizedAttributeUnsupported : text.error();
    const auto characters = text->toCharacterRange(*range);
    if (!characters)
        return AXError::illegalArgument;
    const QString slice = text->text.mid(range->location, range->length);
    if (attribute == AXParameterizedAttribute::stringForRange)
        return AXValue(slice);

    GRef<AtspiText> textInterface(atspi_accessible_get_text_iface(object));
    const auto [start, end] = *characters;
    GError* error = nullptr;
    if (attribute == AXParameterizedAttribute::boundsForRange) {
        AtspiRect* rect = atspi_text_get_range_extents(textInterface.get(), start, end, ATSPI_COORD_TYPE_SCREEN, &error);
        if (const auto failed = takeError(error); failed != AXError::success)
            return failed;
        const QRectF bounds(rect->x, rect->y, rect->width, rect->height);
        g_free(rect);
        return AXValue(bounds);
    }
    AXAttributedString attributed{slice, {}};
    gint runStart = 0;
    gint runEnd = 0;
    GHashTable* run = atspi_text_get_attribute_run(textInterface.get(), start, TRUE, &runStart, &runEnd, &error);
    if (takeError(error) == AXError::success && run != nullptr) {
        const auto lookup = [run](const char* key) {
            const auto* value = static_cast<const gchar*>(g_hash_table_lookup(run, key));
            return value == nullptr ? QString() : QString::fromUtf8(value);
        };
        const QString family = lookup("family-name");
        const double size = lookup("size").toDouble();
        if (!family.isEmpty() && size > 0)
            attributed.attributes.insert(QStringLiteral("AXFont"),
                QVariantMap{{QStringLiteral("AXFontName"), family}, {QStringLiteral("AXFontSize"), size}});
        if (const QVariant colour = colourOf(lookup("fg-color")); colour.isValid())
            attributed.attributes.insert(QStringLiteral("AXForegroundColor"), colour);
        g_hash_table_unref(run);
    }
    return AXValue(attributed);
}

AXError LinuxAccessibility::setAttribute(const AXElement& element, const QString& attribute, const AXValue& value)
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
        const bool enabled = turnStatusOn(QStringLiteral("IsEnabled"));
        const bool screenReader = turnStatusOn(QStringLiteral("ScreenReaderEnabled"));
        return enabled && screenReader ? AXError::success : AXError::cannotComplete;
    }
    if (attribute != AXAttribute::selectedTextRange && attribute != AXAttribute::selectedText
        && attribute != AXAttribute::value)
        return AXError::attributeUnsupported;
    const auto text = readText(object);
    if (!text.ok())
        return text.error();
    if (attribute == AXAttribute::selectedTextRange) {
        const auto* range = value.get<AXRange>();
        return range == nullptr ? AXError::illegalArgument : selectRange(object, *text, *range);
    }
    const auto* replacement = value.get<QString>();
    if (replacement == nullptr)
        return AXError::illegalArgument;
    if (!hasState(object, ATSPI_STATE_EDITABLE))
        return AXError::illegalArgument;
    if (attribute == AXAttribute::value)
        return replaceRange(object, *text, {0, text->text.size()}, *replacement);
    const auto selection = readSelection(object, *text);
    if (!selection.ok())
        return selection.error();
    return replaceRange(object, *text, *selection, *replacement);
}

AXResult<bool> LinuxAccessibility::isAttributeSettable(const AXElement& element, const QString& attribute)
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
    AtspiAccessible* object = nativeOf(element);
    if (object == nullptr || element.identity() == systemWideIdentity)
        return AXError::invalidUIElement;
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

bool LinuxAccessibility::isChromiumElement(const AXElement& element)
{
    AtspiAccessible* object = nativeOf(element);
    if (object == nullptr || element.identity() == systemWideIdentity)
        return false;
    d->applyTimeout(element);
    GError* error = nullptr;
    GCharPtr toolkit{atspi_accessible_get_toolkit_name(object, &error)};
    if (takeError(error) != AXError::success)
        return false;
    // Chromium and every Electron app answer with the engine's name.
    return toolkit.toString().contains(QLatin1String("chrom"), Qt::CaseInsensitive);
}

std::unique_ptr<AXObserver> LinuxAccessibility::createObserver(qint64 processId, AXObserver::Callback callback)
{
    if (!d->available || d->listener == nullptr)
        return nullptr;
    if (!d->observing) {
        for (const char* type : {"object:text-changed", "object:text-selection-changed", "object:text-caret-moved",
                 "object:state-changed:defunct", "object:children-changed:remove", "object:bounds-changed"}) {
            GError* error = nullptr;
            atspi_event_listener_register(d->listener, type, &error);
            if (takeError(error) != AXError::success)
                return nullptr;
        }
        d->observing = true;
    }
    return std::make_unique<LinuxObserver>(*d, processId, std::move(callback));
}
