/*
 * Works out where the badge and the pill may stand, as plain geometry without windows, and encodes
 * the remembered spots as JSON. A rectangle let go by the user goes through badgeSpot() or
 * pillSpot(), which try edges or rows in order of preference, walk the offsets from candidates()
 * and accept what fits() allows. The spot they return is measured from the accepted rectangle, not
 * from where the drag ended, so a later placement starts from a position that once fitted. When
 * nothing fits, a default place is returned without a spot.
 */
#include "overlays/inline_layout.h"

#include "common/json_record.h"

#include <algorithm>
#include <cmath>

namespace {

// Encoding and decoding share this record, so a key or member changed here changes both
// directions; spots stored under an old key would no longer match.
constexpr auto badgeSpotJson =
    json::record<BadgeSpot>(json::objectFirst, json::field("edge", &BadgeSpot::edge), json::field("inside", &BadgeSpot::inside),
                            json::field("along", &BadgeSpot::along));
constexpr auto pillSpotJson =
    json::record<PillSpot>(json::objectFirst, json::field("below", &PillSpot::below), json::field("offset", &PillSpot::offset));

using Edge = BadgeSpot::Edge;

// `value` kept within [lo, hi], or `lo` when that range is empty.
double keepWithin(double value, double lo, double hi)
{
    // std::clamp is undefined when the upper bound lies below the lower one, which happens here
    // when a badge or pill is larger than its space.
    return hi > lo ? std::min(std::max(value, lo), hi) : lo;
}

bool alongX(Edge edge)
{
    return edge == Edge::top || edge == Edge::bottom;
}

bool meets(const QRectF& a, const QRectF& b)
{
    const QRectF common = a.intersected(b);
    // Rectangles that merely touch share no area and do not count as meeting.
    return common.width() > 0 && common.height() > 0;
}

}  // namespace

void to_json(Json& json, const BadgeSpot& spot)
{
    badgeSpotJson.encode(json, spot);
}

void from_json(const Json& json, BadgeSpot& spot)
{
    badgeSpotJson.decode(json, spot);
}

void to_json(Json& json, const PillSpot& spot)
{
    pillSpotJson.encode(json, spot);
}

void from_json(const Json& json, PillSpot& spot)
{
    pillSpotJson.decode(json, spot);
}

