#pragma once
// The draft sync's passes as the Write window starts them: one each time the window becomes the
// active one, and the samples offered only once a pass has finished (or when drafts do not
// sync). The app implements it over the sync engine.

#include <QCoro/QCoroTask>

class WriteSyncPasses {
public:
    virtual ~WriteSyncPasses() = default;

    // True once the draft sync has finished a pass, or when drafts do not sync.
    virtual bool offersSamplesNow() const = 0;
    virtual QCoro::Task<> syncPass() = 0;

protected:
    WriteSyncPasses() = default;
    WriteSyncPasses(const WriteSyncPasses&) = default;
    WriteSyncPasses& operator=(const WriteSyncPasses&) = default;
};
