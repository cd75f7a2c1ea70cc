#include "platform/linux/atspi_objects.h"

#include <QDBusConnection>
#include <QHash>

#include <algorithm>
#include <array>
#include <mutex>
#include <utility>

PARLAVENT_LOGGER(lcAccessibility, "Accessibility")

// libatspi's own way to its object of an app's path, which every element it hands out comes from.
extern "C" AtspiAccessible* _atspi_ref_accessible(const char* app, const char* path);

namespace atspi_objects {

namespace {
int timeoutsSeen = 0;
bool cutAfterTimeout = false;
// What the rest of a call waits once one of its parts ran out of time: next to nothing.
constexpr int cutTimeoutMs = 1;
}  // namespace

int callsTimedOut()
{
    return timeoutsSeen;
}

bool cutShortAfterTimeout(bool on)
{
    return std::exchange(cutAfterTimeout, on);
}

AXError takeError(GError*& error)
{
    if (error == nullptr)
        return AXError::success;
    const QString message = QString::fromUtf8(error->message);
    g_clear_error(&error);
    // libatspi's words for a call that ran past its timeout ("timeout from dbind"), and libdbus's.
    if (message.contains(QLatin1String("timeout"), Qt::CaseInsensitive) || message.contains(QLatin1String("Did not receive a reply"))
        || message.contains(QLatin1String("NoReply"))) {
        ++timeoutsSeen;
        if (cutAfterTimeout)
            atspi_set_timeout(cutTimeoutMs, -1);
        return AXError::cannotComplete;
    }
    if (message.contains(QLatin1String("UnknownObject")) || message.contains(QLatin1String("ServiceUnknown"))
        || message.contains(QLatin1String("defunct")))
        return AXError::invalidUIElement;
    if (message.contains(QLatin1String("UnknownMethod")) || message.contains(QLatin1String("UnknownInterface")))
        return AXError::attributeUnsupported;
    return AXError::cannotComplete;
}

AXResult<QRectF> takeRect(AtspiRect* rect, GError*& error)
{
    const std::unique_ptr<AtspiRect, decltype(&g_free)> owned(rect, g_free);
    if (const auto failed = takeError(error); failed != AXError::success)
        return failed;
    if (!owned)
        return AXError::failure;
    return QRectF(owned->x, owned->y, owned->width, owned->height);
}

QString busOf(AtspiAccessible* object)
{
    const auto* base = reinterpret_cast<const AtspiObject*>(object);
    return base != nullptr && base->app != nullptr ? QString::fromUtf8(base->app->bus_name) : QString();
}

QString ownBus()
{
    // The name Qt gives its connection to the accessibility bus.
    const QDBusConnection bridge(QStringLiteral("a11y"));
    return bridge.isConnected() ? bridge.baseService() : QString();
}

bool isOwn(AtspiAccessible* object)
{
    const QString own = ownBus();
    return !own.isEmpty() && busOf(object) == own;
}

QString objectPathOf(AtspiAccessible* object)
{
    return QString::fromUtf8(object->parent.path);
}

QString wrapIdentity(AtspiAccessible* object)
{
    const auto* base = reinterpret_cast<const AtspiObject*>(object);
    return busOf(object) + QLatin1Char(':') + QString::fromUtf8(base->path);
}

AXElement wrap(AtspiAccessible* object)
{
    if (object == nullptr)
        return {};
    return AXElement(wrapIdentity(object), std::shared_ptr<void>(object, [](void* p) { g_object_unref(p); }));
}

AXElement elementAt(const QString& bus, const QString& path)
{
    return wrap(_atspi_ref_accessible(bus.toUtf8().constData(), path.toUtf8().constData()));
}

namespace {
StateSnapshot* openStateSnapshot = nullptr;
}  // namespace

void setStateSnapshot(StateSnapshot* snapshot, bool on)
{
    if (on && openStateSnapshot == nullptr)
        openStateSnapshot = snapshot;
    else if (!on && openStateSnapshot == snapshot)
        openStateSnapshot = nullptr;
}

bool hasState(AtspiAccessible* object, AtspiStateType state)
{
    GRef<AtspiStateSet> states(openStateSnapshot != nullptr ? openStateSnapshot->states(object)
                                                            : GRef<AtspiStateSet>(atspi_accessible_get_state_set(object)));
    return states && atspi_state_set_contains(states.get(), state);
}

AtspiRole roleOf(AtspiAccessible* object, GError** error)
{
    return openStateSnapshot != nullptr ? openStateSnapshot->role(object, error) : atspi_accessible_get_role(object, error);
}

AXResult<QString> stringOf(AtspiAccessible* object, gchar* (*get)(AtspiAccessible*, GError**))
{
    GError* error = nullptr;
    GCharPtr value{get(object, &error)};
    if (const auto failed = takeError(error); failed != AXError::success)
        return failed;
    return value.toString();
}

TextToolkit toolkitOf(AtspiAccessible* object)
{
    const auto toolkit = stringOf(object, atspi_accessible_get_toolkit_name);
    if (!toolkit.ok())
        return TextToolkit::other;
    if (toolkit->compare(QLatin1String("Qt"), Qt::CaseInsensitive) == 0)
        return TextToolkit::qt;
    if (toolkit->compare(QLatin1String("Gecko"), Qt::CaseInsensitive) == 0)
        return TextToolkit::gecko;
    // Chromium and every Electron app answer with the engine's name.
    if (toolkit->contains(QLatin1String("chrom"), Qt::CaseInsensitive))
        return TextToolkit::chromium;
    return TextToolkit::other;
}

AXElement parentOf(AtspiAccessible* object)
{
    return parentAndRole(object).first;
}

std::pair<AXElement, AtspiRole> parentAndRole(AtspiAccessible* object)
{
    GError* error = nullptr;
    AtspiAccessible* parent = atspi_accessible_get_parent(object, &error);
    if (takeError(error) != AXError::success || parent == nullptr)
        return {AXElement(), ATSPI_ROLE_INVALID};
    const AtspiRole role = roleOf(parent, nullptr);
    if (role == ATSPI_ROLE_DESKTOP_FRAME) {
        g_object_unref(parent);
        return {AXElement(), ATSPI_ROLE_INVALID};
    }
    return {wrap(parent), role};
}

namespace {

bool isSearchable(AtspiAccessible* object, AtspiStateType state)
{
    return hasState(object, state) && (state != ATSPI_STATE_FOCUSED || !hasState(object, ATSPI_STATE_DEFUNCT));
}

// A bounded depth-first walk for elements in a state, ranked from 0 (the one sought: the walk ends
// at the first) to rankCount - 1; the first element of each rank is kept.
struct StateSearch {
    static constexpr int rankCount = focusRankCount;
    AtspiStateType state;
    int (*rank)(AtspiAccessible*);
    std::array<AXElement, rankCount> firsts{};
    int visited = 0;

