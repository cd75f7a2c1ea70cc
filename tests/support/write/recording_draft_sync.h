#pragma once
// The draft sync as the Write window's model sees it, in tests: it counts pushes, records what
// was forgotten and restored, and answers a restore with `restoreOutcome` (a fixture that must do
// more overrides `restore`). Titles are the drafts' own first lines; no draft has a record.

#include "drafts/draft.h"
#include "write/write_draft_sync.h"

#include <QList>

class RecordingDraftSync : public WriteDraftSync {
public:
    void schedulePush() override { ++pushes; }
    void pushNow() override { ++pushesNow; }
    void forget(const QUuid& id) override { forgotten << id; }
    QCoro::Task<DraftSyncEngine::RestoreOutcome> restore(QUuid id) override
    {
        restores << id;
        co_return restoreOutcome;
    }
    QString title(const Draft& draft) const override
    {
        return Draft::firstDisplayLine(draft).value_or(QStringLiteral("New Draft"));
    }
    std::optional<DraftSyncState> state(const QUuid&) const override { return std::nullopt; }

    int pushes = 0;
    int pushesNow = 0;
    QList<QUuid> forgotten;
    QList<QUuid> restores;
    DraftSyncEngine::RestoreOutcome restoreOutcome = DraftSyncEngine::RestoreOutcome::deletedForGood;
};
