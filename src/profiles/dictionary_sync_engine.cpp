#include "profiles/dictionary_sync_engine.h"

#include "common/clock.h"
#include "common/logging.h"
#include "profiles/account_sync_passes.h"
#include "profiles/dictionary_store.h"

PARLAVENT_LOGGER(lcDictionarySyncEngine, "DictionarySync")

const char* rawValue(DictionarySyncEngine::Status status)
{
    using Status = DictionarySyncEngine::Status;
    switch (status) {
    case Status::idle: return "idle";
    case Status::syncing: return "syncing";
    case Status::synced: return "synced";
    case Status::offline: return "offline";
    case Status::failed: return "failed";
    }
    return "idle";
}

DictionarySyncEngine::DictionarySyncEngine(Parts parts, QObject* parent)
    : QObject(parent), m_parts(std::move(parts)), m_retry(lcDictionarySyncEngine), m_tasks(lcDictionarySyncEngine)
{
}

void DictionarySyncEngine::followStoreChanges()
{
    const std::stop_token lifetime = m_tasks.lifetime();
    m_parts.store->onChange = [this, lifetime] {
        if (!lifetime.stop_requested())
            m_tasks.start([this](std::stop_token) { return sync(); });
    };
}

QCoro::Task<> DictionarySyncEngine::sync()
{
    return m_passes.sync();
}

QCoro::Task<> DictionarySyncEngine::runPass(std::stop_token token)
{
    std::optional<AccountSyncError> failure;
    try {
        co_await pass(token);
    } catch (const Cancelled&) {
        throw;
    } catch (...) {
        failure = account_sync::failureOf(std::current_exception());
    }
    if (failure) {
        throwIfCancelled(token);  // the engine may be gone
        handleFailure(*failure);
    }
}

QCoro::Task<> DictionarySyncEngine::pass(std::stop_token token)
{
    DictionaryStore& store = *m_parts.store;
    const std::optional<QString> account = co_await m_parts.account();
    throwIfCancelled(token);
    if (!account) {
        setStatus(Status::idle);
        co_return;
    }
    const std::optional<QString>& owner = store.copy().account;
    if (owner && owner->compare(*account, Qt::CaseInsensitive) != 0) {
        // Another account's words and unsent changes never reach this one.
        qCInfo(lcDictionarySyncEngine, "pass: another account signed in; emptying the dictionary");
        store.setCopy({});
    }
    setStatus(Status::syncing);

    bool fresh = false;
    for (int pushes = 1;; ++pushes) {
        const QList<PersonalDictionary::Change> batch = store.pendingBatch();
        if (batch.isEmpty())
            break;
        QStringList add;
        QStringList remove;
        for (const PersonalDictionary::Change& change : batch)
            (change.adds ? add : remove) << change.word;
        const DictionaryPush pushed = co_await m_parts.push(add, remove);
        throwIfCancelled(token);
        switch (pushed.outcome) {
        case DictionaryPush::Outcome::saved:
            store.acknowledgePush(batch, pushed.words, pushed.rev, account);
            fresh = true;
            break;
        case DictionaryPush::Outcome::full:
            store.discardQueued(batch, true);
            fresh = false;
            break;
        case DictionaryPush::Outcome::refused: store.discardQueued(batch, false); break;
        }
        if (pushes == pushesPerPass)
            break;
    }

    if (!fresh) {
        const DictionaryStore::Copy& held = store.copy();
        const std::optional<qint64> knownRev = held.account == account ? held.rev : std::nullopt;
        const DictionaryPull pulled = co_await m_parts.pull(knownRev);
        throwIfCancelled(token);
        if (pulled.outcome == DictionaryPull::Outcome::words) {
            // Changes queued while the pass ran stay queued.
            store.setCopy({.account = account, .rev = pulled.rev, .words = pulled.words, .queue = store.copy().queue});
        }
    }

    m_retry.reset();
    m_retry.cancel();
    setStatus(Status::synced);
}

void DictionarySyncEngine::handleFailure(const AccountSyncError& error)
{
    qCInfo(lcDictionarySyncEngine).noquote() << "Dictionary sync stopped:" << error.what();
    switch (error.kind()) {
    case AccountSyncError::Case::signedOut:
    case AccountSyncError::Case::signInEnded: setStatus(Status::idle); return;
    case AccountSyncError::Case::offline: setStatus(Status::offline); break;
    case AccountSyncError::Case::refused:
    case AccountSyncError::Case::unavailable: setStatus(Status::failed); break;
    }
    m_retry.schedule(*m_parts.clock, error, [this] { return sync(); });
}

void DictionarySyncEngine::setStatus(Status status)
{
    if (status == m_status)
        return;
    m_status = status;
    Q_EMIT statusChanged();
}
