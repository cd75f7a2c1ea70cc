#pragma once
// The account's drafts through the real draft client over the call a test gives (the fake hosted
// service, which records the requests); a list can be held, and a fetch followed by a step of the
// test's own.

#include "cloud/hosted/draft_sync_client.h"
#include "drafts/draft_sync_remote.h"
#include "common/async.h"

#include <functional>
#include <memory>

class ClientDraftRemote final : public DraftSyncRemote {
public:
    explicit ClientDraftRemote(std::function<HostedCall()> call) : m_call(std::move(call)) {}

    QCoro::Task<std::vector<RemoteDraftItem>> list() override
    {
        const std::shared_ptr<AsyncEvent> holds = listHolds;
        if (holds)
            co_await holds->wait();
        std::vector<RemoteDraftItem> items = co_await DraftSyncClient::list(false, m_call());
        co_return items;
    }
    QCoro::Task<RemoteDraft> get(QString id) override
    {
        RemoteDraft copy = co_await DraftSyncClient::get(id, m_call());
        if (afterGet)
            afterGet();
        co_return copy;
    }
    QCoro::Task<DraftPush> put(QString id, DraftUpload upload, std::optional<qint64> rev) override
    {
        return DraftSyncClient::put(id, std::move(upload), rev, m_call());
    }
    QCoro::Task<DraftDeletion> remove(QString id, qint64 rev) override
    {
        return DraftSyncClient::remove(id, rev, false, m_call());
    }
    QCoro::Task<std::vector<RemoteDraftItem>> trash() override
    {
        return DraftSyncClient::list(true, m_call());
    }
    QCoro::Task<DraftDeletion> deleteForever(QString id, qint64 rev) override
    {
        return DraftSyncClient::remove(id, rev, true, m_call());
    }
    QCoro::Task<> uploadImage(QString imageID, QString draftID, QByteArray bytes, QString mimeType) override
    {
        return DraftSyncClient::uploadImage(draftID, imageID, bytes, mimeType, m_call());
    }
    QCoro::Task<QByteArray> image(QString imageID, QString draftID) override
    {
        return DraftSyncClient::image(draftID, imageID, m_call());
    }

    // While set, a list waits for it.
    std::shared_ptr<AsyncEvent> listHolds;
    // Runs after a fetch has its answer, before the engine sees it.
    std::function<void()> afterGet;

private:
    std::function<HostedCall()> m_call;
};
