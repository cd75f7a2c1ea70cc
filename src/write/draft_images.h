#pragma once
// What happens to a draft's images outside its text: which files are on this computer, which
// still have to reach the account (the store's unsent markers, cached per draft), which the
// account refused (DraftImageUploads, shared with the draft sync), which linked images the text
// view is still fetching, and the display images decoded for the editor, one load per image at a
// time, off the main thread. Also the image bytes' preparation for storing and the copy of a
// whole draft in three flavours. One model for the app; main thread.
//
// Every per-image table is keyed by the draft's id in upper case, "/", the image id in lower case.

#include "drafts/draft_image_uploads.h"
#include "drafts/draft_store.h"
#include "write/draft_image_remote.h"

#include <QCoro/QCoroTask>
#include <QHash>
#include <QImage>
#include <QObject>
#include <QSet>
#include <QUuid>

#include <functional>
#include <optional>
#include <vector>

class Pasteboard;

class DraftImagesModel : public QObject {
    Q_OBJECT
public:
    struct Parts {
        const DraftStore* store = nullptr;  // required
        DraftImageUploads* uploads = nullptr;  // required; the sync engine records its outcomes there
        DraftImageRemote* remote = nullptr;  // required: the account's copies and linked pictures
    };

    explicit DraftImagesModel(Parts parts, QObject* parent = nullptr);
    ~DraftImagesModel() override;

    static QString key(const QString& imageID, const QUuid& draft) { return DraftImageUploads::key(imageID, draft); }
    const DraftStore& store() const { return *m_parts.store; }

    // ---- Upload state ----
    std::optional<DraftImageUploads::Upload> upload(const QString& imageID, const QUuid& draft) const;
    void markUpload(const QString& imageID, const QUuid& draft, const DraftImageUploads::Upload& state);
    void clearUpload(const QString& imageID, const QUuid& draft);
    // Clears the state, then asks for a sync pass.
    void retryUpload(const QString& imageID, const QUuid& draft);
    // Whether the image still carries its unsent marker (read once per draft, then cached).
    bool isUnsent(const QString& imageID, const QUuid& draft);
    // Forgets the cached markers of a draft (the files changed under the model).
    void forgetUnsent(const QUuid& draft);

    // ---- New images ----
    // Linked images while the text view fetches and stores them.
    void setPreparing(const QString& imageID, const QUuid& draft, bool on);
    bool isPreparing(const QString& imageID, const QUuid& draft) const;
    // Writes the file, then its unsent marker; throws DraftFileError. An id that is no valid
    // file name stores nothing.
    void saveImage(const QByteArray& bytes, const QString& imageID, const QUuid& draft);
    QCoro::Task<QByteArray> fetchLink(QString link) const;
    // The size in pixels a stored file's header gives; none without a readable file.
    std::optional<QSize> storedSize(const QString& imageID, const QUuid& draft) const;

    // ---- Display images ----
    struct Display {
        std::optional<QImage> image;  // possibly smaller than wanted while a larger one loads
        bool failed = false;  // the last load failed (and nothing is cached)
    };
    // The display image of an entry of `width` × `height` pixels, wanted at `pixels` (the drawn
    // width in device pixels). Starts a load when nothing large enough is cached; `onReady` runs
    // once when the running load ends.
    Display image(const QString& imageID, const QUuid& draft, qint64 width, qint64 height, qint64 pixels,
                  std::function<void()> onReady);
    bool hasFailed(const QString& imageID, const QUuid& draft) const;
    // The user asked again: the next request loads anew.
    void clearFailure(const QString& imageID, const QUuid& draft);
    // A display image at most `maxPixels` on its longer side, orientation applied; none when the
    // file does not decode. Runs on any thread.
    static std::optional<QImage> thumbnail(const QString& path, qint64 maxPixels);

    // ---- Image bytes ----
    struct Prepared {
        QByteArray data;
        qint64 width = 0;
        qint64 height = 0;
    };
    static constexpr qint64 maxSide = 2560;
    // At most 2560 pixels on a side, orientation applied: JPEG (quality 85) when the source was
    // an opaque JPEG, PNG otherwise; none for bytes that are no image.
    static std::optional<Prepared> prepare(const QByteArray& bytes);
    static QString mimeType(const QByteArray& bytes) { return DraftImageUploads::mimeType(bytes); }
    // A stored image's bytes, downloaded (and kept) when they are not on this computer.
    QCoro::Task<std::optional<QByteArray>> imageData(QString imageID, QUuid draft);
    // Puts a whole draft on the clipboard: the text without its image lines, HTML with every
    // image as a data address, and RTF with every image as a PNG or JPEG picture.
    QCoro::Task<> copyHTML(QString text, std::vector<std::optional<DraftImage>> images, QUuid draft, Pasteboard& pasteboard);

Q_SIGNALS:
    // "ParlaventDraftImagesDidChange": the upload state or the files of a draft's images changed.
    void imagesChanged(const QUuid& draft);
    // The user retried an upload: the draft sync is asked for a pass.
    void uploadRetried();

private:
    // The account's copy; none on any failure.
    QCoro::Task<std::optional<QByteArray>> downloaded(QString imageID, QUuid draft) const;
    // Stores downloaded bytes; false when they could not be written.
    bool keep(const QString& file, const QUuid& draft, const QByteArray& bytes) const;
    QCoro::Task<> load(QString imageID, QUuid draft, qint64 pixels, QString key);
    void finishLoad(const QString& key);

    Parts m_parts;
    struct Shown {
        QImage image;
        qint64 pixels = 0;
    };
    QHash<QString, Shown> m_shown;
    QSet<QString> m_loading;
    QSet<QString> m_failed;
    QHash<QString, std::vector<std::function<void()>>> m_waiting;
    QSet<QString> m_preparing;
    QHash<QUuid, QSet<QString>> m_unsent;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};
