/*
 * Answers questions about windows and their applications over an xcb connection of its own, and
 * tells when the active window changes or a watched process ends. Queries wait for the server's
 * replies, and events that arrive meanwhile land in xcb's queue, where the socket notifier cannot
 * see them. Methods that asked the server therefore call scheduleRead(), which has readEvents()
 * empty that queue soon after. Applications are found by matching a window's properties and its
 * process against the desktop entries, which are loaded on first use.
 */
#include "platform/linux/x11_workspace.h"

#include "common/logging.h"
#include "platform/linux/app_bundle_facts.h"
#include "platform/linux/desktop_entries.h"

#include <QFileInfo>
#include <QSocketNotifier>
#include <QTimer>

#include <sys/syscall.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <cstring>
#include <map>

PARLAVENT_LOGGER(lcWorkspace, "Workspace")

namespace {
// Indexes both atomNames and Private::atoms, so the order here must match the order of the names
// below. AtomCount stays last, as it sizes both arrays.
enum AtomIndex {
    NetActiveWindow,
    NetClientList,
    NetClientListStacking,
    NetWmPid,
    NetWmName,
    Utf8String,
    GtkApplicationId,
    KdeDesktopFile,
    AtomCount
};
const char* const atomNames[AtomCount] = {
    "_NET_ACTIVE_WINDOW", "_NET_CLIENT_LIST", "_NET_CLIENT_LIST_STACKING", "_NET_WM_PID",
    "_NET_WM_NAME",       "UTF8_STRING",      "_GTK_APPLICATION_ID",       "_KDE_NET_WM_DESKTOP_FILE"};
}  // namespace

// The X connection with its atoms, and what was learned and kept. A null connection means no
// display: the methods that need one check for it first.
struct X11Workspace::Private {
    xcb_connection_t* connection = nullptr;
    xcb_window_t root = 0;
    xcb_atom_t atoms[AtomCount] = {};
    QSocketNotifier* notifier = nullptr;
    bool readScheduled = false;
    std::optional<QStringList> applicationFolders;
    std::unique_ptr<DesktopEntryIndex> entries;
    // The package version of each program asked about (none: dpkg does not know it).
    std::map<QString, std::optional<QString>> versions;
    // The pidfd of each watched process, until it ends.
    std::map<qint64, std::unique_ptr<QSocketNotifier>> watched;

    // A property's request; its answer comes with propertyValue, so that several can be asked at once.
    xcb_get_property_cookie_t askProperty(xcb_window_t window, xcb_atom_t atom, xcb_atom_t type) const
    {
        // The length is in units of four bytes, so up to 4 MiB of the value is read. The property
        // is not deleted.
        return xcb_get_property(connection, 0, window, atom, type, 0, 1 << 20);
    }
    // The raw value of a property; empty when the window or property is missing.
    QByteArray propertyValue(xcb_get_property_cookie_t cookie, uint8_t* format = nullptr) const
    {
        // Each cookie can be redeemed once. The reply and the error are malloc'ed by xcb and freed
        // here; the value is copied out before its reply goes.
        xcb_generic_error_t* error = nullptr;
        xcb_get_property_reply_t* reply = xcb_get_property_reply(connection, cookie, &error);
        free(error);
        if (!reply)
            return {};
        // The value's length is already in bytes (items times the format's width).
        QByteArray value(static_cast<const char*>(xcb_get_property_value(reply)), xcb_get_property_value_length(reply));
        if (format)
            *format = reply->format;
        free(reply);
        return value;
    }

