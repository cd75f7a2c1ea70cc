/*
 * Runs account syncs one pass at a time, turns their failures into a status, and tries again after
 * growing waits. EngineCore::sync goes through Passes, which folds requests made during a pass
 * into one follow-up. A change waits for pushDelay before it asks for a sync, unless finishPending
 * starts that sync early. An exception caught in runPass goes to stop, which sets the status and,
 * unless the sign-in is missing or over, has Retry call sync again later.
 */
#include "profiles/account_sync_passes.h"

#include "common/clock.h"

#include <algorithm>
#include <cmath>

namespace account_sync {

// Rethrows the exception to learn its type, so the pointer must not be null. Anything but an
// AccountSyncError counts as offline, which stop() retries.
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
    // The wait doubles up to longestBackOffSeconds: failure 1 gives firstRetrySeconds, failure 3
    // four times that. Counts below 1 are taken as 1.
    double seconds = std::min(firstRetrySeconds * std::pow(2.0, std::max(failures, 1) - 1), longestBackOffSeconds);
    // A requested wait can only lengthen the delay, up to longestRetryAfterSeconds; a negative one
    // becomes 0 and changes nothing.
    if (error.kind() == AccountSyncError::Case::unavailable && error.retryAfter() && std::isfinite(*error.retryAfter()))
        seconds = std::max(seconds, std::clamp(*error.retryAfter(), 0.0, longestRetryAfterSeconds));
    return std::chrono::milliseconds(std::llround(seconds * 1000));
}

void Retry::schedule(Clock& clock, const AccountSyncError& error, std::function<QCoro::Task<>()> pass)
{
    // Counted before the delay is worked out: otherwise the first two waits would be equal, as 0
    // and 1 give the same delay.
    ++m_failures;
    const std::chrono::milliseconds delay = retryDelay(m_failures, error);
    m_tasks.restart([&clock, delay, pass = std::move(pass)](std::stop_token token) -> QCoro::Task<> {
        co_await clock.sleep(delay, token);
        throwIfCancelled(token);  // stopped after the wait was over, before it resumed
        co_await pass();
    });
}

QCoro::Task<> Passes::sync()
{
    const std::stop_token lifetime = m_tasks.lifetime();
    if (m_running) {
        m_again = true;
        // Keeps the event alive, since the pass resets m_running before setting it. This caller
        // waits for the running pass only; the call that started it runs the follow-up.
        const std::shared_ptr<AsyncEvent> joined = m_running;
        co_await joined->wait(lifetime);
        co_return;
    }
    const auto done = std::make_shared<AsyncEvent>();
    m_running = done;
    m_tasks.start([this, done](std::stop_token token) -> QCoro::Task<> {
        co_await m_pass(token);  // a cancelled pass ends here, and reaches nothing of the engine
        // Reset before the event is set, so that a waiter calling sync() again starts a new pass
        // instead of joining the finished one.
        m_running.reset();
        done->set();
    });
    co_await done->wait(lifetime);
    if (m_again) {
        // Cleared before the follow-up, so that requests arriving during it can ask for another.
        m_again = false;
        co_await sync();
    }
}

const char* rawValue(Status::Case kind)
{
    switch (kind) {
    case Status::Case::synced: return "synced";
    case Status::Case::idle: return "idle";
    case Status::Case::syncing: return "syncing";
    case Status::Case::offline: return "offline";
    case Status::Case::signInEnded: return "signInEnded";
    case Status::Case::tooLarge: return "tooLarge";
    case Status::Case::failed: return "failed";
    }
    return "idle";
}

ShownStatus shownStatus(const Status& status)
{
    switch (status.kind) {
    case Status::Case::syncing: return ShownStatus::syncing;
    case Status::Case::synced: return ShownStatus::synced;
    case Status::Case::offline: return ShownStatus::offline;
    case Status::Case::tooLarge:
    case Status::Case::failed: return ShownStatus::failed;
    case Status::Case::idle:
    case Status::Case::signInEnded: return ShownStatus::idle;
    }
    return ShownStatus::idle;
}

