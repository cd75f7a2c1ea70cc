#pragma once
// Profile synchronisation, as start-up and the quit check use it.

#include <QCoro/QCoroTask>

class ProfileSync {
public:
    virtual ~ProfileSync() = default;

    // Starts synchronisation once; later calls do nothing.
    virtual void start() = 0;
    // A scheduled upload of profile changes has not finished yet.
    virtual bool hasPendingPush() const = 0;
    // Runs the pending upload at once and waits for it, at most 3 seconds.
    virtual QCoro::Task<> finishPending() = 0;
};
