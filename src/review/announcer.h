#pragma once
// Spoken announcements for assistive technology. A post is spoken 0.2 s later, and only when its
// condition still holds then, so a stale announcement falls silent; the caller neither waits nor
// gets anything back.

#include "common/task_scope.h"
#include "platform/announcement_speaker.h"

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

// Waits the delay on the given clock, then has the desktop's screen reader speak the text at
// once: every announcement of the app tells of something the user just did or must know now.
class DelayedAnnouncer final : public Announcer {
public:
    static constexpr std::chrono::milliseconds delay{200};

    DelayedAnnouncer(Clock& clock, AnnouncementSpeaker& speaker);
    void post(const QString& text, std::function<bool()> stillWanted = {}) override;

private:
    Clock& m_clock;
    AnnouncementSpeaker& m_speaker;
    TaskScope m_posts;
};
