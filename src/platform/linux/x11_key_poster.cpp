#include "platform/linux/x11_key_poster.h"

#include "common/logging.h"
#include "platform/linux/xkb_keymap.h"

#include <QTimer>

#include <X11/XKBlib.h>
#include <X11/Xlib-xcb.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XInput2.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

PARLAVENT_LOGGER(lcKeyPoster, "KeyPoster")

namespace {

// The presses on the desktop, seen through raw input events on the root window while at least one
// count is kept. Shared with the counts, which may be dropped after the poster.
struct PressCounting {
    Display* display = nullptr;  // none once the poster has closed its connection
    int inputOpcode = -1;  // the X Input extension's, when it has raw events for every client
    int counts = 0;
    qint64 presses = 0;

    void select(bool on) const
    {
        unsigned char bits[XIMaskLen(XI_LASTEVENT)] = {};
        if (on) {
            XISetMask(bits, XI_RawKeyPress);
            XISetMask(bits, XI_RawButtonPress);
        }
        XIEventMask mask{XIAllMasterDevices, int(sizeof(bits)), bits};
        XISelectEvents(display, DefaultRootWindow(display), &mask, 1);
    }

    // Reads every event the server has sent up to now: the round trip lets through the events of
    // every press it handled before it.
    void readEvents()
    {
        XSync(display, False);
        while (XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == MappingNotify) {
                XRefreshKeyboardMapping(&event.xmapping);  // every client gets these
                continue;
            }
            XGenericEventCookie* cookie = &event.xcookie;
            if (cookie->type != GenericEvent || cookie->extension != inputOpcode)
                continue;
            if (cookie->evtype == XI_RawKeyPress) {
                ++presses;
            } else if (cookie->evtype == XI_RawButtonPress && XGetEventData(display, cookie)) {
                // Buttons 4 to 7 are the wheel's steps: scrolling is no press.
                const int button = static_cast<XIRawEvent*>(cookie->data)->detail;
                if (button < 4 || button > 7)
                    ++presses;
                XFreeEventData(display, cookie);
            }
        }
    }
};

class X11PressCount final : public PressCount {
public:
    explicit X11PressCount(std::shared_ptr<PressCounting> counting) : m_counting(std::move(counting))
    {
        if (m_counting->counts++ == 0)
            m_counting->select(true);
        m_counting->readEvents();  // presses the server handled before the count are not its own
        m_start = m_counting->presses;
    }
    ~X11PressCount() override
    {
        if (--m_counting->counts == 0 && m_counting->display) {
            m_counting->select(false);
            m_counting->readEvents();
        }
    }
    qint64 presses() override
    {
        if (m_counting->display)
            m_counting->readEvents();
        return m_counting->presses - m_start;
    }

private:
    std::shared_ptr<PressCounting> m_counting;
    qint64 m_start = 0;
};

}  // namespace

struct X11KeyPoster::Private {
    std::shared_ptr<PressCounting> pressCounting = std::make_shared<PressCounting>();

    Display* display = nullptr;
    bool hasXTest = false;
    int minKeyCode = 8, maxKeyCode = 255;

    // A key without symbols, given a character for a keystroke and emptied again a moment later.
    std::optional<int> lentKey;
    QTimer emptyLentKey;

    bool validKeyCode(int keyCode) const { return keyCode >= minKeyCode && keyCode <= maxKeyCode; }

    // The last key code that has no symbol at all, or the key lent already.
    std::optional<int> spareKey() const
    {
        if (lentKey)
            return lentKey;
        int perKeyCode = 0;
        KeySym* map = XGetKeyboardMapping(display, KeyCode(minKeyCode), maxKeyCode - minKeyCode + 1, &perKeyCode);
        if (!map)
            return std::nullopt;
        std::optional<int> spare;
        for (int keyCode = maxKeyCode; !spare && keyCode >= minKeyCode; --keyCode) {
            const KeySym* symbols = map + (keyCode - minKeyCode) * perKeyCode;
            if (std::all_of(symbols, symbols + perKeyCode, [](KeySym symbol) { return symbol == NoSymbol; }))
                spare = keyCode;
        }
        XFree(map);
        return spare;
    }

    void setSymbols(int keyCode, KeySym lower, KeySym upper) const
    {
        KeySym symbols[2] = {lower, upper};
        XChangeKeyboardMapping(display, keyCode, 2, symbols, 1);
        XSync(display, False);
    }

    // Gives a spare key the symbol until a moment after the keystroke: apps read a changed keymap
    // when they handle the next key, so emptying it at once would take the symbol away too soon.
    std::optional<int> lendSpareKey(KeySym keysym)
    {
        const auto spare = spareKey();
        if (!spare)
            return std::nullopt;
        KeySym lower = NoSymbol, upper = NoSymbol;
        XConvertCase(keysym, &lower, &upper);
        setSymbols(*spare, lower, upper);
        lentKey = spare;
        emptyLentKey.start();
        return spare;
    }

    void giveBackLentKey()
    {
        emptyLentKey.stop();
        if (lentKey)
            setSymbols(*lentKey, NoSymbol, NoSymbol);
        lentKey.reset();
    }

    std::optional<XkbKeymap> keymap() const
    {
        return display ? XkbKeymap::ofDisplay(XGetXCBConnection(display)) : std::nullopt;
    }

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

