/*
 * Converts between what a badge or pill shows and the frame of the panel around it, and picks
 * where each stands. A stored spot goes to inline_layout first, and its default is the fallback.
 * Nothing is kept between calls, so callers pass fresh surroundings each time.
 */
#include "overlays/overlay_placement.h"

namespace overlay_placement {

QRectF panelFrame(const QRectF& visual, GripSpace space)
{
    const double grip = space.room ? inline_layout::gripStrip : 0;
    const double lift = space.lift ? liftMargin : 0;
    // With both spaces, a 12-point strip and a 6-point margin, a 40x20 visual at (100, 100) gets a
    // 64x32 frame at (82, 94). visualRect undoes this only when given the same GripSpace.
    return visual.adjusted(-grip, 0, 0, 0).adjusted(-lift, -lift, lift, lift);
}

QRectF visualRect(const QRectF& frame, GripSpace space)
{
    const double grip = space.room ? inline_layout::gripStrip : 0;
    const double lift = space.lift ? liftMargin : 0;
    return frame.adjusted(grip, 0, 0, 0).adjusted(lift, lift, -lift, -lift);
}

QRectF badgeRect(const BadgeAround& around, QSizeF size, const std::optional<BadgeSpot>& spot)
{
    if (spot)
        for (const bool inside : {spot->inside, !spot->inside})
            if (const auto placed =
                    inline_layout::placeOnEdge(spot->edge, inside, spot->along, size, around.editor, around.screen, around.clips))
                return *placed;
    return inline_layout::defaultBadge(size, around.editor, around.screen, around.clips);
}

QRectF pillRect(const PillAround& around, QSizeF size, const std::optional<PillSpot>& spot)
{
    if (spot)
        if (const auto placed =
                inline_layout::placePill(*spot, size, around.firstLine, around.lastLine, around.screen, around.clips))
            return *placed;
    return inline_layout::pillDefault(size, around.firstLine, around.lastLine, around.screen);
}

QRectF badgeDragBounds(const BadgeAround& around)
{
    const double reach = inline_layout::dragReach;
    const QRectF area = around.editor.adjusted(-reach, -reach, reach, reach).intersected(around.screen);
    // A field wholly off the screen leaves no overlap; its own rectangle then serves as the
    // bounds.
    return area.isEmpty() ? around.editor : area;
}

QRectF pillDragBounds(const PillAround& around, QSizeF size)
{
    return inline_layout::pillArea(size, around.firstLine, around.lastLine, around.screen);
}

}  // namespace overlay_placement
