#pragma once
// The key events this process posted itself. Posted X11 events carry no mark of their sender, so
// the poster notes each one here and our own key taps ask before they act on a key: an event the
// registry recognises is ours (a simulated copy, paste or undo) and must pass untouched.

#include "common/clock.h"

#include <deque>

class PostedKeyRegistry {
public:
    // How long a posted event waits to be seen by a tap before it is forgotten.
    static constexpr std::chrono::milliseconds lifetime{2000};

    explicit PostedKeyRegistry(const Clock& clock) : m_clock(clock) {}

    // Notes one posted key event (a hardware key code, pressed or released).
    void notePosted(int keyCode, bool pressed);
    // True when the event matches one this process posted and has not been claimed yet; the
    // match is claimed, so each posted event is recognised once, in the order posted.
    bool recognise(int keyCode, bool pressed);
    std::size_t pendingCount() const { return m_posted.size(); }

private:
    struct Posted {
        int keyCode;
        bool pressed;
        std::chrono::milliseconds at;
    };
    void forgetExpired();

    const Clock& m_clock;
    std::deque<Posted> m_posted;
};
