#pragma once
// The keys of a shown prediction, taken from the app in front through a key tap: Tab takes the
// next word, Shift+Tab all of it, Alt+Tab hides it and sends the app a real Tab, Esc throws it
// away. Every other key and combination passes. A taken key's repeats and release are swallowed
// too; only its first press is delivered. Runs only while a prediction shows.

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

    std::function<void(Key)> onKey = [](Key) {};

private:
    KeyTapVerdict handle(const TappedKey& event);

    KeyTap& m_tap;
};
