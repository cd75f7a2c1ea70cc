#pragma once
// Doubles of the profile, dictionary sync and device reset ports;
// each records what it was asked and answers what the test set.

#include "profiles/device_reset.h"
#include "profiles/dictionary_sync.h"
#include "profiles/profile_sync.h"
#include "support/common/call_log.h"

#include <functional>

class FakeProfileSync final : public ProfileSync {
public:
    explicit FakeProfileSync(CallLog& callLog) : log(callLog) {}
    void start() override { log << "profileSync.start"; }
    bool hasPendingPush() const override { return pending; }
    QCoro::Task<> finishPending() override
    {
        if (wait)
            co_await wait();
        finished = true;
    }
    CallLog& log;
    bool pending = false;
    bool finished = false;
    std::function<QCoro::Task<>()> wait;
};

class FakeDictionarySync final : public DictionarySync {
public:
    explicit FakeDictionarySync(CallLog& callLog) : log(callLog) {}
    void followStoreChanges() override { log << "dictionarySync.followStoreChanges"; }
    CallLog& log;
};

class FakeDeviceReset final : public DeviceReset {
public:
    explicit FakeDeviceReset(CallLog& callLog) : log(callLog) {}
    void runIfNeeded(Defaults&, const QString& folder) override
    {
        log << "deviceReset.runIfNeeded";
        draftsFolder = folder;
        ran = requested;
    }
    bool ranThisLaunch() const override { return ran; }
    CallLog& log;
    bool requested = false;
    bool ran = false;
    QString draftsFolder;
};