namespace inline_layout {

std::vector<double> candidates(double preferred, double lo, double hi)
{
    // Enough steps to reach both ends from any preferred value inside the range. With 5 in [0,
    // 10], n is 3 and the list is 5, 9, 1, 10, 0, 10, 0. The preferred value goes in unclamped, so
    // callers bring it into range first.
    const int n = std::max(1, int(std::ceil((hi - lo) / step)));
    std::vector<double> list{preferred};
    list.reserve(std::size_t(2 * n + 1));
    for (int k = 1; k <= n; ++k) {
        list.push_back(hi <= lo ? lo : std::min(std::max(preferred + step * k, lo), hi));
        list.push_back(hi <= lo ? lo : std::min(std::max(preferred - step * k, lo), hi));
    }
    return list;
}

double alongFraction(Edge edge, const QRectF& rect, const QRectF& editor)
{
    // An editor without extent along this edge gives the middle, which avoids a division by zero.
    // For an editor from x 100 and 400 wide, a centre at x 200 gives 0.25.
    double fraction = 0.5;
    if (alongX(edge)) {
        if (editor.width() > 0)
            fraction = (rect.center().x() - editor.left()) / editor.width();
    } else if (editor.height() > 0) {
        fraction = (rect.center().y() - editor.top()) / editor.height();
    }
    return std::clamp(fraction, 0.0, 1.0);
}

std::array<Edge, 4> edgesByDistance(const QRectF& rect, const QRectF& editor)
{
    const QPointF m = rect.center();
    // The centre is projected onto the editor's span, so the distances below are to the edge
    // itself and not to the endless line through it. A badge far off to the right is thus not
    // taken as near the top edge.
    const double cx = editor.width() > 0 ? std::clamp(m.x(), editor.left(), editor.right()) : editor.left();
    const double cy = editor.height() > 0 ? std::clamp(m.y(), editor.top(), editor.bottom()) : editor.top();
    std::array<std::pair<double, Edge>, 4> byDistance{{
        {std::hypot(m.x() - cx, m.y() - editor.top()), Edge::top},
        {std::hypot(m.x() - editor.right(), m.y() - cy), Edge::trailing},
        {std::hypot(m.x() - cx, m.y() - editor.bottom()), Edge::bottom},
        {std::hypot(m.x() - editor.left(), m.y() - cy), Edge::leading},
    }};
    std::stable_sort(byDistance.begin(), byDistance.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    return {byDistance[0].second, byDistance[1].second, byDistance[2].second, byDistance[3].second};
}

NearestEdge nearestEdge(const QRectF& rect, const QRectF& editor)
{
    const QPointF m = rect.center();
    const bool inside = m.x() >= editor.left() && m.x() <= editor.right() && m.y() >= editor.top() && m.y() <= editor.bottom();
    return {edgesByDistance(rect, editor)[0], inside};
}

std::vector<double> depths(Edge edge, bool inside, QSizeF size)
{
    // A top edge and a badge 28 high leave a largest gap of 64 - 28 = 36, tried as 8, 12, … 32,
    // 36. Outside the leading edge the grip strip stands between badge and editor side of the
    // reach, so 12 more is taken off. Inside the editor the usual gap is the one choice.
    const double thickness = alongX(edge) ? size.height() : size.width();
    double maxDepth = farReach - thickness;
    if (edge == Edge::leading && !inside)
        maxDepth -= gripStrip;
    if (inside || maxDepth <= nearDepth)
        return {nearDepth};
    std::vector<double> list;
    for (double depth = nearDepth; depth < maxDepth; depth += step)
        list.push_back(depth);
    list.push_back(maxDepth);
    return list;
}

bool fits(const QRectF& rect, const QRectF& screen, const std::vector<QRectF>& clips)
{
    // The strip is counted even while no grip shows, so a place stays valid when the grip appears
    // on hover or drag.
    const QRectF withGrip = QRectF(rect.left() - gripStrip, rect.top(), rect.width() + gripStrip, rect.height())
                                .adjusted(-fitMargin, -fitMargin, fitMargin, fitMargin);
    return screen.contains(withGrip)
        && std::none_of(clips.begin(), clips.end(), [&](const QRectF& clip) { return meets(clip, withGrip); });
}

std::optional<QRectF> placeOnEdge(Edge edge, bool inside, double along, QSizeF size, const QRectF& editor, const QRectF& screen,
                                  const std::vector<QRectF>& clips)
{
    const double w = size.width();
    const double h = size.height();
    const double length = alongX(edge) ? editor.width() : editor.height();
    const double extent = alongX(edge) ? w : h;
    double room = length - extent;
    double preferred = 0;
    if (room <= 0) {
        room = 0;
    } else {
        // The comparison also turns a negative or NaN fraction, as a stored spot might hold, into
        // 0. With a length of 400, a badge 60 wide and a fraction of 0.25, the offset is 100 - 30
        // = 70.
        const double fraction = along > 0 ? std::min(along, 1.0) : 0;
        preferred = std::clamp(fraction * length - extent / 2, 0.0, room);
    }
    std::optional<QRectF> best;
    double bestScore = 0;
    for (const double depth : depths(edge, inside, size)) {
        double cross = 0;
        switch (edge) {
        case Edge::top: cross = inside ? editor.top() + depth : editor.top() - depth - h; break;
        case Edge::bottom: cross = inside ? editor.bottom() - depth - h : editor.bottom() + depth; break;
        case Edge::leading: cross = inside ? editor.left() + depth : editor.left() - depth - w; break;
        case Edge::trailing: cross = inside ? editor.right() - depth - w : editor.right() + depth; break;
        }
        for (const double offset : candidates(preferred, 0, room)) {
            const QRectF candidate =
                alongX(edge) ? QRectF(editor.left() + offset, cross, w, h) : QRectF(cross, editor.top() + offset, w, h);
            if (!fits(candidate, screen, clips))
                continue;
            // Sliding along the edge and moving away from it are weighed together: a slide of 12
            // at the usual gap scores 12, no slide at a gap of 16 scores 8 and wins. On a tie the
            // smaller gap stays, since it was tried first.
            const double score = std::hypot(offset - preferred, depth - nearDepth);
            if (!best || score < bestScore) {
                best = candidate;
                bestScore = score;
            }
            break;
        }
    }
    return best;
}

QPointF besideEditor(QSizeF size, const QRectF& editor, const QRectF& screen)
{
    const double w = size.width();
    // The badge is centred on the editor's first 36 points, or on its whole height when that is
    // less: a badge 28 high starts 4 below the top.
    const double y = keepWithin(editor.top() + std::min(36.0, editor.height()) * 0.5 - size.height() * 0.5, screen.top(),
                                screen.bottom() - size.height());
    if (screen.right() >= editor.right() + nearDepth + w)
        return {editor.right() + nearDepth, y};
    if (screen.left() <= editor.left() - nearDepth - w)
        return {editor.left() - nearDepth - w, y};
    return {editor.right() - nearDepth - w, y};
}

QRectF defaultBadge(QSizeF size, const QRectF& editor, const QRectF& screen, const std::vector<QRectF>& clips)
{
    const double w = size.width();
    const double y0 = besideEditor(size, editor, screen).y();
    const QPointF positions[] = {{editor.right() + nearDepth, y0},
                                 {editor.right() - nearDepth - w, y0},
                                 {editor.left() - nearDepth - w, y0},
                                 {editor.right() - w, editor.top() - nearDepth - size.height()}};
    for (const QPointF& position : positions)
        if (const QRectF rect(position, size); fits(rect, screen, clips))
            return rect;
    // This last resort is not tested against the clips, so the badge has a place even when it must
    // cover one of them.
    return {besideEditor(size, editor, screen), size};
}

namespace {

std::optional<QRectF> pillOnRow(bool below, double offset, QSizeF size, const QRectF& firstLine, const QRectF& lastLine,
                                const QRectF& screen, const std::vector<QRectF>& clips)
{
    const QRectF area = pillArea(size, firstLine, lastLine, screen);
    const double y = below ? lastLine.bottom() + step : firstLine.top() - step - size.height();
    // The range starts after the grip strip, so a pill pushed to the left still has room for its
    // dots. The offset counts from the first line's left on both rows.
    const double lo = area.left() + gripStrip;
    const double hi = area.right() - size.width();
    const double preferred = keepWithin(firstLine.left() + offset, lo, hi);
    for (const double x : candidates(preferred, lo, hi))
        if (const QRectF rect(QPointF(x, y), size); fits(rect, screen, clips))
            return rect;
    return std::nullopt;
}

}  // namespace

Placed<BadgeSpot> badgeSpot(const QRectF& rect, const std::vector<QRectF>& clips, const QRectF& editor, const QRectF& screen)
{
    const bool inside = nearestEdge(rect, editor).inside;
    for (const Edge edge : edgesByDistance(rect, editor)) {
        const double along = alongFraction(edge, rect, editor);
        // Both sides of the nearest edge are tried before the next edge, so the badge stays near
        // where it was let go rather than keep its side at any price.
        for (const bool tryInside : {inside, !inside})
            if (const auto placed = placeOnEdge(edge, tryInside, along, rect.size(), editor, screen, clips))
                return {*placed, BadgeSpot{edge, tryInside, alongFraction(edge, *placed, editor)}};
    }
    return {defaultBadge(rect.size(), editor, screen, clips), std::nullopt};
}

QRectF pillDefault(QSizeF size, const QRectF& firstLine, const QRectF& lastLine, const QRectF& screen)
{
    const double w = size.width();
    const double h = size.height();
    const double x = keepWithin(firstLine.left(), screen.left(), screen.right() - w);
    // With the first line's top at 100 and a pill 28 high, the pill starts at 68 if the screen
    // begins no lower than that.
    const double y = screen.top() <= firstLine.top() - step - h ? firstLine.top() - step - h : lastLine.bottom() + step;
    return {x, keepWithin(y, screen.top(), screen.bottom() - h), w, h};
}

QRectF pillArea(QSizeF size, const QRectF& firstLine, const QRectF& lastLine, const QRectF& screen)
{
    const QRectF around = firstLine.united(lastLine).united(pillDefault(size, firstLine, lastLine, screen));
    const QRectF area = around.adjusted(-dragReach, -dragReach, dragReach, dragReach).intersected(screen);
    // A selection off the screen leaves an empty intersection; the first line stands in, so
    // callers still get an area to clamp to.
    return area.isEmpty() ? firstLine : area;
}

Placed<PillSpot> pillSpot(const QRectF& rect, const std::vector<QRectF>& clips, const QRectF& firstLine, const QRectF& lastLine,
                          const QRectF& screen)
{
    const QRectF lines = firstLine.united(lastLine);
    const double middle = rect.center().y();
    // A pill let go exactly halfway between top and bottom counts as above, because the comparison
    // is strict.
    const bool below = std::abs(middle - lines.bottom()) < std::abs(middle - lines.top());
    const double offset = rect.left() - firstLine.left();
    for (const bool option : {below, !below})
        if (const auto placed = pillOnRow(option, offset, rect.size(), firstLine, lastLine, screen, clips))
            return {*placed, PillSpot{option, placed->left() - firstLine.left()}};
    return {pillDefault(rect.size(), firstLine, lastLine, screen), std::nullopt};
}

std::optional<QRectF> placePill(const PillSpot& spot, QSizeF size, const QRectF& firstLine, const QRectF& lastLine,
                                const QRectF& screen, const std::vector<QRectF>& clips)
{
    // Unlike pillSpot(), this does not try the other row; the caller decides what to do when the
    // remembered one is blocked.
    return pillOnRow(spot.below, spot.offset, size, firstLine, lastLine, screen, clips);
}

QRectF clamp(const QRectF& rect, const QRectF& area)
{
    return {keepWithin(rect.left(), area.left() + gripStrip, area.right() - rect.width()),
            keepWithin(rect.top(), area.top(), area.bottom() - rect.height()), rect.width(), rect.height()};
}

}  // namespace inline_layout
