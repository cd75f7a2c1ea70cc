/*
 * Turns an image id into a tinted picture of a bundled SVG. requestImage() splits the id into
 * name, colour and weight, fills in defaults and calls render(), which reads the SVG, rewrites its
 * stroke widths, draws it and recolours the result. Nothing is kept here between calls, so each
 * request draws anew.
 */
#include "ui/symbol_image_provider.h"

#include "common/bounded_file.h"
#include "common/logging.h"

#include <QFile>
#include <QPainter>
#include <QSvgRenderer>
#include <QUrlQuery>

PARLAVENT_LOGGER(lcSymbols, "Symbols")

namespace {
QString symbolPath(const QString& name)
{
    return QStringLiteral(":/symbols/%1.svg").arg(name);
}

// The symbols are drawn with 1.8-unit strokes on a 24-unit grid (regular weight).
QByteArray withStrokeForWeight(QByteArray svg, int weight)
{
    // Weight 400 keeps 1.8 and 700 gives 1.8 × 1.75 = 3.15; the clamp holds weights to 100–900, so
    // widths to 0.45–4.05.
    const double width = 1.8 * (1.0 + std::clamp(weight - 400, -300, 500) / 400.0);
    return svg.replace("stroke-width=\"1.8\"", QByteArray("stroke-width=\"") + QByteArray::number(width, 'f', 2) + '"');
}
}  // namespace

SymbolImageProvider::SymbolImageProvider() : QQuickImageProvider(QQuickImageProvider::Image) {}

bool SymbolImageProvider::hasSymbol(const QString& name)
{
    return !name.isEmpty() && QFile::exists(symbolPath(name));
}

QImage SymbolImageProvider::render(const QString& name, const QColor& color, int weight, QSize pixelSize)
{
    const std::optional<QByteArray> symbol =
        name.isEmpty() ? std::nullopt : bounded_file::readOrNone(symbolPath(name), 1024 * 1024);
    if (!symbol) {
        qCWarning(lcSymbols) << "render: no symbol named" << name;
        return {};
    }
    QSvgRenderer renderer(withStrokeForWeight(*symbol, weight));
    QImage image(pixelSize, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter);
    // Tint: keep the drawn shape's coverage, take the colour.
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    // SourceIn multiplies the colour by the alpha already drawn, so the SVG's own colours vanish
    // and transparent pixels stay transparent.
    painter.fillRect(image.rect(), color);
    painter.end();
    // A painted image keeps its paint engine as long as it lives (in the image cache, after its
    // view has gone); a copy holds the pixels only.
    return image.copy();
}

QImage SymbolImageProvider::requestImage(const QString& id, QSize* size, const QSize& requestedSize)
{
    const int query = id.indexOf(u'?');
    const QString name = query < 0 ? id : id.left(query);
    const QUrlQuery params(query < 0 ? QString() : id.mid(query + 1));
    // Fully decoded, so that an escaped %23 becomes the # that QColor needs.
    QColor color(params.queryItemValue(QStringLiteral("color"), QUrl::FullyDecoded));
    if (!color.isValid())
        color = Qt::black;
    bool ok = false;
    int weight = params.queryItemValue(QStringLiteral("weight")).toInt(&ok);
    if (!ok)
        weight = 400;
    // Width and height fall back to 16 separately: a request of 24 × 0 draws 24 × 16.
    const QSize pixelSize(requestedSize.width() > 0 ? requestedSize.width() : 16,
                          requestedSize.height() > 0 ? requestedSize.height() : 16);
    QImage image = render(name, color, weight, pixelSize);
    if (image.isNull()) {
        // A blank image rather than a null one, which a QML Image would report as a load error.
        image = QImage(pixelSize, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
    }
    if (size)
        *size = image.size();
    return image;
}
