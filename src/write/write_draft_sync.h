#pragma once
// What the Write window's model asks of the draft sync: pushes, forgetting a draft's account copy,
// restoring from the trash, and the draft's title and record as the sync knows them. The app
// implements it over the sync engine; tests record.

#include "drafts/draft_sync_engine.h"

#include <QString>
#include <QUuid>

#include <optional>

struct Draft;

class WriteDraftSync {
public:
    virtual ~WriteDraftSync() = default;

    virtual void schedulePush() = 0;
    // Runs a waiting delayed push at once.
    virtual void pushNow() = 0;
    // The draft was emptied, dropped or deleted: its account copy goes too.
    virtual void forget(const QUuid& id) = 0;
    // Takes a deleted draft back from this computer's trash or the account's.
    virtual QCoro::Task<DraftSyncEngine::RestoreOutcome> restore(QUuid id) = 0;
    // The draft's title as the sidebar shows it (the account's title when it has one).
    virtual QString title(const Draft& draft) const = 0;
    // The draft's sync record, kept with it in the trash.
    virtual std::optional<DraftSyncState> state(const QUuid& id) const = 0;

protected:
    WriteDraftSync() = default;
    WriteDraftSync(const WriteDraftSync&) = default;
    WriteDraftSync& operator=(const WriteDraftSync&) = default;
};
