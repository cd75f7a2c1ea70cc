#include "ui/delayed_busy.h"

#include "common/async.h"
#include "ui/motion.h"

DelayedBusy::DelayedBusy(QObject* parent) : DelayedBusy(motion::uiClock(), parent) {}

DelayedBusy::DelayedBusy(Clock& clock, QObject* parent) : QObject(parent), m_clock(clock) {}

DelayedBusy::~DelayedBusy()
{
    *m_alive = false;
    m_task.request_stop();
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
    // Read when the task runs; a change alone starts nothing.
    if (failed == m_failed)
        return;
    m_failed = failed;
    Q_EMIT failedChanged();
}

void DelayedBusy::restart()
{
    m_task.request_stop();
    m_task = std::stop_source();
    run(m_task.get_token());
}

QCoro::Task<> DelayedBusy::run(std::stop_token token)
{
    const auto alive = m_alive;
    if (m_busy) {
        if (m_shown)
            co_return;
        try {
            co_await m_clock.sleep(showDelay, token);
        } catch (const Cancelled&) {
            co_return;
        }
        if (!*alive || token.stop_requested())
            co_return;
        m_shownAt = m_clock.uptime();
        setShown(true);
        co_return;
    }
    if (!m_shown || !m_shownAt)
        co_return;
    auto remaining = std::chrono::milliseconds(0);
    if (!m_failed)
        remaining = std::max(std::chrono::milliseconds(0), minimumShown - (m_clock.uptime() - *m_shownAt));
    if (remaining > std::chrono::milliseconds(0)) {
        try {
            co_await m_clock.sleep(remaining, token);
        } catch (const Cancelled&) {
            co_return;
        }
        if (!*alive || token.stop_requested())
            co_return;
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
