/*
 * Each trigger replaces the wait held in m_wait; only one that ends uncancelled runs the action.
 */
#include "common/debouncer.h"

#include "common/async.h"
#include "common/logging.h"

PARLAVENT_LOGGER(lcDebouncer, "Debouncer")

Debouncer::Debouncer(Clock& clock, std::chrono::milliseconds quietPeriod, std::function<void()> action)
    : m_clock(clock), m_quietPeriod(quietPeriod), m_action(std::move(action)), m_wait(lcDebouncer)
{
}

void Debouncer::trigger()
{
    trigger(m_quietPeriod);
}

void Debouncer::trigger(std::chrono::milliseconds wait)
{
    m_pending = true;
    m_wait.restart([this, wait](std::stop_token token) { return waitThenRun(wait, token); });
}

void Debouncer::cancel()
{
    m_wait.cancelAll();
    m_pending = false;
}

QCoro::Task<> Debouncer::waitThenRun(std::chrono::milliseconds wait, std::stop_token token)
{
    co_await m_clock.sleep(wait, token);
    // A stop may arrive just as the sleep ends.
    throwIfCancelled(token);
    // Cleared before the action, so a trigger() made inside it leaves the flag set.
    m_pending = false;
    m_action();
}
