#pragma once
// The drafts' trash as Recently Deleted reads it: this computer's deleted drafts and, while drafts
// sync, the account's; restoring one, or deleting it for good. The app implements it over the
// draft sync; tests keep rows of their own.

#include "drafts/draft_sync_engine.h"

#include <vector>

class DraftTrash {
public:
    virtual ~DraftTrash() = default;

    virtual std::vector<DeletedDraft> localTrash(const QDateTime& now) const = 0;
    // May throw.
    virtual QCoro::Task<std::vector<DeletedDraft>> accountTrash() = 0;
    // Drafts sync with the account now.
    virtual bool syncsDrafts() const = 0;
    virtual QCoro::Task<DraftSyncEngine::RestoreOutcome> restore(QUuid id) = 0;
    virtual QCoro::Task<bool> deleteForever(DeletedDraft row) = 0;

protected:
    DraftTrash() = default;
    DraftTrash(const DraftTrash&) = default;
    DraftTrash& operator=(const DraftTrash&) = default;
};
