#pragma once
// Draft sync as the quit checks use it: whether a delayed push is waiting, and finishing it.

#include <QCoro/QCoroTask>

class DraftSync {
public:
    virtual ~DraftSync() = default;

    virtual bool hasPendingPush() const = 0;
    // Runs the pending upload at once and waits for it, at most 3 seconds.
    virtual QCoro::Task<> pushBeforeQuit() = 0;
};
