#include "translate/reading_frame.h"

#include "common/json_record.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr auto readingSizeJson = json::record<ReadingSize>(json::field("width", &ReadingSize::width),
                                                           json::field("height", &ReadingSize::height));
constexpr auto readingSpotJson = json::record<ReadingSpot>(json::field("display", &ReadingSpot::display),
                                                           json::field("x", &ReadingSpot::x),
                                                           json::field("y", &ReadingSpot::y));

double spotFraction(double distance, double extent)
{
    const double value = extent <= 1 ? distance : distance / extent;
    if (!(value > 0))
        return 0;
    return std::min(value, 1.0);
}

}  // namespace

void to_json(Json& json, const ReadingSize& size)
{
    readingSizeJson.encode(json, size);
}

void from_json(const Json& json, ReadingSize& size)
{
    readingSizeJson.decode(json, size);
}

void to_json(Json& json, const ReadingSpot& spot)
{
    readingSpotJson.encode(json, spot);
}

void from_json(const Json& json, ReadingSpot& spot)
{
    readingSpotJson.decode(json, spot);
}

namespace reading_frame {

quint32 screenNumber(const QString& screenName)
{
    // FNV-1a over the name's UTF-8: Qt's own string hash is seeded per process.
    quint32 hash = 2166136261u;
    for (const char byte : screenName.toUtf8()) {
        hash ^= quint8(byte);
        hash *= 16777619u;
    }
    return hash;
}

double clampedDimension(double value, double lower, double visible)
{
    return std::min(std::max(value, lower), std::max(visible * 2 / 3, lower));
}

QSizeF initialSize(const std::optional<ReadingSize>& stored, const QRectF& bounds)
{
    return {clampedDimension(stored ? stored->width : defaultWidth, minimumWidth, bounds.width()),
            clampedDimension(stored ? stored->height : defaultHeight, minimumHeight, bounds.height())};
}

QSizeF resetSize(const QRectF& bounds)
{
    return {std::min(std::max(bounds.width() * 2 / 3, minimumWidth), defaultWidth),
            std::min(std::max(bounds.height() * 2 / 3, minimumHeight), defaultHeight)};
}

QSizeF resizedSize(QSizeF current, const QRectF& startFrame, QPointF movement, bool changesWidth, bool changesHeight,
                   const QRectF& bounds)
{
    const double width = changesWidth ? startFrame.width() + movement.x() : current.width();
    const double height = changesHeight ? startFrame.height() + movement.y() : current.height();
    return {clampedDimension(width, minimumWidth, bounds.width()), clampedDimension(height, minimumHeight, bounds.height())};
}

QPointF placedOrigin(const ReadingSpot& spot, QSizeF size, const QRectF& visible)
{
    double x = visible.left() + visible.width() * spot.x;
    if (!(x > visible.left()))
        x = visible.left();
    x = std::min(x, visible.right() - size.width());
    // The bottom edge is kept on the screen first, then the top edge, which wins.
    double top = visible.top() + visible.height() * spot.y;
    if (!(top + size.height() < visible.bottom()))
        top = visible.bottom() - size.height();
    top = std::max(top, visible.top());
    return {x, top};
}

ReadingSpot savedSpot(quint32 display, const QRectF& panel, const QRectF& visible)
{
    return {display, spotFraction(panel.left() - visible.left(), visible.width()),
            spotFraction(panel.top() - visible.top(), visible.height())};
}

}  // namespace reading_frame
