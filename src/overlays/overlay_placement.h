#pragma once
// Where the badge and the rewrite pill stand around a followed field, and how a panel's frame
// relates to what it shows: while its grip has room for its dots the panel carries a 12-point
// strip on the left, and while it may lift, a 6-point margin all round. Top-left coordinates.

#include "overlays/inline_layout.h"

#include <QRectF>
#include <QString>

#include <optional>
#include <vector>

// The badge's surroundings: the field, the screen it is on, the small controls around it.
struct BadgeAround {
    QString app;
    QRectF editor;
    QRectF screen;
    std::vector<QRectF> clips;
};

// The pill's surroundings: the selection's first and last line.
struct PillAround {
    QString app;
    QRectF firstLine;
    QRectF lastLine;
    QRectF screen;
    std::vector<QRectF> clips;
};

struct GripSpace {
    bool room = false;  // the strip for the grip dots
    bool lift = false;  // the margin to lift into
};

namespace overlay_placement {

inline constexpr double liftMargin = 6;

QRectF panelFrame(const QRectF& visual, GripSpace space);
QRectF visualRect(const QRectF& frame, GripSpace space);
// A stored spot that still fits (as stored, or on the other side of its edge), else the default.
QRectF badgeRect(const BadgeAround& around, QSizeF size, const std::optional<BadgeSpot>& spot);
QRectF pillRect(const PillAround& around, QSizeF size, const std::optional<PillSpot>& spot);
// Where a badge or pill may be dragged.
QRectF badgeDragBounds(const BadgeAround& around);
QRectF pillDragBounds(const PillAround& around, QSizeF size);

}  // namespace overlay_placement
