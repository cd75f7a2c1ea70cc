#pragma once
// The drafts' images model over a store in a temporary folder, with the account's answers set by
// the test (offline until it sets them), and pictures made on the spot.

#include "support/write/settable_draft_image_remote.h"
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
    SettableDraftImageRemote remote;
    // The account's answers, offline until the test sets them.
    SettableDraftImageRemote::Download& download = remote.answerDownload;
    SettableDraftImageRemote::FetchLink& fetchLink = remote.answerFetchLink;
    int retries = 0;
    DraftImagesModel model{DraftImagesModel::Parts{.store = &store, .uploads = &uploads, .remote = &remote}};
    QMetaObject::Connection counted = QObject::connect(&model, &DraftImagesModel::uploadRetried, &model, [this] { ++retries; });
};
