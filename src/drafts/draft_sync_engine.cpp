/*
 * Keeps the drafts on this computer and those in the account in step, one pass at a time. Saves
 * and deletions ask for a delayed push, and m_core runs pass() when it is due or when sync() is
 * called. A pass checks the account, sends the queued deletions, takes in what is newer there,
 * removes what is gone, then sends images and last the changed texts. What was last synced is kept
 * per draft in m_states, which setState() also writes to the store; queued deletions are read from
 * the store each time.
 */
#include "drafts/draft_sync_engine.h"

#include "common/clock.h"
#include "common/icu_text.h"
#include "common/logging.h"
#include "platform/defaults.h"
#include "platform/settings_keys.h"

PARLAVENT_LOGGER(lcDraftSync, "DraftSync")

DraftSyncEngine::DraftSyncEngine(Parts parts, QObject* parent)
    : QObject(parent), m_parts(std::move(parts)), m_states(m_parts.syncStore->loadAll()),
      m_core({.category = lcDraftSync,
              .name = "Draft sync",
              .clock = m_parts.clock,
              .showsSignInEnded = false},
             [this](std::stop_token token) { return pass(token); })
{
    connect(&m_core, &account_sync::EngineCore::statusChanged, this, &DraftSyncEngine::statusChanged);
    // Writes are synchronous on this thread, so none is under way: every one found was cut short.
    m_parts.drafts->removeLeftovers();
    // Drafts set aside before a reset come back, listed first so that none is ever sent.
    if (const QSet<QUuid> waiting = m_parts.drafts->setAsideIDs(); !waiting.isEmpty())
        if (m_parts.syncStore->saveSetAside(m_parts.syncStore->setAside() | waiting))
            m_parts.drafts->takeBackSetAside();
    // Read after the step above, so that it includes the drafts just taken back.
    m_setAside = m_parts.syncStore->setAside();
}

QCoro::Task<> DraftSyncEngine::sync()
{
    return m_core.sync();
}

void DraftSyncEngine::schedulePush()
{
    // Saves every few seconds while the user types would put the push off for ever: once one has
    // waited long enough, the wait under way (at most pushDelay) is left to run out.
    // Measured on the continuous clock, which a date set back does not move.
    const std::chrono::milliseconds now = m_parts.clock->uptime();
    // With a delay of 5 s and a longest wait of 30 s, say, a save 25 s after the first no longer
    // restarts the timer, so the push goes out within the 30 s. The second test makes sure that a
    // recent wait is there to run out.
    const std::chrono::milliseconds delay = account_sync::EngineCore::pushDelay;
    if (!m_core.hasPendingPush())
        m_pushWaitingSince = now;
    else if (now - m_pushWaitingSince >= longestPushWait - delay && now - m_pushScheduled < delay)
        return;
    m_pushScheduled = now;
    m_core.schedulePush();
}

void DraftSyncEngine::flush()
{
    if (!m_core.hasPendingPush())
        return;
    // Cancelled first, or the same push would run a second time when its delay ends.
    m_core.cancelDelayedPush();
    m_core.tasks().start([this](std::stop_token) { return sync(); });
}

DraftSyncEngine::Status DraftSyncEngine::status() const
{
    return account_sync::shownStatus(m_core.status());
}

QDateTime DraftSyncEngine::lastSynced() const
{
    return m_core.status().date;
}

std::optional<DraftSyncState> DraftSyncEngine::state(const QUuid& id) const
{
    const auto found = m_states.constFind(id);
    if (found == m_states.cend())
        return std::nullopt;
    return *found;
}

// None removes the state. The map changes before the signal, so a listener that calls state() gets
// the new value.
void DraftSyncEngine::setState(const std::optional<DraftSyncState>& state, const QUuid& id)
{
    if (state)
        m_states.insert(id, *state);
    else
        m_states.remove(id);
    Q_EMIT statesChanged();
    m_parts.syncStore->save(state, id);
}

void DraftSyncEngine::forget(const QUuid& id)
{
    const std::optional<DraftSyncState> known = state(id);
    if (!known)
        return;
    setState(std::nullopt, id);
    // A rev below 1 means that the account never had the draft, so there is nothing to delete
    // there.
    if (known->rev < 1 || !isOn())
        return;
    QHash<QUuid, qint64> deletions = m_parts.syncStore->deletions();
    // The rev says which version was deleted; if the account has a later one, pushDeletions() gets
    // that back in the answer.
    deletions.insert(id, known->rev);
    m_parts.syncStore->saveDeletions(deletions);
    schedulePush();
}

bool DraftSyncEngine::isChanged(const Draft& draft, const DraftSyncState& state) const
{
    // The names of images still unsent go into the hash, so a draft counts as changed once one of
    // them has been uploaded.
    return state.synced != DraftSyncState::contentHash(draft, unsentNames(draft));
}

bool DraftSyncEngine::isUnchanged(const Draft& draft) const
{
    const std::optional<DraftSyncState> known = state(draft.id);
    return known && !isChanged(draft, *known);
}

void DraftSyncEngine::stop(const AccountSyncError& error)
{
    m_core.stop(error);
}

void DraftSyncEngine::scheduleRetry(const AccountSyncError& reason)
{
    m_core.scheduleRetry(reason);
}