    QList<quint32> cardinals(xcb_window_t window, xcb_atom_t atom, xcb_atom_t type) const
    {
        return cardinalValues(askProperty(window, atom, type));
    }
    QList<quint32> cardinalValues(xcb_get_property_cookie_t cookie) const
    {
        // Stays 0 when there is no reply, so a vanished window gives an empty list just as a
        // missing property does.
        uint8_t format = 0;
        const QByteArray value = propertyValue(cookie, &format);
        QList<quint32> result;
        if (format != 32)
            return result;
        // xcb packs 32-bit items in four bytes each, unlike Xlib's longs: 12 bytes give three
        // items. A rest shorter than four bytes is dropped.
        for (qsizetype offset = 0; offset + 4 <= value.size(); offset += 4) {
            quint32 item = 0;
            std::memcpy(&item, value.constData() + offset, sizeof item);
            result.append(item);
        }
        return result;
    }

    QString text(xcb_window_t window, xcb_atom_t atom, xcb_atom_t type) const
    {
        return textValue(askProperty(window, atom, type));
    }
    QString textValue(xcb_get_property_cookie_t cookie) const
    {
        QByteArray value = propertyValue(cookie);
        // Some clients count the closing zero byte in the property's length; it must not end up in
        // the string.
        if (value.endsWith('\0'))
            value.chop(1);
        return QString::fromUtf8(value);
    }

    // 0 when the window does not name its process. The number is the client's own claim, not
    // something the server checks.
    qint64 pidOf(xcb_window_t window) const
    {
        const auto pid = cardinals(window, atoms[NetWmPid], XCB_ATOM_CARDINAL);
        return pid.isEmpty() ? 0 : qint64(pid[0]);
    }
};

X11Workspace::X11Workspace(QObject* parent, std::optional<QStringList> applicationFolders)
    : Workspace(parent), d(std::make_unique<Private>())
{
    d->applicationFolders = std::move(applicationFolders);
    int screenNumber = 0;
    d->connection = xcb_connect(nullptr, &screenNumber);
    // xcb_connect returns an object even when it fails, and that must be released too. With
    // connection back at null, queries return empty answers.
    if (xcb_connection_has_error(d->connection)) {
        qCWarning(lcWorkspace) << "connect: no X display; the front app is unknown";
        xcb_disconnect(d->connection);
        d->connection = nullptr;
        return;
    }
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(d->connection));
    // The display string may name a screen: ":0.1" gives screenNumber 1, so the iterator moves one
    // step to that screen's root.
    for (int index = 0; index < screenNumber && screens.rem > 0; ++index)
        xcb_screen_next(&screens);
    d->root = screens.data->root;

    xcb_intern_atom_cookie_t cookies[AtomCount];
    // All names are sent before the first reply is awaited, which costs one round trip instead of
    // one for each atom.
    for (int index = 0; index < AtomCount; ++index)
        cookies[index] = xcb_intern_atom(d->connection, 0, uint16_t(qstrlen(atomNames[index])), atomNames[index]);
    for (int index = 0; index < AtomCount; ++index) {
        // Without a reply the atom stays 0, which names no property.
        if (xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(d->connection, cookies[index], nullptr)) {
            d->atoms[index] = reply->atom;
            free(reply);
        }
    }
    // Event masks are kept per client, so this does not disturb what others select on the root
    // window. It brings notices for all of the root's properties; readEvents() picks out the one
    // that matters.
    const uint32_t eventMask = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_change_window_attributes(d->connection, d->root, XCB_CW_EVENT_MASK, &eventMask);
    xcb_flush(d->connection);
    d->notifier = new QSocketNotifier(xcb_get_file_descriptor(d->connection), QSocketNotifier::Read, this);
    connect(d->notifier, &QSocketNotifier::activated, this, &X11Workspace::readEvents);
}

X11Workspace::~X11Workspace()
{
    // A QSocketNotifier does not own its descriptor, so the pidfds still being watched are closed
    // by hand.
    for (const auto& [pid, notifier] : d->watched)
        ::close(int(notifier->socket()));
    if (d->connection)
        xcb_disconnect(d->connection);
}

bool X11Workspace::isConnected() const
{
    return d->connection != nullptr;
}

std::optional<DesktopEntry> X11Workspace::desktopEntry(const QString& id)
{
    return entries().find({.applicationId = id, .wmInstance = {}, .wmClass = {}, .executable = {}});
}