    bool found() const { return !firsts[0].isNull(); }

    void walk(AtspiAccessible* root, int depth)
    {
        if (depth > searchDepthLimit || ++visited > searchNodeLimit)
            return;
        GError* error = nullptr;
        const int count = atspi_accessible_get_child_count(root, &error);
        if (takeError(error) != AXError::success)
            return;
        for (int i = 0; i < count && visited <= searchNodeLimit && !found(); ++i) {
            AtspiAccessible* child = atspi_accessible_get_child_at_index(root, i, &error);
            if (takeError(error) != AXError::success || child == nullptr)
                continue;
            GRef<AtspiAccessible> owned(child);
            if (depth == 0 && isOwn(child))
                continue;
            if (isSearchable(child, state)) {
                AXElement& first = firsts[std::clamp(rank(child), 0, rankCount - 1)];
                if (first.isNull())
                    first = wrap(static_cast<AtspiAccessible*>(g_object_ref(child)));
            }
            walk(child, depth + 1);
        }
    }
};

int anyInState(AtspiAccessible*)
{
    return 0;
}

int focusRank(AtspiAccessible* object)
{
    const bool showing = hasState(object, ATSPI_STATE_SHOWING);
    const bool text = GRef<AtspiText>(atspi_accessible_get_text_iface(object)) != nullptr;
    return focusRankOf(showing, text && hasState(object, ATSPI_STATE_EDITABLE), text);
}

}  // namespace

bool isEditableText(AtspiAccessible* object)
{
    GRef<AtspiText> text(atspi_accessible_get_text_iface(object));
    return text && hasState(object, ATSPI_STATE_EDITABLE);
}

bool isDocumentOfBlocks(AtspiAccessible* object)
{
    return roleOf(object, nullptr) == ATSPI_ROLE_DOCUMENT_WEB && hasState(object, ATSPI_STATE_EDITABLE)
        && hasState(object, ATSPI_STATE_FOCUSABLE) && atspi_accessible_get_child_count(object, nullptr) > 0;
}

bool isBlockRole(AtspiRole role)
{
    return role == ATSPI_ROLE_PARAGRAPH || role == ATSPI_ROLE_HEADING || role == ATSPI_ROLE_SECTION
        || role == ATSPI_ROLE_BLOCK_QUOTE || role == ATSPI_ROLE_LIST || role == ATSPI_ROLE_LIST_ITEM;
}

GRef<AtspiAccessible> childAtOffset(AtspiAccessible* object, int offset)
{
    GRef<AtspiHypertext> hypertext(atspi_accessible_get_hypertext_iface(object));
    if (!hypertext)
        return nullptr;
    GError* error = nullptr;
    const int index = atspi_hypertext_get_link_index(hypertext.get(), offset, &error);
    if (takeError(error) != AXError::success || index < 0)
        return nullptr;
    GRef<AtspiHyperlink> link(atspi_hypertext_get_link(hypertext.get(), index, &error));
    if (takeError(error) != AXError::success || !link)
        return nullptr;
    GRef<AtspiAccessible> child(atspi_hyperlink_get_object(link.get(), 0, &error));
    if (takeError(error) != AXError::success)
        return nullptr;
    return child;
}

bool selectionSpansBlocks(AtspiAccessible* document)
{
    GRef<AtspiText> text(atspi_accessible_get_text_iface(document));
    if (!text)
        return false;
    GError* error = nullptr;
    AtspiRange* range = atspi_text_get_selection(text.get(), 0, &error);
    const bool spans = takeError(error) == AXError::success && range != nullptr && range->end_offset - range->start_offset >= 2;
    g_free(range);
    return spans;
}

bool isWritableBlock(AtspiAccessible* object)
{
    const AtspiRole role = roleOf(object, nullptr);
    return (role == ATSPI_ROLE_PARAGRAPH || role == ATSPI_ROLE_HEADING || role == ATSPI_ROLE_SECTION)
        && hasState(object, ATSPI_STATE_EDITABLE) && !hasState(object, ATSPI_STATE_FOCUSABLE);
}

AXElement caretBlockOf(AtspiAccessible* document)
{
    // Nested blocks (a list in a quote) are few levels deep.
    constexpr int blockDepthLimit = 8;
    GRef<AtspiAccessible> current(static_cast<AtspiAccessible*>(g_object_ref(document)));
    for (int depth = 0; depth < blockDepthLimit; ++depth) {
        GRef<AtspiText> text(atspi_accessible_get_text_iface(current.get()));
        if (!text)
            break;
        GError* error = nullptr;
        const int caret = atspi_text_get_caret_offset(text.get(), &error);
        if (takeError(error) != AXError::success || caret < 0)
            break;
        // A caret in a block stands at the block's placeholder in the text around it.
        GRef<AtspiAccessible> child = childAtOffset(current.get(), caret);
        if (!child || !isBlockRole(roleOf(child.get(), nullptr)))
            break;
        current = std::move(child);
    }
    if (current.get() == document)
        return {};
    return wrap(current.release());
}

AXElement documentAbove(AtspiAccessible* object)
{
    constexpr int documentDepthLimit = 8;
    AXElement current = parentOf(object);
    for (int depth = 0; !current.isNull() && depth < documentDepthLimit; ++depth) {
        const AtspiRole role = roleOf(nativeOf(current), nullptr);
        if (role == ATSPI_ROLE_DOCUMENT_WEB)
            return current;
        if (role == ATSPI_ROLE_APPLICATION || role == ATSPI_ROLE_FRAME)
            return {};
        current = parentOf(nativeOf(current));
    }
    return {};
}

AXElement windowOf(const AXElement& element)
{
    AXElement window = element;
    for (int depth = 0; depth < searchDepthLimit; ++depth) {
        auto [parent, role] = parentAndRole(nativeOf(window));
        if (parent.isNull() || role == ATSPI_ROLE_APPLICATION)
            break;
        window = std::move(parent);
    }
    return window;
}

AXElement findInState(AtspiAccessible* root, AtspiStateType state)
{
    StateSearch search{state, anyInState};
    search.walk(root, 0);
    return search.firsts[0];
}

int focusRankOf(bool showing, bool editableText, bool text)
{
    if (editableText)
        return showing ? 0 : 2;
    if (showing && text)
        return 1;
    return 3;
}

int namedFocusRank(const AXElement& lastNamed, bool namedLostItLast)
{
    AtspiAccessible* named = nativeOf(lastNamed);
    const bool namedHolds = named != nullptr
        && (isSearchable(named, ATSPI_STATE_FOCUSED) || (namedLostItLast && !hasState(named, ATSPI_STATE_DEFUNCT)));
    return namedHolds ? focusRank(named) : focusRankCount;
}

AXElement pickFocused(const std::array<AXElement, focusRankCount>& firsts, int namedRank, const AXElement& lastNamed)
{
    for (int rank = 0; rank < focusRankCount; ++rank) {
        if (namedRank == rank)
            return lastNamed;
        if (!firsts[std::size_t(rank)].isNull())
            return firsts[std::size_t(rank)];
    }
    return {};
}

AXElement focusedBelow(AtspiAccessible* root, const AXElement& lastNamed, bool namedLostItLast)
{
    const int namedRank = namedFocusRank(lastNamed, namedLostItLast);
    if (namedRank == 0)
        return lastNamed;
    // The element the events named is searched first, then its window: the events and the tree
    // agree on focused text in sight, which wins over any other focused element.
    StateSearch search{ATSPI_STATE_FOCUSED, focusRank};
    if (namedRank < focusRankCount) {
        search.walk(nativeOf(lastNamed), 0);
        if (!search.found()) {
            const AXElement window = windowOf(lastNamed);
            // A claim from a window that does not show (a dialog Qt keeps hidden, whose list still
            // names its item focused) holds nothing: the app's windows are searched instead.
            if (!hasState(nativeOf(window), ATSPI_STATE_SHOWING)) {
                StateSearch whole{ATSPI_STATE_FOCUSED, focusRank};
                whole.walk(root, 0);
                return pickFocused(whole.firsts, focusRankCount, {});
            }
            search.walk(nativeOf(window), 0);
        }
    } else {
        search.walk(root, 0);
    }
    return pickFocused(search.firsts, namedRank, lastNamed);
}

namespace {

// The application element of the object's app: libatspi's record of the app holds it once known,
// without the walk up the tree that asks the app for every ancestor.
GRef<AtspiAccessible> applicationOf(AtspiAccessible* object)
{
    const auto* base = reinterpret_cast<const AtspiObject*>(object);
    if (base != nullptr && base->app != nullptr && base->app->root != nullptr)
        return GRef<AtspiAccessible>(static_cast<AtspiAccessible*>(g_object_ref(base->app->root)));
    GError* error = nullptr;
    GRef<AtspiAccessible> app(atspi_accessible_get_application(object, &error));
    if (takeError(error) != AXError::success)
        return {};
    return app;
}

}  // namespace

bool isGtk4(AtspiAccessible* object)
{
    const GRef<AtspiAccessible> app = applicationOf(object);
    if (!app)
        return false;
    const auto toolkit = stringOf(app.get(), atspi_accessible_get_toolkit_name);
    if (!toolkit.ok() || toolkit->compare(QLatin1String("GTK"), Qt::CaseInsensitive) != 0)
        return false;
    const auto version = stringOf(app.get(), atspi_accessible_get_toolkit_version);
    return version.ok() && version->startsWith(QLatin1String("4."));
}

bool isOffice(AtspiAccessible* object)
{
    const GRef<AtspiAccessible> app = applicationOf(object);
    if (!app)
        return false;
    const auto name = stringOf(app.get(), atspi_accessible_get_name);
    return name.ok() && *name == QLatin1String("soffice");
}

bool sendWithoutReply(AtspiAccessible* object, const char* interface, const char* method, int first, int second)
{
    const auto* base = reinterpret_cast<const AtspiObject*>(object);
    if (base == nullptr || base->app == nullptr || base->app->bus_name == nullptr || base->path == nullptr)
        return false;
    // libatspi talks to an app over its own connection where it has one, else over the bus.
    DBusConnection* connection = base->app->bus != nullptr ? base->app->bus : atspi_get_a11y_bus();
    if (connection == nullptr)
        return false;
    DBusMessage* call = dbus_message_new_method_call(base->app->bus_name, base->path, interface, method);
    if (call == nullptr)
        return false;
    dbus_int32_t arguments[2] = {first, second};
    bool sent = dbus_message_append_args(call, DBUS_TYPE_INT32, &arguments[0], DBUS_TYPE_INT32, &arguments[1], DBUS_TYPE_INVALID);
    if (sent) {
        dbus_message_set_no_reply(call, TRUE);
        sent = dbus_connection_send(connection, call, nullptr);
        dbus_connection_flush(connection);
    }
    dbus_message_unref(call);
    return sent;
}

namespace {

// The element that lists the child among its children, below the root and bounded: LibreOffice's
// root pane names its frame as its parent, while GTK's own elements hold it between them.
AXElement holderOf(AtspiAccessible* root, const AXElement& child, int depth)
{
    GError* error = nullptr;
    const int count = atspi_accessible_get_child_count(root, &error);
    if (takeError(error) != AXError::success || depth > 6)
        return {};
    for (int i = 0; i < count && i < 16; ++i) {
        AXElement next = wrap(atspi_accessible_get_child_at_index(root, i, &error));
        if (takeError(error) != AXError::success || next.isNull())
            continue;
        if (next == child)
            return wrap(static_cast<AtspiAccessible*>(g_object_ref(root)));
        if (AXElement found = holderOf(nativeOf(next), child, depth + 1); !found.isNull())
            return found;
    }
    return {};
}

std::optional<QPoint> cornerOf(AtspiAccessible* element, AtspiCoordType space)
{
    const auto extents = extentsOf(element, space);
    return extents ? std::optional(extents->topLeft()) : std::nullopt;
}

}  // namespace

std::optional<QRect> extentsOf(AtspiAccessible* element, AtspiCoordType space)
{
    GRef<AtspiComponent> component(atspi_accessible_get_component_iface(element));
    if (!component)
        return std::nullopt;
    GError* error = nullptr;
    AtspiRect* rect = atspi_component_get_extents(component.get(), space, &error);
    const auto extents = takeRect(rect, error);
    return extents.ok() ? std::optional(extents->toRect()) : std::nullopt;
}

std::optional<QPoint> geckoOrigin(AtspiAccessible* object)
{
    // Gecko answers -1 for every side of an element that is not laid out yet.
    const auto placed = [object](AtspiCoordType space) {
        const auto extents = extentsOf(object, space);
        return extents && extents->width() > 0 && extents->height() > 0 ? extents : std::nullopt;
    };
    const auto onScreen = placed(ATSPI_COORD_TYPE_SCREEN);
    const auto inWindow = placed(ATSPI_COORD_TYPE_WINDOW);
    if (!onScreen || !inWindow)
        return std::nullopt;
    return onScreen->topLeft() - inWindow->topLeft();
}

std::optional<QPoint> officeOrigin(AtspiAccessible* object)
{
    AXElement pane = wrap(static_cast<AtspiAccessible*>(g_object_ref(object)));
    for (int depth = 0; depth < searchDepthLimit && !pane.isNull(); ++depth) {
        if (roleOf(nativeOf(pane), nullptr) != ATSPI_ROLE_ROOT_PANE) {
            pane = parentOf(nativeOf(pane));
            continue;
        }
        const AXElement frame = parentOf(nativeOf(pane));
        const AXElement holder = frame.isNull() ? AXElement() : holderOf(nativeOf(frame), pane, 0);
        if (holder.isNull() || holder == frame)
            return std::nullopt;
        const auto counted = cornerOf(nativeOf(pane), ATSPI_COORD_TYPE_WINDOW);
        const auto drawn = cornerOf(nativeOf(holder), ATSPI_COORD_TYPE_SCREEN);
        if (!counted || !drawn)
            return std::nullopt;
        return *drawn - *counted;
    }
    return std::nullopt;
}

namespace {
// Asked on every bounds read: an app's answer is kept by its bus name, which names one connection
// and is never given again while the bus runs, until the name leaves the bus.
struct ScreenCoordinates {
    std::mutex lock;
    QHash<QString, bool> byApp;
};

ScreenCoordinates& screenCoordinates()
{
    static ScreenCoordinates kept;
    return kept;
}
}  // namespace

bool knowsScreenCoordinates(AtspiAccessible* object)
{
    auto& [lock, byApp] = screenCoordinates();
    const QString bus = busOf(object);
    {
        const std::lock_guard guard(lock);
        if (const auto known = byApp.constFind(bus); !bus.isEmpty() && known != byApp.constEnd())
            return *known;
    }
    const bool screen = !isGtk4(object) && !isOffice(object);
    const std::lock_guard guard(lock);
    if (!bus.isEmpty())
        byApp.insert(bus, screen);
    return screen;
}

void forgetScreenCoordinates(const QString& bus)
{
    auto& [lock, byApp] = screenCoordinates();
    const std::lock_guard guard(lock);
    byApp.remove(bus);
}

AXResult<QRectF> screenExtents(AtspiAccessible* object, const WindowOrigin& origin)
{
    GRef<AtspiComponent> component(atspi_accessible_get_component_iface(object));
    if (!component)
        return AXError::attributeUnsupported;
    const bool screen = knowsScreenCoordinates(object);
    GError* error = nullptr;
    AtspiRect* rect =
        atspi_component_get_extents(component.get(), screen ? ATSPI_COORD_TYPE_SCREEN : ATSPI_COORD_TYPE_WINDOW, &error);
    const auto frame = takeRect(rect, error);
    if (!frame.ok() || screen)
        return frame;
    const auto at = origin();
    if (!at)
        return AXError::cannotComplete;
    return frame->translated(*at);
}

}  // namespace atspi_objects