QCoro::Task<> DraftSyncEngine::pass(std::stop_token token)
{
    using Case = account_sync::Status::Case;
    if (!isOn()) {
        m_core.setStatus({.kind = Case::idle, .date = {}});
        co_return;
    }
    const std::optional<QString> account = co_await m_parts.account->email();
    throwIfCancelled(token);
    if (!account) {
        m_core.setStatus({.kind = Case::idle, .date = {}});
        co_return;
    }
    const std::optional<QString> recorded = m_parts.defaults->stored(SettingKeys::draftSyncAccount);
    if (recorded && recorded->compare(*account, Qt::CaseInsensitive) != 0) {
        // Another account's drafts never mix with this one's: the reset at the next launch
        // removes this computer's drafts first, but for those the account never had.
        if (!setAsideUnsynced()) {
            qCCritical(lcDraftSync, "pass: another account signed in; drafts only here couldn't be set aside");
            // No reset is asked for, as it would remove the drafts that could not be kept. The
            // recorded account stays, so the next pass tries again.
            m_core.setStatus({.kind = Case::idle, .date = {}});
            co_return;
        }
        qCInfo(lcDraftSync, "pass: another account signed in; resetting this computer");
        Q_EMIT resetRequested();
        co_return;
    }
    m_parts.defaults->write(SettingKeys::draftSyncAccount, *account);
    m_core.setStatus({.kind = Case::syncing, .date = {}});
    if (WriteModel* model = window())
        model->save();

    // Before the list is read: drafts deleted here would otherwise still be in it and be fetched
    // back.
    co_await pushDeletions(token);

    const std::vector<RemoteDraftItem> items = co_await m_parts.remote->list();
    throwIfCancelled(token);
    QHash<QUuid, qint64> accountRevs;
    for (const RemoteDraftItem& item : items) {
        // An id listed twice keeps its highest rev: 3 and 5 give 5, in either order.
        if (const std::optional<QUuid> id = parseUUID(item.id))
            accountRevs.insert(*id, std::max(item.rev, accountRevs.value(*id, item.rev)));
    }
    co_await fetchNewer(accountRevs, token);
    removeGone(accountRevs);
    co_await fetchMissingImages(token);

    // Taken after the fetches, so that it holds what they wrote.
    const QHash<QUuid, Draft> local = localDrafts();
    bool retry = false;
    for (const Draft& draft : local) {
        if (draft.images.empty() || m_setAside.contains(draft.id))
            continue;
        const bool again = co_await uploadImages(draft);
        throwIfCancelled(token);
        retry = retry || again;
    }
    std::vector<Draft> order(local.cbegin(), local.cend());
    // Oldest change first, so the draft modified last is also the last one sent.
    std::sort(order.begin(), order.end(), [](const Draft& a, const Draft& b) { return a.modified < b.modified; });
    for (const Draft& draft : order) {
        if (icu_text::trimmed(draft.text).isEmpty() || m_setAside.contains(draft.id))
            continue;
        const std::optional<DraftSyncState> known = state(draft.id);
        // A conflict waits for resolve(). A draft without a state has never been synced and is
        // sent.
        if (known && (known->conflict || !isChanged(draft, *known)))
            continue;
        co_await push(draft, known);
        throwIfCancelled(token);
    }

    m_core.resetFailures();
    m_core.setStatus({.kind = Case::synced, .date = m_parts.clock->now()});
    // Images that did not get through do not fail the pass: it counts as synced, and another is
    // scheduled for them.
    if (retry)
        scheduleRetry(AccountSyncError(AccountSyncError::Case::offline));
    if (WriteModel* model = window())
        model->offerSamples();
}

// Goes on after a failure so that as many drafts as possible are kept, but one failure is enough
// for false, which holds back the reset.
bool DraftSyncEngine::setAsideUnsynced()
{
    bool kept = true;
    for (const Draft& draft : draftsNotInAccount()) {
        try {
            m_parts.drafts->setAside(draft);
        } catch (const DraftFileError& error) {
            qCCritical(lcDraftSync, "setAsideUnsynced: %s", error.what());
            kept = false;
        }
    }
    return kept;
}

bool DraftSyncEngine::isSetAside(const QUuid& id) const
{
    return m_setAside.contains(id);
}

QCoro::Task<> DraftSyncEngine::pushDeletions(std::stop_token token)
{
    const QHash<QUuid, qint64> deletions = m_parts.syncStore->deletions();
    for (auto it = deletions.cbegin(); it != deletions.cend(); ++it) {
        const QUuid id = it.key();
        const DraftDeletion answer = co_await m_parts.remote->remove(lowerID(id), it.value());
        throwIfCancelled(token);
        if (answer.outcome == DraftDeletion::Outcome::deleted) {
            try {
                m_parts.drafts->purge(id);
            } catch (const DraftFileError& error) {
                qCWarning(lcDraftSync, "pushDeletions: the trash copy stays: %s", error.what());
            }
        } else if (answer.current) {
            // The account has a version the deletion did not cover, so the draft comes back, and a
            // differing text deleted here stays in the trash.
            applyKeepingTrashed(id, *answer.current);
        }
        // Read again after the wait, and only this id is taken out. If the second of three
        // requests throws, the first is done and the other two stay queued for the next pass.
        QHash<QUuid, qint64> left = m_parts.syncStore->deletions();
        if (left.remove(id) > 0)
            m_parts.syncStore->saveDeletions(left);
    }
}
