#pragma once
// The draft sync's word on the drafts, in tests: one note and upgrade offer for every draft, the
// account's copy in conflict until an answer (recorded) resolves it. Titles are the drafts'
// own; drafts stay on this computer unless `syncs` is set.

#include "write/draft_sync_status.h"
#include "write/write_view_texts.h"

#include <vector>

class SettableDraftSyncStatus final : public DraftSyncStatus {
public:
    QString title(const Draft& draft) const override { return write_texts::draftTitle(draft); }
    std::optional<QString> note(const DraftSyncFacts& draft) const override
    {
        noted.push_back(draft);
        return shownNote;
    }
    bool offersUpgrade(const DraftSyncFacts&) const override { return upgrade; }
    std::optional<RemoteDraft> conflict(const QUuid&) const override { return theirs; }
    void resolve(const QUuid&, DraftSyncEngine::Answer answer) override
    {
        answers.push_back(answer);
        theirs.reset();
    }
    bool syncsDrafts() const override { return syncs; }
    bool awaitsAccount(const DraftSyncFacts& draft) const override { return awaits && draft.changed(DraftSyncState{}); }
    bool isChanged(const Draft&, const DraftSyncState&) const override { return true; }

    std::optional<QString> shownNote;
    bool upgrade = false;
    std::optional<RemoteDraft> theirs;
    std::vector<DraftSyncEngine::Answer> answers;
    bool syncs = false;
    // Whether a draft that changed waits for the account.
    bool awaits = false;
    // The facts each note was asked with.
    mutable std::vector<DraftSyncFacts> noted;
};
