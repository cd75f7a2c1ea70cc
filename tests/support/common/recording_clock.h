#pragma once
// A clock whose sleeps end at once, moving time by their length and recording it: for code that
// waits between attempts, tested against real servers without waiting. A stopped token still
// ends a sleep with Cancelled; `onSleep` runs as a sleep starts (to stop a token mid-wait).

#include "common/async.h"
#include "common/clock.h"

#include <functional>
#include <vector>

class RecordingClock final : public Clock {
public:
    explicit RecordingClock(QDateTime start = QDateTime(QDate(2026, 1, 1), QTime(12, 0), Qt::UTC)) : m_start(std::move(start)) {}

    QDateTime now() const override { return m_start.addMSecs(m_elapsed.count()); }
    std::chrono::milliseconds uptime() const override { return m_elapsed; }
    QCoro::Task<> sleep(std::chrono::milliseconds duration, std::stop_token token = {}) override
    {
        sleeps.push_back(duration);
        if (onSleep)
            onSleep();
        throwIfCancelled(token);
        m_elapsed += duration;
        co_return;
    }

    std::vector<std::chrono::milliseconds> sleeps;
    std::function<void()> onSleep;

private:
    QDateTime m_start;
    std::chrono::milliseconds m_elapsed{0};
};
