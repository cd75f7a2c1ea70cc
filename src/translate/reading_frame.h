#pragma once
// Where floating reading panels go and how large they are: the size shared by all apps, the spot
// remembered per app, and the formulas that clamp, place and save them. Coordinates are Qt's
// (origin at the top left, y growing downwards) in device-independent pixels.

#include "common/json.h"

#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <optional>

struct ReadingSize {
    double width = 0;
    double height = 0;
    friend bool operator==(const ReadingSize&, const ReadingSize&) = default;
};

// Where a panel was left on one screen: fractions of the screen's visible frame from its left
// edge to the panel's left edge and from its top edge to the panel's top edge.
struct ReadingSpot {
    quint32 display = 0;
    double x = 0;
    double y = 0;
    friend bool operator==(const ReadingSpot&, const ReadingSpot&) = default;
};

void to_json(Json& json, const ReadingSize& size);
void from_json(const Json& json, ReadingSize& size);
void to_json(Json& json, const ReadingSpot& spot);
void from_json(const Json& json, ReadingSpot& spot);

namespace reading_frame {

inline constexpr double minimumWidth = 300;
inline constexpr double minimumHeight = 200;
inline constexpr double defaultWidth = 440;
inline constexpr double defaultHeight = 520;

// A screen's number: a 32-bit hash of its Qt name, the same in every process.
quint32 screenNumber(const QString& screenName);

// min(max(value, lower), max(two thirds of the visible dimension, lower)).
double clampedDimension(double value, double lower, double visible);
// The width and most height of a new panel: the stored size, else the default, clamped to the
// bounds (the main screen's visible frame).
QSizeF initialSize(const std::optional<ReadingSize>& stored, const QRectF& bounds);
// The default size, at most two thirds of the bounds and at least the minimum.
QSizeF resetSize(const QRectF& bounds);
// The size during a resize drag: the start frame grown by the pointer's movement on the axes the
// drag changes (dragging down makes the panel taller), the others kept, then clamped.
QSizeF resizedSize(QSizeF current, const QRectF& startFrame, QPointF movement, bool changesWidth, bool changesHeight,
                   const QRectF& bounds);
// The top-left corner of a panel of `size` put at `spot` on a screen with visible frame
// `visible`, kept inside it (the top and left edges win on a screen too small for the panel).
QPointF placedOrigin(const ReadingSpot& spot, QSizeF size, const QRectF& visible);
// The spot of a panel's frame on a screen, each fraction clamped to 0…1 (a plain difference on a
// dimension of 1 or less).
ReadingSpot savedSpot(quint32 display, const QRectF& panel, const QRectF& visible);

}  // namespace reading_frame
