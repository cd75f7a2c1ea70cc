/*
 * Draws named SVG resources into images for QML. requestImage() settles the size and leaves the
 * drawing to render(); where that gives a null image, it hands over a transparent one of the same
 * size, so QML receives an image either way.
 */
#include "ui/artwork_image_provider.h"

#include "common/logging.h"

#include <QFile>
#include <QPainter>
#include <QSvgRenderer>

PARLAVENT_LOGGER(lcArtwork, "Artwork")

ArtworkImageProvider::ArtworkImageProvider() : QQuickImageProvider(QQuickImageProvider::Image) {}

QImage ArtworkImageProvider::render(const QString& name, QSize pixelSize)
{
    QFile file(QStringLiteral(":/icons/%1.svg").arg(name));
    // A slash is refused before the file is opened, so a name can't reach into another resource
    // folder.
    if (name.isEmpty() || name.contains(u'/') || !file.open(QIODevice::ReadOnly)) {
        qCWarning(lcArtwork) << "render: no artwork named" << name;
        return {};
    }
    QSvgRenderer renderer(file.readAll());
    if (!renderer.isValid() || pixelSize.isEmpty())
        return {};
    // As Qt's SVG image reader draws a file scaled to a size.
    QImage image(pixelSize, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(pixelSize)));
    painter.end();
    // Without the paint engine the painted image would keep for its life (symbol_image_provider.cpp).
    return image.copy();
}

QImage ArtworkImageProvider::requestImage(const QString& id, QSize* size, const QSize& requestedSize)
{
    // Each side falls back to 64 by itself: a request of 128 by 0 gives 128 by 64.
    const QSize pixelSize(requestedSize.width() > 0 ? requestedSize.width() : 64,
                          requestedSize.height() > 0 ? requestedSize.height() : 64);
    QImage image = render(id, pixelSize);
    if (image.isNull()) {
        image = QImage(pixelSize, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
    }
    // Qt's provider interface expects the image's original size here; the drawn size is reported.
    if (size)
        *size = image.size();
    return image;
}
