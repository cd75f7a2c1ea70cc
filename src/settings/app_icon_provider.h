#pragma once
// "image://appicon/<name>": an app's icon from the icon theme by its desktop entry's Icon name, or
// from the absolute file that Icon names. An icon that is not found gives an empty image, so the
// view falls back to its letter tile.

#include <QQuickImageProvider>

class AppIconProvider final : public QQuickImageProvider {
public:
    AppIconProvider() : QQuickImageProvider(QQuickImageProvider::Image) {}
    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;

    // Adds the provider to the shared engine once.
    static void install();
};
