#pragma once
// Waiting for a state that nothing announces: ask again at a steady pace, for a bounded time.

#include "common/clock.h"

#include <functional>

// Asks `holds` every `poll` until it answers true or `limit` has passed; true when it held.
QCoro::Task<bool> waitUntil(Clock& clock, std::function<bool()> holds, std::chrono::milliseconds limit,
                            std::chrono::milliseconds poll, std::stop_token token = {});
