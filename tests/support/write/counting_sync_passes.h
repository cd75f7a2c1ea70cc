#pragma once
// The draft sync's passes as the Write window starts them, in tests: it counts the passes and
// offers the samples when the test says the sync has finished one.

#include "write/write_sync_passes.h"

class CountingSyncPasses final : public WriteSyncPasses {
public:
    bool offersSamplesNow() const override { return offersSamples; }
    QCoro::Task<> syncPass() override
    {
        ++passes;
        co_return;
    }

    bool offersSamples = false;
    int passes = 0;
};
