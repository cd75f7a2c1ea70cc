#pragma once
// The account as the draft sync sees it, in tests: draft sync on, signed in as `signedInAs` (none:
// signed out), on a paid plan unless `free` is set.

#include "drafts/draft_sync_account.h"

class SettableDraftAccount final : public DraftSyncAccount {
public:
    bool syncsDrafts() const override { return on; }
    bool signedIn() const override { return signedInAs.has_value(); }
    QCoro::Task<std::optional<QString>> email() override
    {
        std::optional<QString> current = signedInAs;  // co_return would move from the member
        co_return current;
    }
    bool isFree() const override { return free; }
    std::optional<qint64> freeStorage() const override { return storage; }

    bool on = true;
    std::optional<QString> signedInAs = QStringLiteral("ada@example.com");
    bool free = false;
    std::optional<qint64> storage;
};
