#pragma once
// Keeps the synchronised part of the profile store in agreement with the signed-in account's
// copy. One pass reads the account's set and revision, merges it three ways with the local set
// against the last agreed state (the base), writes the result back on condition that the
// account's revision has not moved, applies it to the store and saves the new base. Conflicts
// are merged again, a set too large is not sent, and failures retry with back-off.
//
// It is also the clock of every account sync: its start-up and periodic cycles, the network's
// return, the wake after sleep and syncNow ask the draft and dictionary syncs to sync too.
// Main thread only.

#include "common/json_value.h"
#include "profiles/account_sync_passes.h"
#include "profiles/profile_sync.h"

#include <QDateTime>
#include <QObject>

#include <chrono>

class Clock;
class ProfileStore;
class ProfileSyncRemote;
class SyncPasses;
class SystemSleep;

class ProfileSyncEngine final : public QObject, public ProfileSync {
    Q_OBJECT
public:
    using Status = account_sync::Status;

    struct Parts {
        ProfileStore* store = nullptr;  // required
        Clock* clock = nullptr;  // required: the waits
        SystemSleep* sleep = nullptr;  // the sleep notices and the hold; none: no hooks
        ProfileSyncRemote* remote = nullptr;  // required
        // Names this device in the merges (a renamed profile that clashes gets it appended).
        QString device;
        // The other account syncs: a draft and a dictionary pass with every cycle and syncNow, and
        // the drafts' delayed push before sleep; none: no other syncs.
        SyncPasses* others = nullptr;
    };

    static constexpr std::chrono::seconds pushDelay = account_sync::EngineCore::pushDelay;
    static constexpr std::chrono::seconds cyclePeriod{900};
    static constexpr std::chrono::seconds quitWait = account_sync::EngineCore::quitWait;
    static constexpr qsizetype largestSet = 131072;  // bytes of compact JSON
    static constexpr int pushesPerPass = 3;
    static inline const QStringList accountOwnedKeys{"yourLanguage", "writingLanguage", "checkLanguages"};

    explicit ProfileSyncEngine(Parts parts, QObject* parent = nullptr);
    ~ProfileSyncEngine() override;

    // ProfileSync
    void start() override;
    bool hasPendingPush() const override { return m_core.hasPendingPush(); }
    QCoro::Task<> finishPending() override;

    // requestSync, and one draft and one dictionary pass; returns at once.
    void syncNow();
    // A pass counted in `asked`; returns at once.
    void requestSync();
    // Runs a pass, or joins the one in progress; ends when that pass has ended.
    QCoro::Task<> sync();
    // A pass 3 seconds after the last local change.
    void schedulePush();
    // The network path's report: a return to a satisfied path syncs everything.
    void onNetworkChange(bool satisfied);
    // The machine is about to sleep: a pending push runs at once, and so does the drafts'.
    void flushBeforeSleep();

    // The local set with the keys other clients maintain taken from the account's set.
    JSONValue keepAccountOwnedKeys(JSONValue local, const JSONValue& remote) const;

    const Status& status() const { return m_core.status(); }
    const Status& settled() const { return m_core.settled(); }
    const QStringList& shortened() const { return m_shortened; }
    void setShortened(const QStringList& names);
    int asked() const { return m_asked; }
    bool isBusy() const { return m_asked > 0 || status().kind == Status::Case::syncing; }
    int failures() const { return m_core.failures(); }
    const QString& device() const { return m_parts.device; }
    void setDevice(const QString& device);

Q_SIGNALS:
    // Another account signed in: the app marks this device for a reset and relaunches.
    void resetRequested();
    // status or settled changed.
    void statusChanged();
    void shortenedChanged();
    // asked changed (so may isBusy).
    void askedChanged();
    void deviceChanged();

private:
    QCoro::Task<> pass(std::stop_token token);
    void setIdleUnlessEnded();
    void setAsked(int asked);
    void cycle();
    void startOthers();
    void updateSleepHold();

    Parts m_parts;
    QStringList m_shortened;
    bool m_started = false;
    bool m_networkSatisfied = true;
    int m_asked = 0;
    bool m_sleepHeld = false;

    // Last, so that it ends first: no task outlives the engine.
    account_sync::EngineCore m_core;
};