    // Presses and releases the key with exactly the modifiers' keys held: what the user still holds
    // is released first (and not pressed again, so that no modifier stays down after the user let
    // go of it).
    void postWithModifiers(int keyCode, const QList<KeySym>& modifierSymbols, PostedKeyRegistry& registry) const
    {
        for (const int held : heldModifierKeys())
            post(held, false, registry);
        QList<int> modifierKeys;
        for (const KeySym symbol : modifierSymbols) {
            const KeyCode modifierKey = XKeysymToKeycode(display, symbol);
            if (modifierKey != 0)
                modifierKeys.append(modifierKey);
        }
        for (const int modifierKey : modifierKeys)
            post(modifierKey, true, registry);
        post(keyCode, true, registry);
        post(keyCode, false, registry);
        for (auto modifierKey = modifierKeys.rbegin(); modifierKey != modifierKeys.rend(); ++modifierKey)
            post(*modifierKey, false, registry);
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
    int inputOpcode = 0, inputMajor = 2, inputMinor = 1;
    if (XQueryExtension(d->display, "XInputExtension", &inputOpcode, &event, &error)
        && XIQueryVersion(d->display, &inputMajor, &inputMinor) == Success && (inputMajor > 2 || inputMinor >= 1))
        d->pressCounting->inputOpcode = inputOpcode;
    else
        qCWarning(lcKeyPoster) << "connect: the X server lacks raw input events; presses can't be counted";
    d->pressCounting->display = d->display;
    d->emptyLentKey.setSingleShot(true);
    d->emptyLentKey.setInterval(1000);
    connect(&d->emptyLentKey, &QTimer::timeout, this, [this] { d->giveBackLentKey(); });
}

X11KeyPoster::~X11KeyPoster()
{
    if (d->display) {
        d->giveBackLentKey();
        d->pressCounting->display = nullptr;
        XCloseDisplay(d->display);
    }
}

bool X11KeyPoster::isConnected() const
{
    return d->display != nullptr && d->hasXTest;
}

namespace {
std::optional<char32_t> singleCharacter(const QString& character)
{
    const auto codePoints = character.toUcs4();
    return codePoints.size() == 1 ? std::optional(char32_t(codePoints[0])) : std::nullopt;
}
}  // namespace

std::optional<int> X11KeyPoster::keyCodeForCharacter(const QString& character)
{
    const auto codePoint = singleCharacter(character);
    const auto keymap = codePoint ? d->keymap() : std::nullopt;
    const auto key = keymap ? keymap->find(XkbKeymap::keysymOfCharacter(*codePoint)) : std::nullopt;
    if (!key || !d->validKeyCode(key->keyCode))
        return std::nullopt;
    return key->keyCode;
}

bool X11KeyPoster::typeCharacter(const QString& character)
{
    const auto codePoint = singleCharacter(character);
    const auto keymap = codePoint && isConnected() ? d->keymap() : std::nullopt;
    const auto key = keymap ? keymap->find(XkbKeymap::keysymOfCharacter(*codePoint), XkbKeymap::Levels::baseAndShift)
                            : std::nullopt;
    if (!key || !d->validKeyCode(key->keyCode))
        return false;
    // The server applies the group to the events that follow the request on this connection;
    // the round trip lets them through before the user's group comes back.
    const bool otherGroup = key->group != keymap->activeGroup();
    if (otherGroup)
        XkbLockGroup(d->display, XkbUseCoreKbd, unsigned(key->group));
    d->postWithModifiers(key->keyCode, key->shifted ? QList<KeySym>{XK_Shift_L} : QList<KeySym>{}, postedKeys());
    if (otherGroup) {
        XSync(d->display, False);
        XkbLockGroup(d->display, XkbUseCoreKbd, unsigned(keymap->activeGroup()));
    }
    XSync(d->display, False);
    return true;
}

void X11KeyPoster::postCharacterKeystroke(const QString& character, int fallbackKeyCode, Qt::KeyboardModifiers modifiers)
{
    if (const auto keyCode = keyCodeForCharacter(character)) {
        postKeystroke(*keyCode, modifiers);
        return;
    }
    // No layout group has the character (a keymap of Cyrillic letters only): not every toolkit
    // matches a shortcut at the letter's US place, so a spare key types the character itself.
    const auto codePoint = singleCharacter(character);
    const auto spare = codePoint && isConnected() ? d->lendSpareKey(KeySym(XkbKeymap::keysymOfCharacter(*codePoint)))
                                                  : std::nullopt;
    postKeystroke(spare.value_or(fallbackKeyCode), modifiers);
}

void X11KeyPoster::postKeystroke(int keyCode, Qt::KeyboardModifiers modifiers)
{
    if (!isConnected() || !d->validKeyCode(keyCode)) {
        qCWarning(lcKeyPoster) << "post: can't post key code" << keyCode;
        return;
    }
    QList<KeySym> modifierSymbols;
    const std::pair<Qt::KeyboardModifier, KeySym> table[] = {{Qt::ControlModifier, XK_Control_L},
                                                             {Qt::ShiftModifier, XK_Shift_L},
                                                             {Qt::AltModifier, XK_Alt_L},
                                                             {Qt::MetaModifier, XK_Super_L}};
    for (const auto& [modifier, keysym] : table) {
        if (modifiers & modifier)
            modifierSymbols.append(keysym);
    }
    d->postWithModifiers(keyCode, modifierSymbols, postedKeys());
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

std::unique_ptr<PressCount> X11KeyPoster::countPresses()
{
    if (!d->display || d->pressCounting->inputOpcode < 0)
        return nullptr;
    return std::make_unique<X11PressCount>(d->pressCounting);
}
