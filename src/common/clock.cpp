/*
 * Reads real time from the system and turns a QTimer timeout into an awaitable event, so sleep
 * needs a running Qt event loop.
 */
#include "common/clock.h"

#include "common/async.h"

#include <QTimer>

#include <time.h>

Clock& Clock::system()
{
    static SystemClock clock;
    return clock;
}

QDateTime SystemClock::now() const
{
    return QDateTime::currentDateTimeUtc();
}

std::chrono::milliseconds SystemClock::uptime() const
{
    timespec reading{};
    clock_gettime(CLOCK_BOOTTIME, &reading);
    // Rounds down: 2 s and 1,999,999 ns give 2001 ms.
    return std::chrono::seconds(reading.tv_sec)
        + std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::nanoseconds(reading.tv_nsec));
}

QCoro::Task<> SystemClock::sleep(std::chrono::milliseconds duration, std::stop_token token)
{
    throwIfCancelled(token);
    auto elapsed = std::make_shared<AsyncEvent>();
    // Lives in the coroutine frame, so leaving the wait early destroys and stops it.
    QTimer timer;
    timer.setSingleShot(true);
    timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer, &QTimer::timeout, [elapsed] { elapsed->set(); });
    timer.start(duration);
    co_await elapsed->wait(token);
}
