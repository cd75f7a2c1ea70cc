#include "common/debouncer.h"

#include "common/async.h"

Debouncer::Debouncer(Clock& clock, std::chrono::milliseconds quietPeriod, std::function<void()> action)
    : m_clock(clock), m_quietPeriod(quietPeriod), m_action(std::move(action))
{
}

Debouncer::~Debouncer()
{
    *m_alive = false;
    m_pendingStop.request_stop();
}

void Debouncer::trigger()
{
    trigger(m_quietPeriod);
}

void Debouncer::trigger(std::chrono::milliseconds wait)
{
    m_pendingStop.request_stop();
    m_pendingStop = std::stop_source();
    m_pending = true;
    waitThenRun(wait, m_pendingStop.get_token());
}

void Debouncer::cancel()
{
    m_pendingStop.request_stop();
    m_pending = false;
}

QCoro::Task<> Debouncer::waitThenRun(std::chrono::milliseconds wait, std::stop_token token)
{
    // The coroutine may outlive this object while its cancelled wait unwinds.
    const auto alive = m_alive;
    try {
        co_await m_clock.sleep(wait, token);
    } catch (const Cancelled&) {
        co_return;
    }
    if (!*alive || token.stop_requested())
        co_return;
    m_pending = false;
    m_action();
}
