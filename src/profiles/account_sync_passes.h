#pragma once
// What every account sync engine (profiles, dictionary, drafts) is built on: one pass at a time,
// with the requests made during a pass gathered into exactly one more; how a failure of a request
// reads to them and the status it leaves; how long they wait before the next try; the push that
// waits a moment after a local change, and before quitting; and tasks that never outlive the
// engine. An engine keeps an EngineCore and holds only its own rules: its pass and what it shows.

#include "cloud/hosted/profile_sync_client.h"
#include "common/async.h"
#include "common/task_scope.h"

#include <QDateTime>
#include <QObject>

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

// An engine's status: what its last pass did, or that one is running.
struct Status {
    enum class Case { synced, idle, syncing, offline, signInEnded, tooLarge, failed };
    Case kind = Case::idle;
    QDateTime date;  // synced: when the pass ended
    friend bool operator==(const Status& a, const Status& b)
    {
        return a.kind == b.kind && (a.kind != Case::synced || a.date == b.date);
    }
};

const char* rawValue(Status::Case kind);

// The five statuses the dictionary and draft syncs show: too large reads as failed, an ended
// sign-in as idle.
enum class ShownStatus { idle, syncing, synced, offline, failed };
ShownStatus shownStatus(const Status& status);
const char* rawValue(ShownStatus status);

// The passes, status, retry, delayed push and task lifetime of one engine. The engine keeps it as
// its last member, so that it ends first and no task reaches the engine once it is gone.
class EngineCore : public QObject {
    Q_OBJECT
public:
    struct Rules {
        TaskScope::LogCategory category = nullptr;
        // Names the engine in its log lines: "<name> stopped: offline".
        const char* name = "";
        Clock* clock = nullptr;  // required: the waits
        // An ended sign-in shows as signInEnded; otherwise as idle.
        bool showsSignInEnded = false;
    };

    static constexpr std::chrono::seconds pushDelay{3};
    static constexpr std::chrono::seconds quitWait{3};

    // `pass` is the engine's own pass; a failure that leaves it stops the engine (stop).
    EngineCore(Rules rules, Passes::Pass pass);

    // Runs a pass, or joins the one in progress; ends when that pass has ended.
    QCoro::Task<> sync();

    // A pass pushDelay after the last local change: the push is pending until a pass starts.
    void schedulePush();
    bool hasPendingPush() const { return m_pendingPush; }
    // A push is pending, or the pass in progress took one.
    bool holdsPush() const { return m_pendingPush || m_pushInPass; }
    // Drops the delayed push's wait; the push stays pending until a pass takes it.
    void cancelDelayedPush() { m_pendingPushTask.cancelAll(); }
    // Runs the pending push at once and waits for its pass, at most quitWait.
    QCoro::Task<> finishPending();

    // A pass ended early: logs "<name> stopped: <case>", shows the failure and, unless the user
    // is signed out or the sign-in ended, tries again after the back-off.
    void stop(const AccountSyncError& error);
    // One more failure counted and a pass after its back-off, in place of a retry still waiting.
    void scheduleRetry(const AccountSyncError& reason);

    const Status& status() const { return m_status; }
    // The last status other than syncing.
    const Status& settled() const { return m_settled; }
    void setStatus(const Status& status);

    int failures() const { return m_retry.failures(); }
    // A pass went through: the next failure waits the shortest time again.
    void resetFailures() { m_retry.reset(); }
    // Drops a retry still waiting.
    void cancelRetry() { m_retry.cancel(); }

    // The engine's own tasks end with it too.
    TaskScope& tasks() { return m_tasks; }

Q_SIGNALS:
    // status or settled changed.
    void statusChanged();
    // holdsPush may have changed.
    void pushChanged();

private:
    QCoro::Task<> runPass(std::stop_token token);

    Rules m_rules;
    Passes::Pass m_pass;
    Status m_status;
    Status m_settled;
    bool m_pendingPush = false;
    bool m_pushInPass = false;  // the pass in progress took a pending push
    Passes m_passes{m_tasks, [this](std::stop_token token) { return runPass(token); }};

    // Last, so that they end first.
    TaskScope m_pendingPushTask;
    Retry m_retry;
    TaskScope m_tasks;
};

}  // namespace account_sync
