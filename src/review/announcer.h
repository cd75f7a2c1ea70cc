#pragma once
// Spoken announcements for assistive technology. A post is spoken 0.2 s later, and only when its
// condition still holds then, so a stale announcement falls silent; the caller neither waits nor
// gets anything back.

#include "common/task_scope.h"

#include <QString>

#include <chrono>
#include <functional>

class Clock;

class Announcer {
public:
    virtual ~Announcer() = default;
    // `stillWanted` is asked when the delay is over; none means always.
    virtual void post(const QString& text, std::function<bool()> stillWanted = {}) = 0;
};

// Waits the delay on the given clock, then hands the text to `speak` (the desktop's route for
// announcements; none on Qt 6.4, where the app passes a function that does nothing).
class DelayedAnnouncer final : public Announcer {
public:
    static constexpr std::chrono::milliseconds delay{200};

    DelayedAnnouncer(Clock& clock, std::function<void(const QString&)> speak);
    void post(const QString& text, std::function<bool()> stillWanted = {}) override;

private:
    Clock& m_clock;
    std::function<void(const QString&)> m_speak;
    TaskScope m_posts;
};
