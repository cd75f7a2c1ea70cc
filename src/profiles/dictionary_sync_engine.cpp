/*
 * Brings the local dictionary store and the account's word list into agreement. A queued local
 * change starts a task that calls sync, and the core runs pass, joining requests made meanwhile
 * into one more pass. The pass checks who is signed in, pushes the queue in batches, and pulls the
 * list only if the pushes did not already bring it. Cancellation is checked after each await and
 * before the store is touched, and a failure that leaves the pass is handled by the core.
 */
#include "profiles/dictionary_sync_engine.h"

#include "common/clock.h"
#include "common/logging.h"
#include "profiles/account_sync_passes.h"
#include "profiles/account_sync_remotes.h"
#include "profiles/dictionary_store.h"

PARLAVENT_LOGGER(lcDictionarySyncEngine, "DictionarySync")

DictionarySyncEngine::DictionarySyncEngine(Parts parts, QObject* parent)
    : QObject(parent), m_parts(std::move(parts)), m_core({.category = lcDictionarySyncEngine,
                                                          .name = "Dictionary sync",
                                                          .clock = m_parts.clock,
                                                          .showsSignInEnded = false},
                                                         [this](std::stop_token token) { return pass(token); })
{
    connect(&m_core, &account_sync::EngineCore::statusChanged, this, &DictionarySyncEngine::statusChanged);
}

DictionarySyncEngine::Status DictionarySyncEngine::status() const
{
    return account_sync::shownStatus(m_core.status());
}

void DictionarySyncEngine::followStoreChanges()
{
    // The lifetime token is taken now and tested in the slot, so a change signalled after the
    // tasks were told to stop starts nothing. Dropping the old connection first keeps a repeated
    // call from starting two tasks per change.
    const std::stop_token lifetime = m_core.tasks().lifetime();
    disconnect(m_storeChanges);
    m_storeChanges = connect(m_parts.store, &DictionaryStore::changeQueued, this, [this, lifetime] {
        if (!lifetime.stop_requested())
            m_core.tasks().start([this](std::stop_token) { return sync(); });
    });
}

QCoro::Task<> DictionarySyncEngine::sync()
{
    return m_core.sync();
}

QCoro::Task<> DictionarySyncEngine::pass(std::stop_token token)
{
    DictionaryStore& store = *m_parts.store;
    const std::optional<QString> account = co_await m_parts.remote->account();
    throwIfCancelled(token);
    // Signed out: the words and the queue stay as they are for the next sign-in.
    if (!account) {
        m_core.setStatus({.kind = account_sync::Status::Case::idle, .date = {}});
        co_return;
    }
    // A record with no owner yet is kept, so words added before the first sign-in go to the
    // account that signs in. Emails that differ only in letter case count as the same account.
    const std::optional<QString>& owner = store.copy().account;
    if (owner && owner->compare(*account, Qt::CaseInsensitive) != 0) {
        // Another account's words and unsent changes never reach this one.
        qCInfo(lcDictionarySyncEngine, "pass: another account signed in; emptying the dictionary");
        store.setCopy({});
    }
    m_core.setStatus({.kind = account_sync::Status::Case::syncing, .date = {}});

    // True while the store holds the list from an accepted push, which makes the pull below
    // unnecessary.
    bool fresh = false;
    for (int pushes = 1;; ++pushes) {
        // Read again on each turn, so changes queued during the previous request go out in this
        // pass too. Ten pushes of 100 bound a pass to 1000 changes.
        const QList<PersonalDictionary::Change> batch = store.pendingBatch();
        if (batch.isEmpty())
            break;
        QStringList add;
        QStringList remove;
        for (const PersonalDictionary::Change& change : batch)
            (change.adds ? add : remove) << change.word;
        // If this throws, the batch is still queued, because changes leave the queue only in the
        // switch below.
        const DictionaryPush pushed = co_await m_parts.remote->push(add, remove);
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
        // The breaks inside the switch leave only the switch; this one ends the loop, and what is
        // left stays queued.
        if (pushes == pushesPerPass)
            break;
    }

    if (!fresh) {
        const DictionaryStore::Copy& held = store.copy();
        // This comparison is exact, unlike the owner check above: an email that changed only in
        // case keeps its words but names no revision, so the whole list is asked for.
        const std::optional<qint64> knownRev = held.account == account ? held.rev : std::nullopt;
        const DictionaryPull pulled = co_await m_parts.remote->pull(knownRev);
        throwIfCancelled(token);
        if (pulled.outcome == DictionaryPull::Outcome::words) {
            // Changes queued while the pass ran stay queued.
            store.setCopy({.account = account, .rev = pulled.rev, .words = pulled.words, .queue = store.copy().queue});
        }
    }

    // A pass that went through also drops a retry still waiting.
    m_core.resetFailures();
    m_core.cancelRetry();
    // No date is given, since the ShownStatus that status() returns carries none.
    m_core.setStatus({.kind = account_sync::Status::Case::synced, .date = {}});
}
