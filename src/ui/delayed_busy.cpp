/*
 * Uses one timer for two waits: the delay before showing and the rest of the minimum time before
 * hiding. setBusy() restarts it, and settle() reads m_busy to tell which wait ended. `failed` must
 * be set before busy ends to skip the second wait.
 */
#include "ui/delayed_busy.h"

#include "ui/motion.h"

DelayedBusy::DelayedBusy(QObject* parent) : DelayedBusy(motion::uiClock(), parent) {}

DelayedBusy::DelayedBusy(Clock& clock, QObject* parent)
    : QObject(parent), m_clock(clock), m_settle(clock, showDelay, [this] { settle(); })
{
}

void DelayedBusy::setBusy(bool busy)
{
    if (busy == m_busy)
        return;
    m_busy = busy;
    Q_EMIT busyChanged();
    restart();
}

void DelayedBusy::setFailed(bool failed)
{
    // Read when busy ends; a change alone starts nothing.
    if (failed == m_failed)
        return;
    m_failed = failed;
    Q_EMIT failedChanged();
}

void DelayedBusy::restart()
{
    // Drops a pending show, so work that ends within the delay never draws the indicator.
    m_settle.cancel();
    if (m_busy) {
        if (!m_shown)
            m_settle.trigger(showDelay);
        return;
    }
    if (!m_shown || !m_shownAt)
        return;
    auto remaining = std::chrono::milliseconds(0);
    // Shown at 1000 ms and ended at 1200, it stays 300 ms more; ended at 1600, it goes at once.
    if (!m_failed)
        remaining = std::max(std::chrono::milliseconds(0), minimumShown - (m_clock.uptime() - *m_shownAt));
    if (remaining > std::chrono::milliseconds(0))
        m_settle.trigger(remaining);
    else
        settle();
}

// The end of restart()'s wait: busy work draws the indicator, ended work takes it away.
void DelayedBusy::settle()
{
    if (m_busy) {
        m_shownAt = m_clock.uptime();
        setShown(true);
        return;
    }
    m_shownAt.reset();
    setShown(false);
}

void DelayedBusy::setShown(bool shown)
{
    if (shown == m_shown)
        return;
    m_shown = shown;
    Q_EMIT shownChanged();
}
