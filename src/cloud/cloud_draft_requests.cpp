// The draft requests of the cloud operations: each hands one draft store request to the
// account-sync call, which brings the token, its one renewal and the sync engines' vocabulary.

#include "cloud/cloud_operations.h"
#include "cloud/hosted/draft_sync_client.h"

QCoro::Task<std::vector<RemoteDraftItem>> CloudOperations::listDrafts() const
{
    return syncProfiles<std::vector<RemoteDraftItem>>([](HostedCall call) { return DraftSyncClient::list(false, std::move(call)); });
}

QCoro::Task<std::vector<RemoteDraftItem>> CloudOperations::trashedDrafts() const
{
    return syncProfiles<std::vector<RemoteDraftItem>>([](HostedCall call) { return DraftSyncClient::list(true, std::move(call)); });
}

QCoro::Task<RemoteDraft> CloudOperations::draft(QString draftID) const
{
    return syncProfiles<RemoteDraft>([draftID](HostedCall call) { return DraftSyncClient::get(draftID, std::move(call)); });
}

QCoro::Task<DraftPush> CloudOperations::putDraft(QString draftID, DraftUpload upload, std::optional<qint64> rev) const
{
    return syncProfiles<DraftPush>(
        [draftID, upload, rev](HostedCall call) { return DraftSyncClient::put(draftID, upload, rev, std::move(call)); });
}

QCoro::Task<DraftDeletion> CloudOperations::deleteDraft(QString draftID, qint64 rev) const
{
    return syncProfiles<DraftDeletion>(
        [draftID, rev](HostedCall call) { return DraftSyncClient::remove(draftID, rev, false, std::move(call)); });
}

QCoro::Task<DraftDeletion> CloudOperations::deleteDraftForever(QString draftID, qint64 rev) const
{
    return syncProfiles<DraftDeletion>(
        [draftID, rev](HostedCall call) { return DraftSyncClient::remove(draftID, rev, true, std::move(call)); });
}

QCoro::Task<> CloudOperations::uploadImage(QString imageID, QString draftID, QByteArray bytes, QString mimeType) const
{
    return syncProfiles<void>([imageID, draftID, bytes, mimeType](HostedCall call) {
        return DraftSyncClient::uploadImage(draftID, imageID, bytes, mimeType, std::move(call));
    });
}

QCoro::Task<QByteArray> CloudOperations::downloadImage(QString imageID, QString draftID) const
{
    return syncProfiles<QByteArray>(
        [imageID, draftID](HostedCall call) { return DraftSyncClient::image(draftID, imageID, std::move(call)); });
}

QCoro::Task<QByteArray> CloudOperations::fetchImageLink(QString link) const
{
    return syncProfiles<QByteArray>([link](HostedCall call) { return DraftSyncClient::fetchImage(link, std::move(call)); });
}