const char* rawValue(ShownStatus status)
{
    switch (status) {
    case ShownStatus::idle: return "idle";
    case ShownStatus::syncing: return "syncing";
    case ShownStatus::synced: return "synced";
    case ShownStatus::offline: return "offline";
    case ShownStatus::failed: return "failed";
    }
    return "idle";
}

// The task members read m_rules.category, so m_rules must stay declared before them in the class.
EngineCore::EngineCore(Rules rules, Passes::Pass pass)
    : m_rules(std::move(rules)), m_pass(std::move(pass)), m_pendingPushTask(m_rules.category), m_retry(m_rules.category),
      m_tasks(m_rules.category)
{
}

QCoro::Task<> EngineCore::sync()
{
    return m_passes.sync();
}

QCoro::Task<> EngineCore::runPass(std::stop_token token)
{
    if (m_pendingPush) {
        // Cleared before the pass begins, so that a change made while it runs sets the flag anew
        // and is not mistaken for part of this push.
        m_pendingPush = false;
        m_pushInPass = true;
    }
    try {
        co_await m_pass(token);
    } catch (const Cancelled&) {
        throw;
    } catch (...) {
        throwIfCancelled(token);  // the engine may be gone
        stop(failureOf(std::current_exception()));
    }
    m_pushInPass = false;
    Q_EMIT pushChanged();
}

void EngineCore::schedulePush()
{
    m_pendingPush = true;
    Q_EMIT pushChanged();
    m_pendingPushTask.restart([this](std::stop_token token) -> QCoro::Task<> {
        co_await m_rules.clock->sleep(pushDelay, token);
        throwIfCancelled(token);  // stopped after the wait was over, before it resumed
        co_await sync();
    });
}

QCoro::Task<> EngineCore::finishPending()
{
    if (!m_pendingPush)
        co_return;
    m_pendingPushTask.cancelAll();
    const std::stop_token lifetime = m_tasks.lifetime();
    // Set by whichever ends first, the sync or the quitWait timer. It is shared because the slower
    // task may still set it after this function has returned.
    const auto first = std::make_shared<AsyncEvent>();
    m_tasks.start([this, first](std::stop_token) -> QCoro::Task<> {
        co_await sync();
        first->set();
    });
    m_tasks.start([this, first](std::stop_token token) -> QCoro::Task<> {
        co_await m_rules.clock->sleep(quitWait, token);
        throwIfCancelled(token);  // stopped after the wait was over, before it resumed
        first->set();
    });
    co_await first->wait(lifetime);
}

void EngineCore::stop(const AccountSyncError& error)
{
    qCInfo(m_rules.category, "%s stopped: %s", m_rules.name, error.what());
    switch (error.kind()) {
    // Returns without a retry, as waiting cannot bring back a sign-in; the cases that break go on
    // to scheduleRetry.
    case AccountSyncError::Case::signedOut: setStatus({.kind = Status::Case::idle, .date = {}}); return;
    case AccountSyncError::Case::signInEnded:
        setStatus({.kind = m_rules.showsSignInEnded ? Status::Case::signInEnded : Status::Case::idle, .date = {}});
        return;
    case AccountSyncError::Case::offline: setStatus({.kind = Status::Case::offline, .date = {}}); break;
    case AccountSyncError::Case::refused:
    case AccountSyncError::Case::unavailable: setStatus({.kind = Status::Case::failed, .date = {}}); break;
    }
    scheduleRetry(error);
}

void EngineCore::scheduleRetry(const AccountSyncError& reason)
{
    m_retry.schedule(*m_rules.clock, reason, [this] { return sync(); });
}

void EngineCore::setStatus(const Status& status)
{
    const bool changed = !(status == m_status);
    m_status = status;
    bool settledChanged = false;
    // m_settled keeps the last status other than syncing: going from synced to syncing leaves it
    // at synced. Both fields are updated before the signal, so its receivers see them agree.
    if (status.kind != Status::Case::syncing && !(status == m_settled)) {
        m_settled = status;
        settledChanged = true;
    }
    if (changed || settledChanged)
        Q_EMIT statusChanged();
}


}  // namespace account_sync
