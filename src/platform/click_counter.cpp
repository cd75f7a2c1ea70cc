/*
 * Judges a press by the previous press alone, so a long run may drift further than the slop.
 */
#include "platform/click_counter.h"

#include <cmath>

int ClickCounter::press(QPointF at, std::chrono::milliseconds time)
{
    const bool follows =
        m_lastAt && time - m_lastTime <= m_interval && std::hypot(at.x() - m_lastAt->x(), at.y() - m_lastAt->y()) <= slop;
    m_count = follows ? m_count + 1 : 1;
    m_lastAt = at;
    m_lastTime = time;
    return m_count;
}
