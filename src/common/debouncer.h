#pragma once
// Runs an action once a quiet period has passed since the last trigger: each trigger cancels
// the wait before it. Inline checking waits this way after the last change of a paragraph; with
// a wait given per trigger it is a restartable one-shot timer (busy indicators, mood ends).

#include "common/clock.h"
#include "common/task_scope.h"

#include <functional>
#include <stop_token>

class Debouncer {
public:
    Debouncer(Clock& clock, std::chrono::milliseconds quietPeriod, std::function<void()> action);
    Debouncer(const Debouncer&) = delete;
    Debouncer& operator=(const Debouncer&) = delete;

    // (Re)starts the quiet period.
    void trigger();
    // (Re)starts the wait with a length of its own instead of the quiet period.
    void trigger(std::chrono::milliseconds wait);
    // Drops a pending run.
    void cancel();
    bool isPending() const { return m_pending; }

private:
    QCoro::Task<> waitThenRun(std::chrono::milliseconds wait, std::stop_token token);

    Clock& m_clock;
    std::chrono::milliseconds m_quietPeriod;
    std::function<void()> m_action;
    bool m_pending = false;
    TaskScope m_wait;  // last: ends the wait before the fields it uses go
};
