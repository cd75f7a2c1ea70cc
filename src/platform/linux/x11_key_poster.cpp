#include "platform/linux/x11_key_poster.h"

#include "common/logging.h"

#include <X11/XKBlib.h>
#include <X11/Xlib-xcb.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <xkbcommon/xkbcommon-x11.h>
#include <xkbcommon/xkbcommon.h>

PARLAVENT_LOGGER(lcKeyPoster, "KeyPoster")

struct X11KeyPoster::Private {
    Display* display = nullptr;
    bool hasXTest = false;
    int minKeyCode = 8, maxKeyCode = 255;
    xkb_context* context = nullptr;
    int32_t keyboardDevice = -1;

    bool validKeyCode(int keyCode) const { return keyCode >= minKeyCode && keyCode <= maxKeyCode; }

    void post(int keyCode, bool pressed, PostedKeyRegistry& registry) const
    {
        registry.notePosted(keyCode, pressed);
        XTestFakeKeyEvent(display, unsigned(keyCode), pressed ? True : False, CurrentTime);
    }

    // Key codes of the modifier keys held down now.
    QList<int> heldModifierKeys() const
    {
        char keys[32];
        XQueryKeymap(display, keys);
        XModifierKeymap* map = XGetModifierMapping(display);
        QList<int> held;
        for (int index = 0; map && index < 8 * map->max_keypermod; ++index) {
            const KeyCode keyCode = map->modifiermap[index];
            if (keyCode != 0 && (keys[keyCode / 8] & (1 << (keyCode % 8))) && !held.contains(keyCode))
                held.append(keyCode);
        }
        if (map)
            XFreeModifiermap(map);
        return held;
    }
};

X11KeyPoster::X11KeyPoster(const Clock& clock, QObject* parent) : KeyPoster(clock, parent), d(std::make_unique<Private>())
{
    d->display = XOpenDisplay(nullptr);
    if (!d->display) {
        qCWarning(lcKeyPoster) << "connect: no X display; keys can't be posted";
        return;
    }
    int event = 0, error = 0, major = 0, minor = 0;
    d->hasXTest = XTestQueryExtension(d->display, &event, &error, &major, &minor);
    if (!d->hasXTest)
        qCWarning(lcKeyPoster) << "connect: the X server lacks XTest; keys can't be posted";
    XDisplayKeycodes(d->display, &d->minKeyCode, &d->maxKeyCode);
    xcb_connection_t* connection = XGetXCBConnection(d->display);
    if (xkb_x11_setup_xkb_extension(connection, XKB_X11_MIN_MAJOR_XKB_VERSION, XKB_X11_MIN_MINOR_XKB_VERSION,
                                    XKB_X11_SETUP_XKB_EXTENSION_NO_FLAGS, nullptr, nullptr, nullptr, nullptr)) {
        d->context = xkb_context_new(XKB_CONTEXT_NO_FLAGS);
        d->keyboardDevice = xkb_x11_get_core_keyboard_device_id(connection);
    }
}

X11KeyPoster::~X11KeyPoster()
{
    if (d->context)
        xkb_context_unref(d->context);
    if (d->display)
        XCloseDisplay(d->display);
}

bool X11KeyPoster::isConnected() const
{
    return d->display != nullptr && d->hasXTest;
}

std::optional<int> X11KeyPoster::keyCodeForCharacter(const QString& character)
{
    const auto codePoints = character.toUcs4();
    if (!d->context || d->keyboardDevice < 0 || codePoints.size() != 1)
        return std::nullopt;
    xcb_connection_t* connection = XGetXCBConnection(d->display);
    xkb_keymap* keymap = xkb_x11_keymap_new_from_device(d->context, connection, d->keyboardDevice, XKB_KEYMAP_COMPILE_NO_FLAGS);
    if (!keymap)
        return std::nullopt;
    std::optional<int> found;
    if (xkb_state* state = xkb_x11_state_new_from_device(keymap, connection, d->keyboardDevice)) {
        const xkb_layout_index_t layout = xkb_state_serialize_layout(state, XKB_STATE_LAYOUT_EFFECTIVE);
        for (xkb_keycode_t keyCode = std::max<xkb_keycode_t>(xkb_keymap_min_keycode(keymap), d->minKeyCode);
             !found && keyCode <= std::min<xkb_keycode_t>(xkb_keymap_max_keycode(keymap), d->maxKeyCode); ++keyCode) {
            const xkb_layout_index_t layouts = xkb_keymap_num_layouts_for_key(keymap, keyCode);
            if (layouts == 0)
                continue;
            const xkb_keysym_t* symbols = nullptr;
            const int count = xkb_keymap_key_get_syms_by_level(keymap, keyCode, layout < layouts ? layout : 0, 0, &symbols);
            for (int index = 0; index < count; ++index) {
                if (xkb_keysym_to_utf32(symbols[index]) == codePoints[0]) {
                    found = int(keyCode);
                    break;
                }
            }
        }
        xkb_state_unref(state);
    }
    xkb_keymap_unref(keymap);
    return found;
}

void X11KeyPoster::postKeystroke(int keyCode, Qt::KeyboardModifiers modifiers)
{
    if (!isConnected() || !d->validKeyCode(keyCode)) {
        qCWarning(lcKeyPoster) << "post: can't post key code" << keyCode;
        return;
    }
    // Exactly the asked modifiers: what the user still holds is released first (and not pressed
    // again, so that no modifier stays down after the user let go of it).
    for (const int held : d->heldModifierKeys())
        d->post(held, false, postedKeys());
    QList<int> modifierKeys;
    const std::pair<Qt::KeyboardModifier, KeySym> table[] = {{Qt::ControlModifier, XK_Control_L},
                                                             {Qt::ShiftModifier, XK_Shift_L},
                                                             {Qt::AltModifier, XK_Alt_L},
                                                             {Qt::MetaModifier, XK_Super_L}};
    for (const auto& [modifier, keysym] : table) {
        if (!(modifiers & modifier))
            continue;
        const KeyCode modifierKey = XKeysymToKeycode(d->display, keysym);
        if (modifierKey != 0)
            modifierKeys.append(modifierKey);
    }
    for (const int modifierKey : modifierKeys)
        d->post(modifierKey, true, postedKeys());
    d->post(keyCode, true, postedKeys());
    d->post(keyCode, false, postedKeys());
    for (auto modifierKey = modifierKeys.rbegin(); modifierKey != modifierKeys.rend(); ++modifierKey)
        d->post(*modifierKey, false, postedKeys());
    XSync(d->display, False);
}

Qt::KeyboardModifiers X11KeyPoster::heldModifiers()
{
    if (!d->display)
        return Qt::NoModifier;
    XkbStateRec state;
    if (XkbGetState(d->display, XkbUseCoreKbd, &state) != Success)
        return Qt::NoModifier;
    const unsigned held = state.base_mods | state.latched_mods;
    Qt::KeyboardModifiers modifiers;
    if (held & ShiftMask)
        modifiers |= Qt::ShiftModifier;
    if (held & ControlMask)
        modifiers |= Qt::ControlModifier;
    if (held & XkbKeysymToModifiers(d->display, XK_Alt_L))
        modifiers |= Qt::AltModifier;
    if (held & XkbKeysymToModifiers(d->display, XK_Super_L))
        modifiers |= Qt::MetaModifier;
    return modifiers;
}
