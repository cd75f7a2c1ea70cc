/*
 * Gives every post a task of its own that sleeps, asks the condition and then speaks, so posts
 * wait independently of each other.
 */
#include "review/delayed_announcer.h"

#include "common/clock.h"
#include "common/logging.h"

PARLAVENT_LOGGER(lcAnnouncer, "Announcer")

DelayedAnnouncer::DelayedAnnouncer(Clock& clock, AnnouncementSpeaker& speaker)
    : m_clock(clock), m_speaker(speaker), m_posts(lcAnnouncer)
{
}

void DelayedAnnouncer::post(const QString& text, std::function<bool()> stillWanted)
{
    // The task keeps its own text and condition, as the caller's may be gone when the delay ends.
    m_posts.start([this, text, stillWanted = std::move(stillWanted)](std::stop_token token) -> QCoro::Task<> {
        co_await m_clock.sleep(delay, token);
        throwIfCancelled(token);
        if (!stillWanted || stillWanted())
            m_speaker.speak(text, AnnouncementPoliteness::assertive);
    });
}
