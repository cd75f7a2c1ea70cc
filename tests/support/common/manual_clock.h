#pragma once
// A clock that moves only when the test says so. Sleepers wake, in deadline order, when advance()
// passes their deadline.

#include "common/async.h"
#include "common/clock.h"

#include <QTimeZone>

#include <map>

class ManualClock final : public Clock {
public:
    explicit ManualClock(QDateTime start = QDateTime(QDate(2026, 1, 1), QTime(12, 0), Qt::UTC)) : m_start(std::move(start)) {}

    QDateTime now() const override { return m_start.addMSecs(m_elapsed.count()); }
    std::chrono::milliseconds uptime() const override { return m_elapsed; }
    QCoro::Task<> sleep(std::chrono::milliseconds duration, std::stop_token token = {}) override;

    // Moves time forward, waking each sleeper whose deadline is reached, at its deadline.
    void advance(std::chrono::milliseconds by);
    // Sets the date alone, as a user or a time server does: the continuous clock and the sleepers
    // do not notice.
    void moveDate(std::chrono::milliseconds by) { m_start = m_start.addMSecs(by.count()); }
    std::size_t sleeperCount() const { return m_sleepers->size(); }

private:
    QDateTime m_start;
    std::chrono::milliseconds m_elapsed{0};
    using Sleepers = std::multimap<std::chrono::milliseconds, std::shared_ptr<AsyncEvent>>;
    // Shared with sleeping coroutines, whose cancellation may unwind after the clock is gone.
    std::shared_ptr<Sleepers> m_sleepers = std::make_shared<Sleepers>();
};
