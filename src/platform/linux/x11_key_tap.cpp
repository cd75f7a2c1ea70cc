#include "platform/linux/x11_key_tap.h"

#include "common/logging.h"
#include "platform/linux/x11_keys.h"
#include "platform/linux/xkb_keymap.h"
#include "platform/posted_key_registry.h"

#include <QSocketNotifier>

#include <X11/XKBlib.h>
#include <X11/Xlib-xcb.h>
#include <X11/Xlib.h>
#include <xcb/xcb.h>

#include <set>

PARLAVENT_LOGGER(lcKeyTap, "KeyTap")

namespace {
constexpr uint8_t badAccess = 10;

// The modifier masks a key is grabbed with, one by one, when it cannot be grabbed with any: every
// combination of Shift, Control, Alt and Super, each with every lock variant.
std::vector<uint16_t> everyCombination(const X11ModifierMasks& masks)
{
    std::vector<unsigned> held{0};
    for (const unsigned modifier : {unsigned(ShiftMask), unsigned(ControlMask), masks.alt, masks.super}) {
        if (modifier == 0)
            continue;
        const auto before = held;
        for (const unsigned combination : before)
            held.push_back(combination | modifier);
    }
    std::vector<uint16_t> combinations;
    for (const unsigned combination : held) {
        for (const unsigned lock : masks.lockVariants)
            combinations.push_back(uint16_t(combination | lock));
    }
    return combinations;
}
}  // namespace

struct X11KeyTap::Private {
    explicit Private(PostedKeyRegistry& postedKeys) : postedKeys(postedKeys) {}

    PostedKeyRegistry& postedKeys;
    Display* display = nullptr;
    QSocketNotifier* notifier = nullptr;
    X11ModifierMasks masks;
    Handler handler;
    struct Grab {
        KeyCode keyCode;
        Qt::Key key;
        std::vector<uint16_t> modifiers;  // XCB_MOD_MASK_ANY alone, or the combinations granted
    };
    std::vector<Grab> grabs;
    // The window the keys are grabbed on: the one that holds the keyboard focus, so that a grab
    // taking a key moves no focus (on the root window each press would tell the app it lost the
    // focus, and its screen reader would read its window anew); the root while no window has it.
    xcb_window_t grabWindow = 0;
    // Keys whose press was swallowed: the grab stays active until their release, which comes here.
    std::set<KeyCode> swallowedDown;

    xcb_connection_t* connection() const { return XGetXCBConnection(display); }
    xcb_window_t root() const { return DefaultRootWindow(display); }

    xcb_window_t focusedWindow() const
    {
        xcb_get_input_focus_reply_t* reply = xcb_get_input_focus_reply(connection(), xcb_get_input_focus(connection()), nullptr);
        const xcb_window_t focus = reply ? reply->focus : XCB_NONE;
        free(reply);
        return focus == XCB_NONE || focus == XCB_INPUT_FOCUS_POINTER_ROOT ? root() : focus;
    }

    // Told when the focus leaves the window the keys are grabbed on; false when it is gone.
    bool followFocusOf(xcb_window_t window, bool follow) const
    {
        if (window == root())
            return true;
        const uint32_t mask = follow ? XCB_EVENT_MASK_FOCUS_CHANGE : XCB_EVENT_MASK_NO_EVENT;
        xcb_generic_error_t* error =
            xcb_request_check(connection(), xcb_change_window_attributes_checked(connection(), window, XCB_CW_EVENT_MASK, &mask));
        free(error);
        return error == nullptr;
    }

    // Sends the requests and waits for their answers; the modifiers granted.
    std::vector<uint16_t> sendAll(const std::vector<uint16_t>& modifiers, KeyCode keyCode, bool grab,
                                  uint8_t* firstError = nullptr) const
    {
        std::vector<xcb_void_cookie_t> cookies;
        for (const uint16_t modifier : modifiers) {
            cookies.push_back(
                grab ? xcb_grab_key_checked(connection(), 0, grabWindow, modifier, keyCode, XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_SYNC)
                     : xcb_ungrab_key_checked(connection(), keyCode, grabWindow, modifier));
        }
        std::vector<uint16_t> granted;
        for (std::size_t index = 0; index < cookies.size(); ++index) {
            if (xcb_generic_error_t* error = xcb_request_check(connection(), cookies[index])) {
                if (firstError && *firstError == 0)
                    *firstError = error->error_code;
                free(error);
            } else {
                granted.push_back(modifiers[index]);
            }
        }
        return granted;
    }

