#pragma once
// The injectable clock: every timer and every date that a rule depends on goes through a Clock,
// so tests drive time with ManualClock (tests/support) instead of waiting.

#include <QCoro/QCoroTask>
#include <QDateTime>

#include <chrono>
#include <stop_token>

class Clock {
public:
    virtual ~Clock() = default;

    // The current date (wall clock).
    virtual QDateTime now() const = 0;
    // Time on the continuous clock, which keeps counting while the machine sleeps.
    virtual std::chrono::milliseconds uptime() const = 0;
    // Waits for `duration` on the continuous clock. Throws Cancelled when stop is requested.
    virtual QCoro::Task<> sleep(std::chrono::milliseconds duration, std::stop_token token = {}) = 0;

    // The real clock that the app uses.
    static Clock& system();
};

class SystemClock final : public Clock {
public:
    QDateTime now() const override;
    std::chrono::milliseconds uptime() const override;
    QCoro::Task<> sleep(std::chrono::milliseconds duration, std::stop_token token = {}) override;
};
