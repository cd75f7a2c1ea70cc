#include "platform/linux/x11_hotkey_center.h"

#include "common/logging.h"
#include "platform/linux/x11_keys.h"
#include "platform/linux/xkb_keymap.h"

#include <QSocketNotifier>

#include <X11/XKBlib.h>
#include <X11/Xlib-xcb.h>
#include <X11/Xlib.h>
#include <xcb/xcb.h>

#include <map>

PARLAVENT_LOGGER(lcX11Hotkeys, "HotkeyCenter")

namespace {
constexpr uint8_t badAccess = 10;
}  // namespace

struct X11HotkeyCenter::Private {
    Display* display = nullptr;
    QSocketNotifier* notifier = nullptr;
    bool readScheduled = false;
    int xkbEventBase = -1;
    std::optional<XkbKeymap> keymap;
    std::optional<std::string> keymapText;  // none until first read
    X11ModifierMasks masks;
    struct Grabbed {
        KeyCode keyCode;
        unsigned mask;
        QList<unsigned> lockVariants;  // as they were when grabbed: a keymap change may move them
    };
    std::map<int, Grabbed> grabs;  // by QKeyCombination::toCombined()
    std::map<KeyCode, int> pressed;  // key code held down → its combination

    unsigned relevantMask() const { return masks.relevant(); }

    std::optional<Grabbed> resolve(QKeyCombination shortcut) const
    {
        // The key that types the letter in some layout group (grabs hold whatever group is
        // active), else the letter's place on the US layout when the keyboard has no such key.
        const KeySym keysym = keysymForKey(shortcut.key());
        const auto keyCode = keysym == NoSymbol || !keymap ? std::nullopt : keymap->keyCodeOrUsPosition(uint32_t(keysym));
        if (!keyCode)
            return std::nullopt;
        const auto modifiers = shortcut.keyboardModifiers();
        unsigned mask = 0;
        if (modifiers & Qt::ControlModifier)
            mask |= ControlMask;
        if (modifiers & Qt::ShiftModifier)
            mask |= ShiftMask;
        if (modifiers & Qt::AltModifier) {
            if (masks.alt == 0)
                return std::nullopt;
            mask |= masks.alt;
        }
        if (modifiers & Qt::MetaModifier) {
            if (masks.super == 0)
                return std::nullopt;
            mask |= masks.super;
        }
        return Grabbed{KeyCode(*keyCode), mask, masks.lockVariants};
    }

    // Sends one request per lock variant and collects the errors; true when none failed.
    template <typename Request> bool allVariants(const Grabbed& grabbed, Request request, uint8_t* firstError = nullptr) const
    {
        xcb_connection_t* connection = XGetXCBConnection(display);
        std::vector<xcb_void_cookie_t> cookies;
        for (const unsigned lock : grabbed.lockVariants)
            cookies.push_back(request(connection, uint16_t(grabbed.mask | lock)));
        bool ok = true;
        for (const auto cookie : cookies) {
            if (xcb_generic_error_t* error = xcb_request_check(connection, cookie)) {
                if (ok && firstError)
                    *firstError = error->error_code;
                ok = false;
                free(error);
            }
        }
        return ok;
    }

    // The keymap and the modifiers that Alt, Super and the locks set, read afresh; true when the
    // keymap differs from the one read before.
    bool readKeyboard()
    {
        keymap = XkbKeymap::ofDisplay(XGetXCBConnection(display));
        std::string text = keymap ? keymap->text() : std::string();
        if (keymapText && text == *keymapText)
            return false;
        keymapText = std::move(text);
        masks = X11ModifierMasks::read(display);
        return true;
    }

    // Whether the event says that the keyboard's keys or modifiers changed.
    bool isKeymapChange(XEvent& event) const
    {
        if (event.type == MappingNotify) {
            XRefreshKeyboardMapping(&event.xmapping);
            return event.xmapping.request != MappingPointer;
        }
        if (xkbEventBase < 0 || event.type != xkbEventBase)
            return false;
        const int kind = reinterpret_cast<const XkbAnyEvent&>(event).xkb_type;
        return kind == XkbNewKeyboardNotify || kind == XkbMapNotify;
    }
};

X11HotkeyCenter::X11HotkeyCenter(Defaults& defaults, QObject* parent)
    : HotkeyCenter(defaults, parent), d(std::make_unique<Private>())
{
    d->display = XOpenDisplay(nullptr);
    if (!d->display) {
        qCWarning(lcX11Hotkeys) << "connect: no X display; global shortcuts are off";
        return;
    }
    // Held keys repeat as press-release pairs unless the server is told to report only presses.
    XkbSetDetectableAutoRepeat(d->display, True, nullptr);
    // A layout switch moves keys: the shortcuts are then grabbed again.
    int opcode = 0, error = 0, major = XkbMajorVersion, minor = XkbMinorVersion;
    if (XkbQueryExtension(d->display, &opcode, &d->xkbEventBase, &error, &major, &minor)) {
        const unsigned long changes = XkbNewKeyboardNotifyMask | XkbMapNotifyMask;
        XkbSelectEvents(d->display, XkbUseCoreKbd, changes, changes);
    } else {
        d->xkbEventBase = -1;
    }
    d->readKeyboard();
    d->notifier = new QSocketNotifier(ConnectionNumber(d->display), QSocketNotifier::Read, this);
    connect(d->notifier, &QSocketNotifier::activated, this, &X11HotkeyCenter::readEvents);
}

