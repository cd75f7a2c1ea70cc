#pragma once
// The key tap port: while it runs, the presses and releases of a few watched keys, whichever app
// has the keyboard focus, reach this process first, and its handler decides for each whether the
// focused app gets it too (pass) or never sees it (swallow). Every other key goes to the app
// untouched. Key events this process posted itself (noted in PostedKeyRegistry) always pass
// without reaching the handler. The Linux tap takes the watched keys from the X server with
// synchronous passive grabs and replays the passed ones (X11KeyTap); tests use SimulatedKeyTap.
//
// Used while a prediction or an inline card shows over another app: the app keeps the focus and
// the caret, and the few keys meant for us are taken from it.

#include <QKeyCombination>

#include <functional>
#include <vector>

struct TappedKey {
    // The key as the current keyboard layout names it, without modifiers (Qt::Key_Tab).
    Qt::Key key = Qt::Key_unknown;
    // Shift, Control, Alt and Meta (Super) as held; lock keys (Caps Lock, Num Lock) never count.
    Qt::KeyboardModifiers modifiers;
    bool pressed = true;
    // A press the keyboard repeats while the key is held.
    bool autoRepeat = false;
    friend bool operator==(const TappedKey&, const TappedKey&) = default;
};

enum class KeyTapVerdict { pass, swallow };

class KeyTap {
public:
    using Handler = std::function<KeyTapVerdict(const TappedKey&)>;

    virtual ~KeyTap() = default;

    // Starts watching the keys (each with any modifiers), calling the handler on the main thread
    // for each of their events. Replaces the keys and handler when already running. False when
    // the desktop does not grant the tap (another program holds a key, or no display): nothing
    // is then taken and the caller withdraws whatever needed the keys.
    virtual bool start(const std::vector<Qt::Key>& watched, Handler handler) = 0;
    // Gives every key back to the apps. Nothing happens when not running.
    virtual void stop() = 0;
    virtual bool isRunning() const = 0;
};
