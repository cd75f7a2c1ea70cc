/*
 * Adapts CloudOperations to the DraftSyncRemote interface, so that code written against the
 * interface needs no knowledge of the cloud requests. Each override moves its arguments into one
 * request and returns that request's task without awaiting it, adding no retries, caching or error
 * handling of its own.
 */
#pragma once
// The account's drafts through the cloud operations' draft requests.

#include "cloud/cloud_operations.h"
#include "drafts/draft_sync_remote.h"

class CloudDraftRemote final : public DraftSyncRemote {
public:
    explicit CloudDraftRemote(CloudOperations operations) : m_operations(std::move(operations)) {}

    QCoro::Task<std::vector<RemoteDraftItem>> list() override { return m_operations.listDrafts(); }
    QCoro::Task<RemoteDraft> get(QString id) override { return m_operations.draft(std::move(id)); }
    // `rev` goes on as it came: an empty one reaches putDraft as empty, with no number put in its
    // place.
    QCoro::Task<DraftPush> put(QString id, DraftUpload upload, std::optional<qint64> rev) override
    {
        return m_operations.putDraft(std::move(id), std::move(upload), rev);
    }
    QCoro::Task<DraftDeletion> remove(QString id, qint64 rev) override { return m_operations.deleteDraft(std::move(id), rev); }
    QCoro::Task<std::vector<RemoteDraftItem>> trash() override { return m_operations.trashedDrafts(); }
    QCoro::Task<DraftDeletion> deleteForever(QString id, qint64 rev) override
    {
        return m_operations.deleteDraftForever(std::move(id), rev);
    }
    QCoro::Task<> uploadImage(QString imageID, QString draftID, QByteArray bytes, QString mimeType) override
    {
        return m_operations.uploadImage(std::move(imageID), std::move(draftID), std::move(bytes), std::move(mimeType));
    }
    QCoro::Task<QByteArray> image(QString imageID, QString draftID) override
    {
        return m_operations.downloadImage(std::move(imageID), std::move(draftID));
    }

private:
    // Moved in once by the constructor and const after that, so every request goes through the
    // same operations.
    const CloudOperations m_operations;
};
