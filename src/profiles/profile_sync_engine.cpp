/*
 * Runs the passes that bring the store's synchronised set and the account's copy into agreement,
 * and drives the draft and dictionary syncs from the same triggers. Store changes go through the
 * core's delayed push, while cycles, wake-ups and the network's return go through requestSync;
 * either way the core runs pass. A pass snapshots the local set, pulls, merges, pushes until the
 * account holds the merged result, and only then applies it and saves it as the next base. The
 * store can change during any wait, so the snapshot is checked again before anything is applied.
 */
#include "profiles/profile_sync_engine.h"

#include "common/clock.h"
#include "common/logging.h"
#include "model/synced_settings_merge.h"
#include "platform/system_sleep.h"
#include "profiles/account_sync_passes.h"
#include "profiles/account_sync_remotes.h"
#include "profiles/profile_store.h"
#include "profiles/sync_passes.h"

PARLAVENT_LOGGER(lcProfileSyncEngine, "ProfileSync")

ProfileSyncEngine::ProfileSyncEngine(Parts parts, QObject* parent)
    : QObject(parent), m_parts(std::move(parts)), m_core({.category = lcProfileSyncEngine,
                                                          .name = "Profile sync",
                                                          .clock = m_parts.clock,
                                                          .showsSignInEnded = true},
                                                         [this](std::stop_token token) { return pass(token); })
{
    connect(&m_core, &account_sync::EngineCore::statusChanged, this, &ProfileSyncEngine::statusChanged);
    connect(&m_core, &account_sync::EngineCore::pushChanged, this, &ProfileSyncEngine::updateSleepHold);
}

ProfileSyncEngine::~ProfileSyncEngine()
{
    // A hold still in force is released here, so the SystemSleep object must outlive the engine.
    if (m_sleepHeld && m_parts.sleep)
        m_parts.sleep->holdSleep(false);
}

void ProfileSyncEngine::start()
{
    if (m_started)
        return;
    m_started = true;
    const std::stop_token lifetime = m_core.tasks().lifetime();
    connect(m_parts.store, &ProfileStore::syncedSetChanged, this, [this, lifetime] {
        if (!lifetime.stop_requested())
            schedulePush();
    });
    if (m_parts.sleep) {
        connect(m_parts.sleep, &SystemSleep::didWake, this, &ProfileSyncEngine::syncNow);
        connect(m_parts.sleep, &SystemSleep::willSleep, this, &ProfileSyncEngine::flushBeforeSleep);
    }
    // The cycle comes before the wait, so start-up syncs at once and then every 900 seconds.
    m_core.tasks().start([this](std::stop_token token) -> QCoro::Task<> {
        while (!token.stop_requested()) {
            cycle();
            co_await m_parts.clock->sleep(cyclePeriod, token);
            throwIfCancelled(token);  // stopped after the wait was over, before it resumed
        }
    });
}

void ProfileSyncEngine::cycle()
{
    requestSync();
    startOthers();
}

void ProfileSyncEngine::syncNow()
{
    cycle();
}

void ProfileSyncEngine::startOthers()
{
    if (SyncPasses* others = m_parts.others) {
        m_core.tasks().start([others](std::stop_token) { return others->syncDrafts(); });
        m_core.tasks().start([others](std::stop_token) { return others->syncDictionary(); });
    }
}

void ProfileSyncEngine::requestSync()
{
    // Counts requests, not passes: two overlapping requests may share one pass, yet the count goes
    // 2, 1, 0 and isBusy holds until the last has ended.
    setAsked(m_asked + 1);
    m_core.tasks().start([this](std::stop_token token) -> QCoro::Task<> {
        co_await sync();
        throwIfCancelled(token);
        setAsked(m_asked - 1);
    });
}

QCoro::Task<> ProfileSyncEngine::sync()
{
    return m_core.sync();
}

void ProfileSyncEngine::schedulePush()
{
    m_core.schedulePush();
}

void ProfileSyncEngine::onNetworkChange(bool satisfied)
{
    // The flag starts true, so a first report of a satisfied path starts nothing; only a change
    // from false to true does.
    if (satisfied && !m_networkSatisfied)
        syncNow();
    m_networkSatisfied = satisfied;
}

void ProfileSyncEngine::flushBeforeSleep()
{
    if (m_core.hasPendingPush()) {
        // The delayed run is dropped because the pass requested below carries the same change.
        m_core.cancelDelayedPush();
        // Still pending until the pass takes it: the hold stays until that pass ends.
        requestSync();
    }
    if (m_parts.others)
        m_parts.others->flushDrafts();
}

QCoro::Task<> ProfileSyncEngine::finishPending()
{
    return m_core.finishPending();
}

