#pragma once
// The account's drafts as the sync engine reaches them. Each call may throw AccountSyncError, image
// uploads also DraftImageRefusal. Ids go in lower case.

#include "cloud/hosted/draft_sync_client.h"

#include <QCoro/QCoroTask>

#include <optional>
#include <vector>

class DraftSyncRemote {
public:
    virtual ~DraftSyncRemote() = default;
    virtual QCoro::Task<std::vector<RemoteDraftItem>> list() = 0;
    virtual QCoro::Task<RemoteDraft> get(QString id) = 0;
    virtual QCoro::Task<DraftPush> put(QString id, DraftUpload upload, std::optional<qint64> rev) = 0;
    virtual QCoro::Task<DraftDeletion> remove(QString id, qint64 rev) = 0;
    // The account's Recently Deleted.
    virtual QCoro::Task<std::vector<RemoteDraftItem>> trash() = 0;
    virtual QCoro::Task<DraftDeletion> deleteForever(QString id, qint64 rev) = 0;
    virtual QCoro::Task<> uploadImage(QString imageID, QString draftID, QByteArray bytes, QString mimeType) = 0;
    virtual QCoro::Task<QByteArray> image(QString imageID, QString draftID) = 0;
};
