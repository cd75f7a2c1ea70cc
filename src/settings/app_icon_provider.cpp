/*
 * Turns an image id from QML into a picture, reading absolute paths as files and asking the icon
 * theme for other names, while install registers one provider with the shared engine.
 */
#include "settings/app_icon_provider.h"

#include "ui/qml_engine.h"

#include <QFileInfo>
#include <QIcon>
#include <QQmlEngine>
#include <QUrl>

QImage AppIconProvider::requestImage(const QString& id, QSize* size, const QSize& requestedSize)
{
    const QString name = QUrl::fromPercentEncoding(id.toUtf8());
    // QML may leave the size unset, which arrives as an invalid QSize.
    const QSize want = requestedSize.isValid() ? requestedSize : QSize(48, 48);
    QImage image;
    if (QFileInfo(name).isAbsolute())
        image = QImage(name).scaled(want, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    else if (QIcon::hasThemeIcon(name))
        image = QIcon::fromTheme(name).pixmap(want).toImage();
    if (size)
        *size = image.size();
    return image;
}

void AppIconProvider::install()
{
    QQmlEngine& engine = sharedQmlEngine();
    // The engine takes ownership of the provider, so nothing here deletes it.
    if (!engine.imageProvider(QStringLiteral("appicon")))
        engine.addImageProvider(QStringLiteral("appicon"), new AppIconProvider);
}
