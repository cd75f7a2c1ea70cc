#pragma once
// The drafts' images model over a store in a temporary folder, with the account's answers set by
// the test (offline until it sets them), and pictures made on the spot.

#include "write/draft_images.h"

#include <QBuffer>
#include <QImage>
#include <QTemporaryDir>

// A picture of one colour, encoded in `format`.
inline QByteArray testPicture(int width, int height, const char* format = "PNG", bool alpha = false)
{
    QImage image(width, height, alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    image.fill(alpha ? QColor(10, 120, 200, 128) : QColor(10, 120, 200));
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return buffer.data();
}

struct DraftImagesFixture {
    using Download = std::function<QCoro::Task<QByteArray>(QString imageID, QString draftID)>;
    using FetchLink = std::function<QCoro::Task<QByteArray>(QString link)>;

    // A stored image of this draft, marked unsent; its id.
    QString newImage(const QUuid& draft, int width = 40, int height = 30)
    {
        const QString id = QUuid::createUuid().toString(QUuid::WithoutBraces);
        model.saveImage(testPicture(width, height), id, draft);
        return id;
    }

    QTemporaryDir dir;
    DraftStore store{dir.path() + QStringLiteral("/Drafts")};
    DraftImageUploads uploads;
    Download download = [](QString, QString) -> QCoro::Task<QByteArray> {
        throw AccountSyncError(AccountSyncError::Case::offline);
    };
    FetchLink fetchLink = [](QString) -> QCoro::Task<QByteArray> { throw AccountSyncError(AccountSyncError::Case::offline); };
    int retries = 0;
    DraftImagesModel model{DraftImagesModel::Parts{
        .store = &store,
        .uploads = &uploads,
        .download = [this](QString imageID, QString draftID) { return download(std::move(imageID), std::move(draftID)); },
        .fetchLink = [this](QString link) { return fetchLink(std::move(link)); }}};
    QMetaObject::Connection counted = QObject::connect(&model, &DraftImagesModel::uploadRetried, &model, [this] { ++retries; });
};
