#include "profiles/account_sync_passes.h"

#include "common/clock.h"

#include <algorithm>
#include <cmath>

namespace account_sync {

AccountSyncError failureOf(const std::exception_ptr& failure)
{
    try {
        std::rethrow_exception(failure);
    } catch (const AccountSyncError& error) {
        return error;
    } catch (...) {
    }
    return AccountSyncError(AccountSyncError::Case::offline);
}

std::chrono::milliseconds retryDelay(int failures, const AccountSyncError& error)
{
    double seconds = std::min(firstRetrySeconds * std::pow(2.0, std::max(failures, 1) - 1), longestBackOffSeconds);
    if (error.kind() == AccountSyncError::Case::unavailable && error.retryAfter() && std::isfinite(*error.retryAfter()))
        seconds = std::max(seconds, std::clamp(*error.retryAfter(), 0.0, longestRetryAfterSeconds));
    return std::chrono::milliseconds(std::llround(seconds * 1000));
}

void Retry::schedule(Clock& clock, const AccountSyncError& error, std::function<QCoro::Task<>()> pass)
{
    ++m_failures;
    const std::chrono::milliseconds delay = retryDelay(m_failures, error);
    m_tasks.restart([&clock, delay, pass = std::move(pass)](std::stop_token token) -> QCoro::Task<> {
        co_await clock.sleep(delay, token);
        throwIfCancelled(token);  // stopped after the wait was over, before it resumed
        co_await pass();
    });
}

}  // namespace account_sync

namespace account_sync {

QCoro::Task<> Passes::sync()
{
    const std::stop_token lifetime = m_tasks.lifetime();
    if (m_running) {
        m_again = true;
        const std::shared_ptr<AsyncEvent> joined = m_running;
        co_await joined->wait(lifetime);
        co_return;
    }
    const auto done = std::make_shared<AsyncEvent>();
    m_running = done;
    m_tasks.start([this, done](std::stop_token token) -> QCoro::Task<> {
        co_await m_pass(token);  // a cancelled pass ends here, and reaches nothing of the engine
        m_running.reset();
        done->set();
    });
    co_await done->wait(lifetime);
    if (m_again) {
        m_again = false;
        co_await sync();
    }
}

}  // namespace account_sync