AppBundleInfo X11Workspace::bundleInfo(const RunningApplication& app)
{
    // Each fact is filled in on its own: when the executable cannot be found, the launch date and
    // the desktop entry are still looked up.
    AppBundleInfo info;
    const QString executable = app_bundle_facts::executableOf(app.processIdentifier);
    if (!executable.isEmpty()) {
        // An unknown version is stored as well, so a program without a package is not looked up
        // again. Entries stay as long as this object lives.
        auto version = d->versions.find(executable);
        if (version == d->versions.end())
            version = d->versions.emplace(executable, app_bundle_facts::packageVersion(executable)).first;
        if (version->second)
            info.version = *version->second;
        info.isChromium = app_bundle_facts::embedsChromium(QFileInfo(executable).path());
    }
    info.launchDate = app_bundle_facts::launchDate(app.processIdentifier);
    if (const auto entry = desktopEntry(app.bundleIdentifier))
        info.handlesWeb = app_bundle_facts::handlesWeb(entry->mimeTypes);
    return info;
}

// True when the process is being watched, also if it already was; false when the kernel gives no
// pidfd, for instance because the process is gone.
bool X11Workspace::watchTermination(qint64 processIdentifier)
{
    if (d->watched.contains(processIdentifier))
        return true;
    const int fd = int(::syscall(SYS_pidfd_open, pid_t(processIdentifier), 0));
    if (fd < 0)
        return false;
    // A pidfd becomes readable when its process ends, so the end arrives through the event loop
    // without polling.
    auto notifier = std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Read);
    QSocketNotifier* raw = notifier.get();
    connect(raw, &QSocketNotifier::activated, this, [this, raw, processIdentifier] {
        // Told once; forgotten later, as the notifier is the caller.
        raw->setEnabled(false);
        // Deleting the notifier inside its own signal would pull it from under the running call,
        // so removal is queued. With this as the context, the queued call is dropped if the
        // workspace is destroyed first.
        QMetaObject::invokeMethod(
            this,
            [this, processIdentifier] {
                const auto found = d->watched.find(processIdentifier);
                if (found == d->watched.end())
                    return;
                ::close(int(found->second->socket()));
                d->watched.erase(found);
            },
            Qt::QueuedConnection);
        Q_EMIT applicationTerminated(processIdentifier);
    });
    d->watched.emplace(processIdentifier, std::move(notifier));
    return true;
}

// Built on first use and then kept, so the reference stays valid as long as this object. Folders
// given to the constructor replace the standard ones.
const DesktopEntryIndex& X11Workspace::entries()
{
    if (!d->entries)
        d->entries = std::make_unique<DesktopEntryIndex>(d->applicationFolders.value_or(DesktopEntryIndex::standardFolders()));
    return *d->entries;
}

std::optional<quint64> X11Workspace::activeWindow()
{
    if (!d->connection)
        return std::nullopt;
    // The property is a list of one window. The window manager sets it to 0 when no window is
    // active, which counts as none here.
    const auto active = d->cardinals(d->root, d->atoms[NetActiveWindow], XCB_ATOM_WINDOW);
    scheduleRead();
    return active.isEmpty() || active[0] == 0 ? std::nullopt : std::optional<quint64>(active[0]);
}

std::optional<RunningApplication> X11Workspace::frontmostApplication()
{
    const auto active = activeWindow();
    return active ? applicationOfWindow(*active) : std::nullopt;
}

