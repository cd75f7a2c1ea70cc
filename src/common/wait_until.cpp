/*
 * Polls a condition on the given clock.
 */
#include "common/wait_until.h"

QCoro::Task<bool> waitUntil(Clock& clock, std::function<bool()> holds, std::chrono::milliseconds limit,
                            std::chrono::milliseconds poll, std::stop_token token)
{
    const auto deadline = clock.uptime() + limit;
    // The condition is asked before the deadline, so even a zero limit checks it once.
    while (!holds()) {
        if (clock.uptime() >= deadline)
            co_return false;
        co_await clock.sleep(poll, token);
    }
    co_return true;
}