    // Grabs the key with any modifiers, else each combination that no other client holds (a
    // combination with a lock variant taken elsewhere is given up whole). None when even the key
    // without modifiers is held elsewhere.
    std::optional<Grab> grab(KeyCode keyCode, Qt::Key key) const
    {
        uint8_t error = 0;
        if (!sendAll({XCB_MOD_MASK_ANY}, keyCode, true, &error).empty())
            return Grab{keyCode, key, {XCB_MOD_MASK_ANY}};
        if (error != badAccess)
            return std::nullopt;
        const auto granted = sendAll(everyCombination(masks), keyCode, true);
        std::vector<uint16_t> whole;
        std::vector<uint16_t> partial;
        for (const uint16_t modifier : granted) {
            const unsigned combination = modifier & masks.relevant();
            const bool allLocks = std::ranges::all_of(masks.lockVariants, [&](unsigned lock) {
                return std::ranges::find(granted, uint16_t(combination | lock)) != granted.end();
            });
            (allLocks ? whole : partial).push_back(modifier);
        }
        sendAll(partial, keyCode, false);
        const bool plainTaken = std::ranges::find(whole, uint16_t(masks.lockVariants.value(0))) != whole.end();
        if (!plainTaken) {
            sendAll(whole, keyCode, false);
            return std::nullopt;
        }
        qCInfo(lcKeyTap) << "grab: some combinations of" << int(key) << "stay with another client";
        return Grab{keyCode, key, whole};
    }

    void ungrabAll()
    {
        for (const auto& grabbed : grabs)
            sendAll(grabbed.modifiers, grabbed.keyCode, false);
        grabs.clear();
        if (grabWindow != 0)
            followFocusOf(grabWindow, false);
        grabWindow = 0;
        XFlush(display);
    }

    // Grabs every key on the focused window; false, with nothing grabbed, when one cannot be.
    bool grabAll(const std::vector<std::pair<KeyCode, Qt::Key>>& keys)
    {
        grabWindow = focusedWindow();
        if (!followFocusOf(grabWindow, true))
            grabWindow = root();
        for (const auto& [keyCode, key] : keys) {
            const auto grabbed = grab(keyCode, key);
            if (!grabbed) {
                qCInfo(lcKeyTap) << "start: key" << int(key) << "is held by another client";
                ungrabAll();
                return false;
            }
            grabs.push_back(*grabbed);
        }
        return true;
    }

    const Grab* grabOf(KeyCode keyCode) const
    {
        const auto found = std::ranges::find(grabs, keyCode, &Grab::keyCode);
        return found == grabs.end() ? nullptr : &*found;
    }
};

X11KeyTap::X11KeyTap(PostedKeyRegistry& postedKeys, QObject* parent) : QObject(parent), d(std::make_unique<Private>(postedKeys))
{
    d->display = XOpenDisplay(nullptr);
    if (!d->display) {
        qCWarning(lcKeyTap) << "connect: no X display; no keys can be taken";
        return;
    }
    // A held key then repeats as presses alone, the first of which is the real one.
    XkbSetDetectableAutoRepeat(d->display, True, nullptr);
    d->notifier = new QSocketNotifier(ConnectionNumber(d->display), QSocketNotifier::Read, this);
    connect(d->notifier, &QSocketNotifier::activated, this, &X11KeyTap::readEvents);
}

X11KeyTap::~X11KeyTap()
{
    if (!d->display)
        return;
    d->ungrabAll();
    // A key still frozen by our grab goes on to the app.
    XAllowEvents(d->display, ReplayKeyboard, CurrentTime);
    XCloseDisplay(d->display);
}

