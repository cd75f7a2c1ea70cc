/*
 * The fakes that log do so into a CallLog held by reference, so calls on several of them fall into
 * one sequence when a test hands them the same log, which must outlive them. Two fakes can also
 * keep a caller suspended: finishPending through `wait`, and the sync passes through an event that
 * opens at a chosen number of starts.
 */
#pragma once
// Doubles of the profile, dictionary sync, sync passes and device reset ports;
// each records what it was asked and answers what the test set.

#include "common/async.h"
#include "profiles/device_reset.h"
#include "profiles/dictionary_sync.h"
#include "profiles/profile_sync.h"
#include "profiles/sync_passes.h"
#include "support/common/call_log.h"

#include <functional>

class FakeProfileSync final : public ProfileSync {
public:
    explicit FakeProfileSync(CallLog& callLog) : log(callLog) {}
    void start() override { log << "profileSync.start"; }
    bool hasPendingPush() const override { return pending; }
    QCoro::Task<> finishPending() override
    {
        // With `wait` empty the task completes without suspending. Otherwise `finished` stays
        // false until the awaited task returns, so a test can look at the state in between.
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
        // `requested` is copied at the call, so ranThisLaunch stays false before runIfNeeded, and
        // a later change to `requested` shows only after another call.
        ran = requested;
    }
    bool ranThisLaunch() const override { return ran; }
    CallLog& log;
    bool requested = false;
    bool ran = false;
    QString draftsFolder;
};

// Each pass logs its name ("profiles", "drafts", "dictionary") as it starts and, when
// `holdUntilStarted` is set, waits until that many passes have started.
class RecordingSyncPasses final : public SyncPasses {
public:
    explicit RecordingSyncPasses(CallLog& callLog) : log(callLog) {}
    QCoro::Task<> syncProfiles() override { return pass(QStringLiteral("profiles")); }
    QCoro::Task<> syncDrafts() override { return pass(QStringLiteral("drafts")); }
    QCoro::Task<> syncDictionary() override { return pass(QStringLiteral("dictionary")); }
    void flushDrafts() override { log << "flushDrafts"; }
    QStringList draftsNotInAccount() override { return notInAccount; }

    CallLog& log;
    QStringList notInAccount;
    int holdUntilStarted = 0;
    int started = 0;
    QStringList finished;

private:
    // `name` is taken by value so that the coroutine keeps its own copy across the suspension.
    QCoro::Task<> pass(QString name)
    {
        log << name;
        // With holdUntilStarted at 3, the first two passes wait, the third brings `started` to 3
        // and opens the event, and all three can finish. A caller that awaits each pass before
        // starting the next would never get past the first.
        if (++started == holdUntilStarted)
            m_allStarted->set();
        if (holdUntilStarted > 0) {
            const auto gate = m_allStarted;
            co_await gate->wait();
        }
        finished << name;
    }
    std::shared_ptr<AsyncEvent> m_allStarted = std::make_shared<AsyncEvent>();
};
