#pragma once
// The keys of a shown prediction, taken from the app in front through a key tap: Tab takes the
// next word, Shift+Tab all of it, Alt+Tab hides it and sends the app a real Tab, Esc throws it
// away. Every other key and combination passes. A taken key's repeats and release are swallowed
// too; only its first press is delivered, and one its handler declines reaches the app as the user
// pressed it. Runs only while a prediction shows.

#include "platform/key_tap.h"

#include <functional>
#include <optional>

class PredictionKeyTap {
public:
    enum class Key { word, all, pass, drop };

    // The prediction key of a key and its modifiers; none for a key that passes.
    static std::optional<Key> keyFor(Qt::Key key, Qt::KeyboardModifiers modifiers);

    explicit PredictionKeyTap(KeyTap& tap) : m_tap(tap) {}
    ~PredictionKeyTap() { stop(); }
    PredictionKeyTap(const PredictionKeyTap&) = delete;
    PredictionKeyTap& operator=(const PredictionKeyTap&) = delete;

    // Takes the keys; nothing happens while running. False, with a log line, when the desktop
    // does not grant them.
    bool start();
    void stop();
    bool isRunning() const { return m_tap.isRunning(); }

    // Whether the prediction takes the key; a declined key goes on to the app.
    std::function<bool(Key)> onKey = [](Key) { return true; };

private:
    KeyTapVerdict handle(const TappedKey& event);

    KeyTap& m_tap;
};
