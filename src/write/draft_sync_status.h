#pragma once
// The draft sync's word on each draft as the Write window shows it: its title, its sync note and
// upgrade offer, the account's copy in conflict and the answer to it, and whether drafts reach
// the account. The app implements it over the sync engine; tests set the answers.

#include "drafts/draft_sync_engine.h"

#include <QString>
#include <QUuid>

#include <optional>

class DraftSyncStatus {
public:
    virtual ~DraftSyncStatus() = default;

    // The draft's title as sync knows it.
    virtual QString title(const Draft& draft) const = 0;
    // The note of the draft's sync state (none when there is nothing to say).
    virtual std::optional<QString> note(const DraftSyncFacts& draft) const = 0;
    // Whether the note offers the paid plan (the free plan has no room for the draft's images).
    virtual bool offersUpgrade(const DraftSyncFacts& draft) const = 0;
    // The account's copy kept beside the draft when both changed; none without a conflict.
    virtual std::optional<RemoteDraft> conflict(const QUuid& id) const = 0;
    virtual void resolve(const QUuid& id, DraftSyncEngine::Answer answer) = 0;
    // Whether drafts go to the account (signed in, draft sync on).
    virtual bool syncsDrafts() const = 0;
    // Whether the draft still waits to reach the account (a push to come that carries it).
    virtual bool awaitsAccount(const DraftSyncFacts& draft) const = 0;
    // Whether the draft differs from the version `state` records as synced.
    virtual bool isChanged(const Draft& draft, const DraftSyncState& state) const = 0;

protected:
    DraftSyncStatus() = default;
    DraftSyncStatus(const DraftSyncStatus&) = default;
    DraftSyncStatus& operator=(const DraftSyncStatus&) = default;
};
