#pragma once
// Serves the app's own artwork to QML as "image://artwork/<name>": the SVG of
// resources/icons/<name>.svg in its own colours, drawn at the requested size. An Image with a file
// URL makes Qt Quick ask the image reader for every format it supports, which loads every image
// plugin installed (four libraries in a first frame that needs none of them). Unknown names draw
// nothing.

#include <QQuickImageProvider>

class ArtworkImageProvider final : public QQuickImageProvider {
public:
    ArtworkImageProvider();
    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;

    // Draws one piece of artwork over a transparent ground; an empty image when the name is unknown.
    static QImage render(const QString& name, QSize pixelSize);
};