QCoro::Task<> ProfileSyncEngine::pass(std::stop_token token)
{
    ProfileStore& store = *m_parts.store;
    if (!store.syncsProfiles()) {
        setIdleUnlessEnded();
        co_return;
    }
    const std::optional<QString> account = co_await m_parts.remote->account();
    // Repeated after each wait in the pass, so that a stopped engine changes neither the store nor
    // the status.
    throwIfCancelled(token);
    if (!account) {
        setIdleUnlessEnded();
        co_return;
    }
    const std::optional<ProfileStore::SyncBase> base = store.syncBase();
    // Ids that differ only in case count as the same account. The check precedes the pull and
    // every store change, so one account's set is never merged into another's.
    if (base && base->account.compare(*account, Qt::CaseInsensitive) != 0) {
        qCInfo(lcProfileSyncEngine, "pass: another account signed in; resetting this device");
        Q_EMIT resetRequested();
        co_return;
    }
    m_core.setStatus({.kind = Status::Case::syncing, .date = {}});
    if (!base) {
        const QStringList cut = store.shortenLongInstructions();
        if (!cut.isEmpty())
            setShortened(cut);
    }
    const std::optional<JSONValue> baseSet = base ? std::optional(base->set) : std::nullopt;
    // The snapshot that the merge starts from and that the check before applying compares with;
    // both calls must get the same baseSet.
    const JSONValue local = store.syncedSet(baseSet);

    JSONValue remote;
    qint64 remoteRev = 0;
    JSONValue merged;
    QHash<QString, QString> replaced;
    // A failed request ends the pass: the engine core stops and retries.
    auto [pulledSet, pulledRev] = co_await m_parts.remote->pull();
    throwIfCancelled(token);
    remote = std::move(pulledSet);
    remoteRev = pulledRev;
    const JSONValue adjusted = keepAccountOwnedKeys(local, remote);
    if (base) {
        // With no local edits since the base, the account's set is taken whole and the push loop
        // below does not run.
        merged = objectsEqual(adjusted, base->set) ? remote : mergeSyncedSettings(base->set, adjusted, remote, m_parts.device);
    } else if (remoteRev != 0) {
        const MergeWithoutBaseResult result = mergeSyncedSettingsWithoutBase(adjusted, remote, m_parts.device);
        merged = result.settings;
        for (auto it = result.matchedIdentities.cbegin(); it != result.matchedIdentities.cend(); ++it)
            replaced.insert(it.key(), it.value());
    } else {
        // Revision 0 without a base: there is nothing to merge with, so the local set goes up as
        // it is.
        merged = adjusted;
    }

    for (int attempt = 0; !objectsEqual(merged, remote);) {
        QByteArray encoded;
        try {
            encoded = json::serialize(merged.json());
        } catch (const Json::exception&) {
            // A set that cannot be serialised is left empty and ends the pass as too large, logged
            // with 0 bytes. A set of exactly 131072 bytes is still sent.
            encoded.clear();
        }
        if (encoded.isEmpty() || encoded.size() > largestSet) {
            qCInfo(lcProfileSyncEngine) << "push: set too large:" << encoded.size() << "bytes";
            m_core.setStatus({.kind = Status::Case::tooLarge, .date = {}});
            co_return;
        }
        const ProfileSyncPush pushed = co_await m_parts.remote->push(merged, remoteRev);
        throwIfCancelled(token);
        if (pushed.outcome == ProfileSyncPush::Outcome::saved) {
            // Makes both sides equal, which ends the loop.
            remote = merged;
            remoteRev = pushed.rev;
            continue;
        }
        // The attempt count rises only on a conflict: 0, 1, then 2, where a third refused push
        // gives up and leaves store and base untouched.
        if (attempt == pushesPerPass - 1)
            throw AccountSyncError(AccountSyncError::Case::unavailable);
        // The set pulled before the conflict serves as the base, since merged was built on it. If
        // revision 7 was pulled and 8 is now current, the merge compares our result and 8 against
        // 7.
        merged = mergeSyncedSettings(remote, keepAccountOwnedKeys(merged, pushed.current), pushed.current, m_parts.device);
        remote = pushed.current;
        remoteRev = pushed.rev;
        ++attempt;
    }

    if (objectsEqual(store.syncedSet(baseSet), local)) {
        // The switch is read afresh, as it may have been turned off during the waits.
        store.applySynced(remote, store.syncsProfiles(), replaced);
        store.saveSyncBase(ProfileStore::SyncBase{.account = *account, .rev = remoteRev, .set = remote});
        m_core.resetFailures();
    } else {
        // Changed meanwhile: nothing applied, the base stays, and a new pass merges the change.
        schedulePush();
    }
    m_core.setStatus({.kind = Status::Case::synced, .date = m_parts.clock->now()});
}

JSONValue ProfileSyncEngine::keepAccountOwnedKeys(JSONValue local, const JSONValue& remote) const
{
    // A key the account lacks is removed locally too, so both sides of the merge agree on it and
    // it never counts as a local edit.
    const auto take = [&](const std::string& key) {
        if (const std::optional<JSONValue> value = remote.value(key))
            local.insert(key, *value);
        else
            local.remove(key);
    };
    // Covers a switch turned off in mid-pass: the account's profiles then stand in for the local
    // ones, which are not sent.
    if (!m_parts.store->syncsProfiles())
        take("profiles");
    for (const QString& key : accountOwnedKeys)
        take(key.toStdString());
    return local;
}

void ProfileSyncEngine::setIdleUnlessEnded()
{
    // An ended sign-in stays on show instead of being overwritten by a pass that had nothing to
    // do.
    if (status().kind != Status::Case::signInEnded)
        m_core.setStatus({.kind = Status::Case::idle, .date = {}});
}

void ProfileSyncEngine::setAsked(int asked)
{
    if (asked == m_asked)
        return;
    m_asked = asked;
    Q_EMIT askedChanged();
}

void ProfileSyncEngine::setShortened(const QStringList& names)
{
    if (names == m_shortened)
        return;
    m_shortened = names;
    Q_EMIT shortenedChanged();
}

void ProfileSyncEngine::setDevice(const QString& device)
{
    if (device == m_parts.device)
        return;
    // A pass under way uses the new name from its next merge on.
    m_parts.device = device;
    Q_EMIT deviceChanged();
}

void ProfileSyncEngine::updateSleepHold()
{
    const bool wanted = m_core.holdsPush();
    // Calls holdSleep only on a change, so each hold is matched by one release, here or in the
    // destructor.
    if (wanted == m_sleepHeld || !m_parts.sleep)
        return;
    m_sleepHeld = wanted;
    m_parts.sleep->holdSleep(wanted);
}
