#pragma once
// What the profile and dictionary sync engines share: one pass at a time, with the requests made
// during a pass gathered into exactly one more; how a failure of a request reads to them; and how
// long they wait before the next try.

#include "cloud/hosted/profile_sync_client.h"
#include "common/async.h"
#include "common/task_scope.h"

#include <chrono>
#include <exception>
#include <functional>
#include <memory>

class Clock;

namespace account_sync {

inline constexpr double firstRetrySeconds = 60;
inline constexpr double longestBackOffSeconds = 1800;
inline constexpr double longestRetryAfterSeconds = 3600;

// An AccountSyncError as it is; any other failure is offline.
AccountSyncError failureOf(const std::exception_ptr& failure);

// After `failures` failed passes in a row (1 for the first): 60 seconds doubled for each further
// failure, at most 1800; for unavailable, the service's Retry-After when that is longer. A
// Retry-After that is not a finite number is ignored, and it counts at most 3600 seconds.
std::chrono::milliseconds retryDelay(int failures, const AccountSyncError& error);

// An engine's back-off after failed passes: counts the failures in a row and runs the next pass
// once the wait for that count is over, in place of a retry already waiting.
class Retry {
public:
    explicit Retry(TaskScope::LogCategory category) : m_tasks(category) {}

    int failures() const { return m_failures; }
    void schedule(Clock& clock, const AccountSyncError& error, std::function<QCoro::Task<>()> pass);
    // A pass went through: the next failure waits the shortest time again.
    void reset() { m_failures = 0; }
    // Drops a retry still waiting.
    void cancel() { m_tasks.cancelAll(); }

private:
    int m_failures = 0;
    TaskScope m_tasks;
};

// Runs an engine's pass in the engine's task scope, never two at once.
class Passes {
public:
    using Pass = std::function<QCoro::Task<>(std::stop_token token)>;

    Passes(TaskScope& tasks, Pass pass) : m_tasks(tasks), m_pass(std::move(pass)) {}

    // Runs a pass, or joins the one in progress and ends with it. Any number of calls during a
    // pass cause one more, which the caller that started the pass runs before it ends.
    QCoro::Task<> sync();

private:
    TaskScope& m_tasks;
    Pass m_pass;
    std::shared_ptr<AsyncEvent> m_running;  // set when the pass in progress ends
    bool m_again = false;
};

}  // namespace account_sync
