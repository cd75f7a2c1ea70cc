/*
 * Keeps time that moves only through advance(): sleep() files an event under its wake time, and
 * advance() sets those that are due, earliest first.
 */
#include "support/common/manual_clock.h"

QCoro::Task<> ManualClock::sleep(std::chrono::milliseconds duration, std::stop_token token)
{
    throwIfCancelled(token);
    auto event = std::make_shared<AsyncEvent>();
    // Holding the pointer itself lets the cancel path erase its entry without going through the
    // clock.
    const auto sleepers = m_sleepers;
    auto entry = sleepers->emplace(m_elapsed + duration, event);
    try {
        co_await event->wait(token);
    } catch (const Cancelled&) {
        sleepers->erase(entry);
        throw;
    }
}

void ManualClock::advance(std::chrono::milliseconds by)
{
    const auto target = m_elapsed + by;
    while (!m_sleepers->empty() && m_sleepers->begin()->first <= target) {
        auto node = m_sleepers->extract(m_sleepers->begin());
        // Each sleeper wakes at its own time: with wake times 10 and 30, advancing from 0 by 50
        // shows 10, then 30, and ends at 50.
        m_elapsed = std::max(m_elapsed, node.key());
        node.mapped()->set();
    }
    m_elapsed = target;
}