// Gives nothing when the window names no process. Otherwise there is an application even without a
// desktop entry, named after its window class or executable.
std::optional<RunningApplication> X11Workspace::applicationOfWindow(quint64 window)
{
    if (!d->connection)
        return std::nullopt;
    const auto id = xcb_window_t(window);
    // Asked at once: one wait for the server rather than one a property (a shortcut press waits).
    const auto pidAsked = d->askProperty(id, d->atoms[NetWmPid], XCB_ATOM_CARDINAL);
    const auto gtkIdAsked = d->askProperty(id, d->atoms[GtkApplicationId], d->atoms[Utf8String]);
    const auto kdeFileAsked = d->askProperty(id, d->atoms[KdeDesktopFile], d->atoms[Utf8String]);
    const auto classAsked = d->askProperty(id, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING);
    // The answers are all collected before the check of the process id below, so no reply is left
    // waiting in xcb when that check returns early.
    const auto pid = d->cardinalValues(pidAsked);
    AppHints hints;
    hints.applicationId = d->textValue(gtkIdAsked);
    const QString kdeFile = d->textValue(kdeFileAsked);
    // The GTK id wins; the KDE file name is used only when it is missing.
    if (hints.applicationId.isEmpty())
        hints.applicationId = kdeFile;
    // WM_CLASS holds two strings, each ended by a zero byte: "editor\0Editor\0" splits into
    // "editor", "Editor" and an empty rest. value() below gives an empty array for a part that is
    // missing.
    const QList<QByteArray> windowClass = d->propertyValue(classAsked).split('\0');
    RunningApplication app;
    app.processIdentifier = pid.isEmpty() ? 0 : qint64(pid[0]);
    if (app.processIdentifier <= 0)
        return std::nullopt;
    hints.wmInstance = QString::fromLocal8Bit(windowClass.value(0));
    hints.wmClass = QString::fromLocal8Bit(windowClass.value(1));
    // The link cannot be read for some processes, such as those of other users; the name is then
    // empty and the other hints must do.
    hints.executable = QFileInfo(QFileInfo(QStringLiteral("/proc/%1/exe").arg(app.processIdentifier)).symLinkTarget()).fileName();
    scheduleRead();

    if (const auto entry = entries().find(hints)) {
        app.bundleIdentifier = entry->id;
        app.localizedName = entry->name;
        app.categories = entry->categories;
    } else {
        // No desktop entry: the window class is the best name the app gives itself.
        const QString name = !hints.wmClass.isEmpty() ? hints.wmClass : hints.executable;
        app.bundleIdentifier = name.toLower();
        app.localizedName = name;
    }
    return app;
}

QList<WindowInfo> X11Workspace::windows()
{
    QList<WindowInfo> result;
    if (!d->connection)
        return result;
    // The stacking list runs from the bottom window to the top one, and the result keeps that
    // order. The fallback list is ordered by age, so its order says nothing about what covers
    // what.
    auto ids = d->cardinals(d->root, d->atoms[NetClientListStacking], XCB_ATOM_WINDOW);
    if (ids.isEmpty())
        ids = d->cardinals(d->root, d->atoms[NetClientList], XCB_ATOM_WINDOW);
    for (const quint32 id : ids) {
        const auto geometryCookie = xcb_get_geometry(d->connection, id);
        // A window's own x and y are relative to its parent, often the window manager's frame.
        // Translating its corner 0,0 to the root gives the place on the screen.
        const auto placeCookie = xcb_translate_coordinates(d->connection, id, d->root, 0, 0);
        xcb_get_geometry_reply_t* geometry = xcb_get_geometry_reply(d->connection, geometryCookie, nullptr);
        xcb_translate_coordinates_reply_t* place = xcb_translate_coordinates_reply(d->connection, placeCookie, nullptr);
        // A window can close after the list was read; one of the replies is then null and the
        // window is left out.
        if (geometry && place) {
            WindowInfo info;
            info.id = id;
            info.processIdentifier = d->pidOf(id);
            info.title = d->text(id, d->atoms[NetWmName], d->atoms[Utf8String]);
            // Older programs set only WM_NAME.
            if (info.title.isEmpty())
                info.title = d->text(id, XCB_ATOM_WM_NAME, XCB_ATOM_STRING);
            info.frame = QRect(place->dst_x, place->dst_y, geometry->width, geometry->height);
            result.append(info);
        }
        free(geometry);
        free(place);
    }
    scheduleRead();
    return result;
}

