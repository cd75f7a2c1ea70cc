#pragma once
// How the upload of each draft image went when it did not go through: refused by the account
// (with why) or failed (sent again by the next pass). Keyed by the draft's id in upper case, "/"
// and the image name in lower case. Also the account's plan, for the notes about a full room.

#include "cloud/hosted/draft_sync_client.h"

#include <QHash>
#include <QObject>
#include <QUuid>

#include <optional>
#include <variant>

class DraftImageUploads : public QObject {
    Q_OBJECT
public:
    struct Failed {
        friend bool operator==(const Failed&, const Failed&) = default;
    };
    using Upload = std::variant<DraftImageRefusal, Failed>;

    static QString key(const QString& imageName, const QUuid& draft);
    // "image/jpeg", "image/gif", "image/webp" by their signatures; "image/png" otherwise.
    static QString mimeType(const QByteArray& bytes);

    std::optional<Upload> upload(const QString& imageName, const QUuid& draft) const;
    void markUpload(const QString& imageName, const QUuid& draft, const Upload& state);
    void clearUpload(const QString& imageName, const QUuid& draft);

Q_SIGNALS:
    // "ParlaventDraftImagesDidChange": an upload state of the draft's images changed.
    void changed(const QUuid& draft);

private:
    QHash<QString, Upload> m_uploads;
};
