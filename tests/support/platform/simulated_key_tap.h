#pragma once
// A key tap whose key events the test makes; `press` answers whether the focused app would
// have seen the event.

#include "platform/key_tap.h"

#include <algorithm>

class SimulatedKeyTap final : public KeyTap {
public:
    bool start(const std::vector<Qt::Key>& watched, Handler handler) override
    {
        if (!granted)
            return false;
        m_watched = watched;
        m_handler = std::move(handler);
        ++startCount;
        return true;
    }
    void stop() override
    {
        m_watched.clear();
        m_handler = nullptr;
    }
    bool isRunning() const override { return bool(m_handler); }
    const std::vector<Qt::Key>& watched() const { return m_watched; }

    // Sends one key event through the tap; true when it reaches the focused app.
    bool send(const TappedKey& event)
    {
        if (!m_handler || std::ranges::find(m_watched, event.key) == m_watched.end())
            return true;
        return m_handler(event) == KeyTapVerdict::pass;
    }
    // A press and its release, as a user types the key once; true when the press reached the app.
    bool type(Qt::Key key, Qt::KeyboardModifiers modifiers = {})
    {
        const bool passed = send({key, modifiers, true, false});
        send({key, modifiers, false, false});
        return passed;
    }

    bool granted = true;
    int startCount = 0;

private:
    std::vector<Qt::Key> m_watched;
    Handler m_handler;
};
