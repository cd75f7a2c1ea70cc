#pragma once
// Coroutines tied to an owner: the owner keeps a TaskScope (declared last, so it ends first) and
// starts its detached work through it. Ending the scope, cancelAll() and restart() request stop on
// the tasks they cover; a task checks its token after every await (throwIfCancelled, or awaits
// that end with Cancelled), so it never reaches its owner once the owner is gone.
//
//   TaskScope m_loads{lcMenuBar};
//   m_loads.restart([this](std::stop_token token) { return loadSources(token); });  // latest wins
//
// The closure passed to start() lives until its coroutine has ended, so it may capture.
// Cancelled ends a task quietly; any other failure is logged as a warning in the owner's
// category, naming only the exception's type, and goes no further.

#include "common/async.h"

#include <QCoro/QCoroTask>
#include <QLoggingCategory>

#include <concepts>
#include <stop_token>
#include <utility>

class TaskScope {
public:
    // The function that Q_LOGGING_CATEGORY defines.
    using LogCategory = const QLoggingCategory& (*)();

    explicit TaskScope(LogCategory category) : m_category(category) {}
    // Requests stop on every task still running.
    ~TaskScope();
    TaskScope(const TaskScope&) = delete;
    TaskScope& operator=(const TaskScope&) = delete;

    // Starts fn(token) at once and lets it run to its end, its first await included, detached.
    template <typename Fn>
    requires std::invocable<Fn&, std::stop_token>
    void start(Fn fn) { run(m_category, m_current.get_token(), std::move(fn)); }

    // Cancels every task started so far, then starts fn: a new request replaces the one before.
    template <typename Fn>
    requires std::invocable<Fn&, std::stop_token>
    void restart(Fn fn)
    {
        cancelAll();
        start(std::move(fn));
    }

    // Requests stop on every task started so far; tasks started later are not affected.
    void cancelAll();

    // The token of the tasks started from now on: stops at the next cancelAll() or restart(),
    // or when the scope ends.
    std::stop_token token() const { return m_current.get_token(); }
    // Stops only when the scope ends: for callbacks that must not reach the owner once it is gone.
    std::stop_token lifetime() const { return m_lifetime.get_token(); }

private:
    // The task's frame keeps fn (and so its captures) until fn's coroutine has ended. It reads
    // nothing of the scope, which may be gone by then.
    template <typename Fn> static QCoro::Task<> run(LogCategory category, std::stop_token token, Fn fn)
    {
        try {
            auto task = fn(token);
            co_await std::move(task);
        } catch (const Cancelled&) {
        } catch (...) {
            logFailure(category);
        }
    }

    static void logFailure(LogCategory category);

    LogCategory m_category;
    std::stop_source m_current;
    std::stop_source m_lifetime;
};
