#pragma once
// Where the badge and the rewrite pill may stand beside another app's text field: on which edge
// of the field, how far along it, at what distance, inside the screen and clear of the small
// controls that clip the field; and the spots, per app, where the user last let them go.
//
// Screen coordinates with the origin at the top left, y growing downwards: an edge's "top" is
// the rectangle's top(). The badge and pill rectangles here are what they show, without the
// 12-point grip strip that may sit to their left: every fit test makes room for it.

#include "common/json.h"

#include <QRectF>
#include <QSizeF>

#include <array>
#include <optional>
#include <vector>

// Where the badge sits relative to the editor frame.
struct BadgeSpot {
    enum class Edge { top, trailing, bottom, leading };
    Edge edge = Edge::top;
    bool inside = false;
    // The badge's centre along the edge, 0…1: from the left for top and bottom, from the top for
    // trailing and leading.
    double along = 0;
    friend bool operator==(const BadgeSpot&, const BadgeSpot&) = default;
};

template <>
inline constexpr auto json::rawValues<BadgeSpot::Edge> = json::RawValues<BadgeSpot::Edge, 4>{{{
    {BadgeSpot::Edge::top, "top"},
    {BadgeSpot::Edge::trailing, "trailing"},
    {BadgeSpot::Edge::bottom, "bottom"},
    {BadgeSpot::Edge::leading, "leading"},
}}};

// Where the rewrite pill sits relative to the selection.
struct PillSpot {
    bool below = false;  // below the last line, else above the first
    double offset = 0;  // the pill's left minus the first line's left
    friend bool operator==(const PillSpot&, const PillSpot&) = default;
};

void to_json(Json& json, const BadgeSpot& spot);
void from_json(const Json& json, BadgeSpot& spot);
void to_json(Json& json, const PillSpot& spot);
void from_json(const Json& json, PillSpot& spot);

namespace inline_layout {

inline constexpr double gripStrip = 12;  // the strip left of a badge or pill for its grip dots
inline constexpr double fitMargin = 2;  // kept free around a candidate, inside the screen and off the clips
inline constexpr double step = 4;  // the offset search's step
inline constexpr double nearDepth = 8;  // the usual gap between the editor's edge and the badge
inline constexpr double farReach = 64;  // how far from the edge a badge may stand, thickness included
inline constexpr double dragReach = 64;  // how far around the field a badge or pill may be dragged

template <typename Spot> struct Placed {
    QRectF rect;
    std::optional<Spot> spot;
};

// The preferred value, then 4, 8, … either side of it, kept within [lo, hi]; repeats stay.
std::vector<double> candidates(double preferred, double lo, double hi);
// The centre of `rect` along the edge as a fraction 0…1 of the editor's edge.
double alongFraction(BadgeSpot::Edge edge, const QRectF& rect, const QRectF& editor);
// The four edges, nearest to the rectangle's centre first; ties keep top, trailing, bottom, leading.
std::array<BadgeSpot::Edge, 4> edgesByDistance(const QRectF& rect, const QRectF& editor);
struct NearestEdge {
    BadgeSpot::Edge edge;
    bool inside;
};
NearestEdge nearestEdge(const QRectF& rect, const QRectF& editor);
// The gaps between the edge and the badge to try, nearest first.
std::vector<double> depths(BadgeSpot::Edge edge, bool inside, QSizeF size);
// Whether the rectangle, with its grip strip and margin, lies inside the screen and off the clips.
bool fits(const QRectF& rect, const QRectF& screen, const std::vector<QRectF>& clips);
std::optional<QRectF> placeOnEdge(BadgeSpot::Edge edge, bool inside, double along, QSizeF size, const QRectF& editor,
                                  const QRectF& screen, const std::vector<QRectF>& clips);
// The badge's origin right of the editor's first 36 points, else left of it, else inside it.
QPointF besideEditor(QSizeF size, const QRectF& editor, const QRectF& screen);
// The badge's place without a stored spot: right of the field, inside its right edge, left of it
// or above its top right corner, the first that fits; else beside the editor.
QRectF defaultBadge(QSizeF size, const QRectF& editor, const QRectF& screen, const std::vector<QRectF>& clips);
// Where a badge let go at `rect` settles, and the spot to remember when it is on an edge.
Placed<BadgeSpot> badgeSpot(const QRectF& rect, const std::vector<QRectF>& clips, const QRectF& editor, const QRectF& screen);
// The pill's place without a stored spot: above the first line, or below the last when the
// screen's top leaves no room.
QRectF pillDefault(QSizeF size, const QRectF& firstLine, const QRectF& lastLine, const QRectF& screen);
// The area around the selection where the pill may stand.
QRectF pillArea(QSizeF size, const QRectF& firstLine, const QRectF& lastLine, const QRectF& screen);
// Where a pill let go at `rect` settles, and the spot to remember.
Placed<PillSpot> pillSpot(const QRectF& rect, const std::vector<QRectF>& clips, const QRectF& firstLine, const QRectF& lastLine,
                          const QRectF& screen);
// The pill's rectangle for a stored spot; none when no position along its row fits.
std::optional<QRectF> placePill(const PillSpot& spot, QSizeF size, const QRectF& firstLine, const QRectF& lastLine,
                                const QRectF& screen, const std::vector<QRectF>& clips);
// The rectangle moved inside the area, leaving the grip strip's room on the left.
QRectF clamp(const QRectF& rect, const QRectF& area);

}  // namespace inline_layout
