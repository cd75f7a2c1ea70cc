#pragma once
// The drafts' images outside this computer, in tests: each call answers through the function the
// test set; offline until it sets them.

#include "cloud/hosted/profile_sync_client.h"
#include "write/draft_image_remote.h"

#include <functional>

class SettableDraftImageRemote final : public DraftImageRemote {
public:
    using Download = std::function<QCoro::Task<QByteArray>(QString imageID, QString draftID)>;
    using FetchLink = std::function<QCoro::Task<QByteArray>(QString link)>;

    QCoro::Task<QByteArray> download(QString imageID, QString draftID) override
    {
        return answerDownload(std::move(imageID), std::move(draftID));
    }
    QCoro::Task<QByteArray> fetchLink(QString link) override { return answerFetchLink(std::move(link)); }

    Download answerDownload = [](QString, QString) -> QCoro::Task<QByteArray> {
        throw AccountSyncError(AccountSyncError::Case::offline);
    };
    FetchLink answerFetchLink = [](QString) -> QCoro::Task<QByteArray> {
        throw AccountSyncError(AccountSyncError::Case::offline);
    };
};
