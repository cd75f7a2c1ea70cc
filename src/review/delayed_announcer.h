#pragma once
// The app's announcer: waits the delay on the given clock, then has the desktop's screen reader
// speak the text at once: every announcement of the app tells of something the user just did or
// must know now.

#include "common/task_scope.h"
#include "platform/announcement_speaker.h"
#include "review/announcer.h"

#include <chrono>

class Clock;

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
