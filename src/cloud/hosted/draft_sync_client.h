#pragma once
// The account's draft store ("drafts"): the wire forms of a draft, a list entry and an upload,
// the outcomes of a put and a delete, the refusals of images, and the operations: list (or the
// trash), get, put under a revision check, delete (to the trash or for good), download and
// upload an image, fetch an image from a link. Built on the account-data plumbing of the profile
// sync client; nothing retries.

#include "cloud/hosted/profile_sync_client.h"
#include "model/draft_image.h"

#include <exception>
#include <optional>
#include <vector>

// A draft's images; an empty element stands for a JSON null in the list.
using DraftImages = std::vector<std::optional<DraftImage>>;

// Texts compare by canonical equivalence, absent never equal to present.
struct RemoteDraft {
    QString id;
    QString title;
    QString text;
    std::optional<QString> profileId;
    std::optional<QString> format;
    qint64 rev = 0;
    QString updatedAt;
    std::optional<QString> savedWith;
    std::optional<QString> deletedAt;
    std::optional<DraftImages> images;

    friend bool operator==(const RemoteDraft& a, const RemoteDraft& b);
};
void to_json(Json& json, const RemoteDraft& draft);
void from_json(const Json& json, RemoteDraft& draft);

struct RemoteDraftItem {
    QString id;
    qint64 rev = 0;
    std::optional<QString> title;
    std::optional<QString> opening;
    std::optional<QString> deletedAt;

    friend bool operator==(const RemoteDraftItem& a, const RemoteDraftItem& b);
};
void from_json(const Json& json, RemoteDraftItem& item);

struct DraftUpload {
    QString title;
    QString text;
    std::optional<QString> profileId;  // written as null when absent
    QString format;
    std::optional<QString> updatedAt;
    std::optional<DraftImages> images;

    friend bool operator==(const DraftUpload& a, const DraftUpload& b);
};
void to_json(Json& json, const DraftUpload& upload);

struct DraftPush {
    enum class Outcome { saved, changed, gone };
    Outcome outcome = Outcome::gone;
    qint64 rev = 0;  // saved
    std::optional<RemoteDraft> current;  // changed
    friend bool operator==(const DraftPush&, const DraftPush&) = default;
};

struct DraftDeletion {
    enum class Outcome { changed, deleted };
    Outcome outcome = Outcome::deleted;
    std::optional<RemoteDraft> current;  // changed
    friend bool operator==(const DraftDeletion&, const DraftDeletion&) = default;
};

class DraftImageRefusal : public std::exception {
public:
    enum class Case { full, tooLarge, notAnImage, off };
    explicit DraftImageRefusal(Case kind, qint64 used = 0, qint64 limit = 0) : m_case(kind), m_used(used), m_limit(limit) {}
    // The refusal a reply body names, whatever its status.
    static std::optional<DraftImageRefusal> read(QByteArrayView body);

    Case kind() const { return m_case; }
    qint64 used() const { return m_used; }  // full
    qint64 limit() const { return m_limit; }  // full
    const char* what() const noexcept override;
    friend bool operator==(const DraftImageRefusal& a, const DraftImageRefusal& b)
    {
        return a.m_case == b.m_case && a.m_used == b.m_used && a.m_limit == b.m_limit;
    }

private:
    Case m_case;
    qint64 m_used;
    qint64 m_limit;
};

namespace DraftSyncClient {

// GET of `url` with the bearer token and the identification headers, 30 s to answer.
HttpRequest authorizedRequest(const QUrl& url, const HostedCall& call);

// Each throws AccountSyncError or CloudAdapterError::invalidKey; image uploads and link fetches
// also DraftImageRefusal.
QCoro::Task<std::vector<RemoteDraftItem>> list(bool trashed, HostedCall call, std::stop_token token = {});
QCoro::Task<RemoteDraft> get(QString id, HostedCall call, std::stop_token token = {});
QCoro::Task<DraftPush> put(QString id, DraftUpload upload, std::optional<qint64> rev, HostedCall call,
                           std::stop_token token = {});
QCoro::Task<DraftDeletion> remove(QString id, qint64 rev, bool forGood, HostedCall call, std::stop_token token = {});
QCoro::Task<QByteArray> image(QString draftID, QString imageID, HostedCall call, std::stop_token token = {});
QCoro::Task<> uploadImage(QString draftID, QString imageID, QByteArray bytes, QString mimeType, HostedCall call,
                          std::stop_token token = {});
QCoro::Task<QByteArray> fetchImage(QString link, HostedCall call, std::stop_token token = {});

}  // namespace DraftSyncClient
