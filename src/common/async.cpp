#include "common/async.h"

void AsyncEvent::set()
{
    if (m_set)
        return;
    m_set = true;
    auto waiters = std::move(m_waiters);
    m_waiters.clear();
    for (const auto& waiter : waiters) {
        if (waiter->resumed)
            continue;
        waiter->resumed = true;
        waiter->handle.resume();
    }
}

void AsyncEvent::Awaiter::await_suspend(std::coroutine_handle<> handle)
{
    std::erase_if(m_event.m_waiters, [](const auto& waiter) { return waiter->resumed; });
    m_waiter = std::make_shared<Waiter>(Waiter{handle});
    m_event.m_waiters.push_back(m_waiter);
    if (m_token.stop_possible())
        m_onStop = std::make_unique<std::stop_callback<ResumeCancelled>>(m_token, ResumeCancelled{m_waiter});
}

void AsyncEvent::Awaiter::ResumeCancelled::operator()() const
{
    // Stop may be requested from any thread, and from inside the coroutine's own call chain:
    // resume through the main event loop so the waiter never resumes re-entrantly.
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [waiter = waiter] {
            if (waiter->resumed)
                return;
            waiter->resumed = true;
            waiter->cancelled = true;
            waiter->handle.resume();
        },
        Qt::QueuedConnection);
}

void AsyncEvent::Awaiter::await_resume()
{
    m_onStop.reset();
    if (m_waiter ? m_waiter->cancelled : (!m_event.m_set && m_token.stop_requested()))
        throw Cancelled();
}
