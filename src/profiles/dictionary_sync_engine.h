#pragma once
// Keeps the personal dictionary in agreement with the signed-in account's word list. A pass sends
// the queued local changes in batches of at most 100; each accepted batch brings back the
// account's whole list and revision, which become the agreed words. When nothing was accepted,
// the pass reads the account's list instead, naming the revision it has, so that an unchanged
// list costs no transfer. The account applies the changes: there is no merge here.
// Main thread only.

#include "profiles/account_sync_passes.h"
#include "profiles/dictionary_sync.h"

#include <QObject>

class Clock;
class DictionaryStore;
class DictionarySyncRemote;

class DictionarySyncEngine final : public QObject, public DictionarySync {
    Q_OBJECT
public:
    using Status = account_sync::ShownStatus;

    struct Parts {
        DictionaryStore* store = nullptr;  // required
        Clock* clock = nullptr;  // required: the retry's wait
        DictionarySyncRemote* remote = nullptr;  // required
    };

    static constexpr int pushesPerPass = 10;

    explicit DictionarySyncEngine(Parts parts, QObject* parent = nullptr);

    // DictionarySync: every local change asks for a pass at once.
    void followStoreChanges() override;
    // Runs a pass, or joins the one in progress; ends when that pass has ended.
    QCoro::Task<> sync();

    Status status() const;
    int failures() const { return m_core.failures(); }

Q_SIGNALS:
    void statusChanged();

private:
    QCoro::Task<> pass(std::stop_token token);

    Parts m_parts;
    QMetaObject::Connection m_storeChanges;

    // Last, so that it ends first: no task outlives the engine.
    account_sync::EngineCore m_core;
};
