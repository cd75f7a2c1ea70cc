#pragma once
// Recently Deleted's trash in tests: rows set by the test, the account's list failing on demand,
// and while `gate` is set and not yet fired, the account's list, a restore and a deletion wait
// for it.

#include "common/async.h"
#include "write/draft_trash.h"

#include <QStringList>

#include <memory>
#include <stdexcept>

class FakeDraftTrash final : public DraftTrash {
public:
    std::vector<DeletedDraft> localTrash(const QDateTime&) const override { return local; }
    QCoro::Task<std::vector<DeletedDraft>> accountTrash() override
    {
        const std::vector<DeletedDraft> rows = account;
        const bool fails = accountFails;
        co_await pass();
        if (fails)
            throw std::runtime_error("offline");
        co_return rows;
    }
    bool syncsDrafts() const override { return syncing; }
    QCoro::Task<DraftSyncEngine::RestoreOutcome> restore(QUuid) override
    {
        ++restoreCalls;
        co_await pass();
        co_return restoreOutcome;
    }
    QCoro::Task<bool> deleteForever(DeletedDraft row) override
    {
        const QString title = row.title;
        co_await pass();
        if (deleteSucceeds)
            deletedForGood << title;
        co_return deleteSucceeds;
    }

    std::vector<DeletedDraft> local;
    std::vector<DeletedDraft> account;
    bool syncing = true;
    bool accountFails = false;
    std::shared_ptr<AsyncEvent> gate;
    DraftSyncEngine::RestoreOutcome restoreOutcome = DraftSyncEngine::RestoreOutcome::restored;
    bool deleteSucceeds = true;
    int restoreCalls = 0;
    // The titles of the rows deleted for good.
    QStringList deletedForGood;

private:
    QCoro::Task<> pass()
    {
        if (const std::shared_ptr<AsyncEvent> waitFor = gate)
            co_await waitFor->wait();
    }
};