X11HotkeyCenter::~X11HotkeyCenter()
{
    releaseAll();
    if (d->display)
        XCloseDisplay(d->display);
}

bool X11HotkeyCenter::isConnected() const
{
    return d->display != nullptr;
}

// Without a display nothing is grabbed at all: that is not the layout's doing.
bool X11HotkeyCenter::isOnKeyboard(QKeyCombination shortcut) const
{
    return !d->display || d->resolve(shortcut).has_value();
}

bool X11HotkeyCenter::grab(QKeyCombination shortcut)
{
    if (!d->display)
        return false;
    const auto grabbed = d->resolve(shortcut);
    if (!grabbed) {
        qCWarning(lcX11Hotkeys) << "grab: no key or modifier on this keyboard for" << HotkeyCenter::displayText(shortcut);
        return false;
    }
    const xcb_window_t root = DefaultRootWindow(d->display);
    uint8_t error = 0;
    const bool ok = d->allVariants(
        *grabbed,
        [&](xcb_connection_t* connection, uint16_t modifiers) {
            return xcb_grab_key_checked(connection, 1, root, modifiers, grabbed->keyCode, XCB_GRAB_MODE_ASYNC,
                                        XCB_GRAB_MODE_ASYNC);
        },
        &error);
    if (!ok) {
        // Take back the variants that were granted: a shortcut held in part is no use.
        d->allVariants(*grabbed, [&](xcb_connection_t* connection, uint16_t modifiers) {
            return xcb_ungrab_key_checked(connection, grabbed->keyCode, root, modifiers);
        });
        qCInfo(lcX11Hotkeys) << "grab: refused," << (error == badAccess ? "another client holds" : "error for")
                             << HotkeyCenter::displayText(shortcut);
        scheduleRead();
        return false;
    }
    d->grabs[shortcut.toCombined()] = *grabbed;
    scheduleRead();
    return true;
}

void X11HotkeyCenter::ungrab(QKeyCombination shortcut)
{
    const auto found = d->grabs.find(shortcut.toCombined());
    if (!d->display || found == d->grabs.end())
        return;
    const xcb_window_t root = DefaultRootWindow(d->display);
    const KeyCode keyCode = found->second.keyCode;
    d->allVariants(found->second, [&](xcb_connection_t* connection, uint16_t modifiers) {
        return xcb_ungrab_key_checked(connection, keyCode, root, modifiers);
    });
    d->grabs.erase(found);
    scheduleRead();
}

// Replies waited for above may have queued events that the socket will not announce again.
void X11HotkeyCenter::scheduleRead()
{
    if (d->readScheduled)
        return;
    d->readScheduled = true;
    QMetaObject::invokeMethod(this, &X11HotkeyCenter::readEvents, Qt::QueuedConnection);
}

void X11HotkeyCenter::readEvents()
{
    d->readScheduled = false;
    if (!d->display)
        return;
    std::vector<int> released;
    bool keymapChanged = false;
    while (XPending(d->display) > 0) {
        XEvent event;
        XNextEvent(d->display, &event);
        if (d->isKeymapChange(event)) {
            keymapChanged = true;
        } else if (event.type == KeyPress) {
            const unsigned state = event.xkey.state & d->relevantMask();
            for (const auto& [combined, grabbed] : d->grabs) {
                if (grabbed.keyCode == event.xkey.keycode && grabbed.mask == state)
                    d->pressed[KeyCode(event.xkey.keycode)] = combined;
            }
        } else if (event.type == KeyRelease) {
            // The modifiers may be gone by now: the press decided which shortcut this is.
            const auto held = d->pressed.find(KeyCode(event.xkey.keycode));
            if (held != d->pressed.end()) {
                released.push_back(held->second);
                d->pressed.erase(held);
            }
        }
    }
    // The server also reports a keymap when another device (XTest's) starts typing: only a
    // keymap that differs moves the shortcuts.
    if (keymapChanged && d->readKeyboard()) {
        qCInfo(lcX11Hotkeys) << "keymap: changed; shortcuts are taken again";
        d->pressed.clear();
        grabAgain();
    }
    for (const int combined : released)
        deliverKeyUp(QKeyCombination::fromCombined(combined));
}