// Nothing when the window is gone. As in windows(), the place comes from translated coordinates
// and the size from the geometry, which leaves out the window manager's frame.
std::optional<QRect> X11Workspace::frameOf(quint64 window)
{
    if (!d->connection || window == 0)
        return std::nullopt;
    const auto geometryCookie = xcb_get_geometry(d->connection, xcb_window_t(window));
    const auto placeCookie = xcb_translate_coordinates(d->connection, xcb_window_t(window), d->root, 0, 0);
    xcb_get_geometry_reply_t* geometry = xcb_get_geometry_reply(d->connection, geometryCookie, nullptr);
    xcb_translate_coordinates_reply_t* place = xcb_translate_coordinates_reply(d->connection, placeCookie, nullptr);
    std::optional<QRect> frame;
    if (geometry && place)
        frame = QRect(place->dst_x, place->dst_y, geometry->width, geometry->height);
    free(geometry);
    free(place);
    scheduleRead();
    return frame;
}

bool X11Workspace::activateWindow(quint64 window)
{
    if (!d->connection || window == 0)
        return false;
    // The request of a pager (source 2), which window managers follow without second-guessing.
    xcb_client_message_event_t message = {};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    // The window to activate is named in the message, while the message itself goes to the root
    // window with the substructure masks, where the window manager listens.
    message.window = xcb_window_t(window);
    message.type = d->atoms[NetActiveWindow];
    message.data.data32[0] = 2;
    message.data.data32[1] = XCB_CURRENT_TIME;
    const auto cookie = xcb_send_event_checked(d->connection, 0, d->root,
                                               XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                                               reinterpret_cast<const char*>(&message));
    // Waits for the server's verdict on the sending. True means the request was delivered, not
    // that the window manager followed it.
    xcb_generic_error_t* error = xcb_request_check(d->connection, cookie);
    const bool sent = error == nullptr;
    free(error);
    scheduleRead();
    return sent;
}

bool X11Workspace::windowExists(quint64 window)
{
    if (!d->connection || window == 0)
        return true;  // nothing to ask: taken as there
    xcb_generic_error_t* error = nullptr;
    xcb_get_window_attributes_reply_t* reply =
        xcb_get_window_attributes_reply(d->connection, xcb_get_window_attributes(d->connection, xcb_window_t(window)), &error);
    // A window that is gone answers with an error and no reply.
    const bool exists = reply != nullptr;
    free(reply);
    free(error);
    scheduleRead();
    return exists;
}

void X11Workspace::scheduleRead()
{
    // Several queries in a row share one read: frontmostApplication() gets here twice but starts
    // one timer.
    if (d->readScheduled)
        return;
    d->readScheduled = true;
    // A timer, not a posted event: a posted event waits for the one being handled lower on the
    // stack, which may be a long read of another app; timers run in the nested loops meanwhile.
    QTimer::singleShot(0, this, &X11Workspace::readEvents);
}

void X11Workspace::readEvents()
{
    // Cleared before the signal below, so that a slot which queries the server again can schedule
    // the next read.
    d->readScheduled = false;
    if (!d->connection)
        return;
    bool activeChanged = false;
    // Polling does not block; the loop ends once neither the queue nor the socket has an event.
    // Each event is ours to free.
    while (xcb_generic_event_t* event = xcb_poll_for_event(d->connection)) {
        // The top bit marks events sent by another client and is masked off before comparing.
        if ((event->response_type & 0x7f) == XCB_PROPERTY_NOTIFY
            && reinterpret_cast<xcb_property_notify_event_t*>(event)->atom == d->atoms[NetActiveWindow])
            activeChanged = true;
        free(event);
    }
    // Emitted once after the queue is empty: three changes in a row give one signal, and a slot
    // that asks for the active window reads the newest value.
    if (activeChanged)
        Q_EMIT activeWindowChanged();
}