bool X11KeyTap::start(const std::vector<Qt::Key>& watched, Handler handler)
{
    if (!d->display)
        return false;
    d->ungrabAll();
    d->handler = nullptr;
    const auto keymap = XkbKeymap::ofDisplay(d->connection());
    d->masks = X11ModifierMasks::read(d->display);
    std::vector<std::pair<KeyCode, Qt::Key>> keys;
    for (const Qt::Key key : watched) {
        const KeySym keysym = keysymForKey(key);
        const auto keyCode = keysym == NoSymbol || !keymap ? std::nullopt : keymap->keyCodeOrUsPosition(uint32_t(keysym));
        if (!keyCode) {
            qCInfo(lcKeyTap) << "start: key" << int(key) << "is not on the keyboard";
            QMetaObject::invokeMethod(this, &X11KeyTap::readEvents, Qt::QueuedConnection);
            return false;
        }
        keys.emplace_back(KeyCode(*keyCode), key);
    }
    if (!d->grabAll(keys)) {
        QMetaObject::invokeMethod(this, &X11KeyTap::readEvents, Qt::QueuedConnection);
        return false;
    }
    d->handler = std::move(handler);
    XFlush(d->display);
    // Waiting for the answers above may have queued events the socket will not announce again.
    QMetaObject::invokeMethod(this, &X11KeyTap::readEvents, Qt::QueuedConnection);
    return true;
}

void X11KeyTap::stop()
{
    if (!d->display || !d->handler)
        return;
    d->handler = nullptr;
    d->ungrabAll();
}

bool X11KeyTap::isRunning() const
{
    return bool(d->handler);
}

void X11KeyTap::followFocus()
{
    if (!d->handler || d->focusedWindow() == d->grabWindow)
        return;
    std::vector<std::pair<KeyCode, Qt::Key>> keys;
    for (const auto& grabbed : d->grabs)
        keys.emplace_back(grabbed.keyCode, grabbed.key);
    d->ungrabAll();
    d->swallowedDown.clear();
    if (!d->grabAll(keys)) {
        qCInfo(lcKeyTap) << "follow: the keys could not be grabbed on the newly focused window";
        d->handler = nullptr;
    }
    XFlush(d->display);
}

void X11KeyTap::readEvents()
{
    if (!d->display)
        return;
    while (XPending(d->display) > 0) {
        XEvent event;
        XNextEvent(d->display, &event);
        if (event.type == FocusOut && event.xfocus.mode != NotifyGrab && event.xfocus.mode != NotifyUngrab) {
            followFocus();
            continue;
        }
        if (event.type != KeyPress && event.type != KeyRelease)
            continue;
        const KeyCode keyCode = KeyCode(event.xkey.keycode);
        const bool pressed = event.type == KeyPress;
        KeyTapVerdict verdict = KeyTapVerdict::pass;
        const Private::Grab* grabbed = d->grabOf(keyCode);
        // Our own posted keys pass without a word; so does every key while stopped, and any other
        // key that reaches us while a swallowed key is held.
        if (!d->postedKeys.recognise(keyCode, pressed) && grabbed && d->handler) {
            const TappedKey key{grabbed->key, d->masks.modifiersOf(event.xkey.state), pressed,
                                pressed && d->swallowedDown.contains(keyCode)};
            const Handler handler = d->handler;  // the handler may stop or restart the tap
            verdict = handler(key);
        }
        if (verdict == KeyTapVerdict::swallow) {
            if (pressed)
                d->swallowedDown.insert(keyCode);
            else
                d->swallowedDown.erase(keyCode);
            // The grab lasts until the key's release: the keyboard freezes again at the next key
            // event, so that one can still be replayed to the app.
            XAllowEvents(d->display, SyncKeyboard, event.xkey.time);
        } else {
            // Replaying ends the grab: the releases of keys held now go to the app.
            d->swallowedDown.clear();
            XAllowEvents(d->display, ReplayKeyboard, event.xkey.time);
        }
        XFlush(d->display);
    }
}
