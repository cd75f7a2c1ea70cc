#pragma once
// Counts clicks as the desktop does: presses of the same button in a row, each within the
// double-click interval and 4 pixels of the one before.

#include <QPointF>

#include <chrono>
#include <optional>

class ClickCounter {
public:
    static constexpr double slop = 4;

    explicit ClickCounter(std::chrono::milliseconds interval) : m_interval(interval) {}
    // The count of a press at `at` and `time`.
    int press(QPointF at, std::chrono::milliseconds time);

private:
    std::chrono::milliseconds m_interval;
    std::optional<QPointF> m_lastAt;
    std::chrono::milliseconds m_lastTime{0};
    int m_count = 0;
};
