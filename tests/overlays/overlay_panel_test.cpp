/*
 * Checks how a press on a panel becomes either a click for its content or a drag of the panel, and
 * which pixels a rounded rectangle covers. PanelPressTracker is fed a press, moves and a release;
 * its answers say whether the content gets the event and where the panel goes. DragRecorder stands
 * in for the panel's owner: it accepts or refuses a drag, adjusts the proposed frames and notes
 * the final one. The pixel test compares the region with geometry computed independently.
 */
#include "overlays/overlay_panel.h"

#include <QRegion>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

struct DragRecorder final : PanelDrag {
    bool dragBegins() override
    {
        ++asked;
        return accept;
    }
    QRectF dragHeld(const QRectF& proposed) override
    {
        proposals.push_back(proposed);
        // Kept right of x = 100, as an owner's clamp would.
        return QRectF(std::max(proposed.x(), 100.0), proposed.y(), proposed.width(), proposed.height());
    }
    void dragEnded(const QRectF& frame) override { endedAt = frame; }

    bool accept = true;
    int asked = 0;
    std::vector<QRectF> proposals;
    std::optional<QRectF> endedAt;
};

// Its left edge lies exactly on the recorder's limit of x = 100, so a net move to the left of the
// press is held back.
const QRectF frame(100, 100, 40, 24);

}  // namespace

TEST(PanelPressTracker, ASmallMoveStaysAClickOnTheContent)
{
    DragRecorder recorder;
    PanelPressTracker tracker(recorder);
    EXPECT_TRUE(tracker.pressed({110, 110}, frame, false).deliver);
    // Just under the four points that begin a drag, so the owner is not even asked.
    const auto small = tracker.moved({110 + 3.99, 110}, [] { return frame; });
    EXPECT_TRUE(small.deliver);
    EXPECT_FALSE(small.moveTo);
    EXPECT_EQ(recorder.asked, 0);
    EXPECT_TRUE(tracker.released(frame).deliver);
    EXPECT_FALSE(recorder.endedAt);
}

TEST(PanelPressTracker, FourPointsBeginTheDragWithOneSyntheticReleaseAndNoDrift)
{
    DragRecorder recorder;
    PanelPressTracker tracker(recorder);
    tracker.pressed({110, 110}, frame, false);
    // The pointer has moved by (0, 4) since the press, so the frame goes from (100, 100) to (100,
    // 104). The content saw the press, hence the synthetic release to end it there.
    const auto begun = tracker.moved({110, 114}, [] { return frame; });
    EXPECT_EQ(recorder.asked, 1);
    EXPECT_TRUE(begun.syntheticRelease);
    EXPECT_FALSE(begun.deliver);
    EXPECT_EQ(begun.moveTo, QRectF(100, 104, 40, 24));
    // Clamped at x = 100 while the pointer goes left; the next proposal is still the whole
    // displacement from the starting frame, not the clamped frame plus a step.
    EXPECT_EQ(tracker.moved({90, 114}, [] { return QRectF(100, 104, 40, 24); }).moveTo, QRectF(100, 104, 40, 24));
    // The displacement from the press is (15, 10), which gives (115, 110). Adding the last step of
    // 35 to the clamped x = 100 would give 135 instead.
    const auto further = tracker.moved({125, 120}, [] { return QRectF(100, 104, 40, 24); });
    EXPECT_FALSE(further.syntheticRelease);
    EXPECT_FALSE(further.deliver);
    EXPECT_EQ(recorder.proposals.back(), QRectF(115, 110, 40, 24));
    EXPECT_EQ(recorder.asked, 1);
    EXPECT_FALSE(tracker.released(QRectF(115, 110, 40, 24)).deliver);
    EXPECT_EQ(recorder.endedAt, QRectF(115, 110, 40, 24));
    EXPECT_FALSE(tracker.isMoving());
}

TEST(PanelPressTracker, ARefusedDragLeavesEventsWithTheContentAndAsksAgain)
{
    DragRecorder recorder;
    recorder.accept = false;
    PanelPressTracker tracker(recorder);
    tracker.pressed({110, 110}, frame, false);
    EXPECT_TRUE(tracker.moved({120, 110}, [] { return frame; }).deliver);
    EXPECT_TRUE(tracker.moved({130, 110}, [] { return frame; }).deliver);
    // A refusal is not remembered: each of the two moves past the threshold asked anew, so a later
    // move can still begin the drag.
    EXPECT_EQ(recorder.asked, 2);
    recorder.accept = true;
    EXPECT_TRUE(tracker.moved({140, 110}, [] { return frame; }).syntheticRelease);
}

TEST(PanelPressTracker, AControlClickNeverDrags)
{
    DragRecorder recorder;
    PanelPressTracker tracker(recorder);
    tracker.pressed({110, 110}, frame, true);
    EXPECT_TRUE(tracker.moved({200, 200}, [] { return frame; }).deliver);
    EXPECT_EQ(recorder.asked, 0);
    EXPECT_TRUE(tracker.released(frame).deliver);
    EXPECT_FALSE(recorder.endedAt);
}

TEST(RoundedRectPixels, HoldsOnlyPixelsWhollyInsideTheCurve)
{
    struct Case {
        QRectF rect;
        qreal radius;
        qreal ratio;
    };
    // The third case has a radius of half its height and the fourth is a full circle, so the
    // straight parts shrink to nothing in one or both directions.
    for (const Case& c : {Case{{0, 0, 60, 40}, 10, 1}, Case{{0, 0, 60, 40}, 10, 2}, Case{{2, 3, 31, 17}, 8.5, 1.5},
                          Case{{0, 0, 20, 20}, 10, 2}}) {
        const QRegion pixels = roundedRectPixels(c.rect, c.radius, c.ratio);
        const QRectF box(c.rect.topLeft() * c.ratio, c.rect.size() * c.ratio);
        const qreal r = c.radius * c.ratio;
        // Each pixel's four corners lie inside the rounded rectangle.
        auto inside = [&](QPointF p) {
            // Clamping finds the nearest point of the inner rectangle that the corner arcs are
            // centred on. With a 60 × 40 box and r = 10, (0, 0) clamps to (10, 10), about 14.1
            // away and so outside; (0, 20) clamps to (10, 20), exactly 10 away and so inside.
            const qreal cx = std::clamp(p.x(), box.left() + r, box.right() - r);
            const qreal cy = std::clamp(p.y(), box.top() + r, box.bottom() - r);
            return std::hypot(p.x() - cx, p.y() - cy) <= r + 1e-9;
        };
        for (const QRect& rect : pixels)
            for (int y = rect.top(); y <= rect.bottom(); ++y)
                for (int x = rect.left(); x <= rect.right(); ++x)
                    for (const QPointF corner : {QPointF(x, y), QPointF(x + 1, y), QPointF(x, y + 1), QPointF(x + 1, y + 1)})
                        ASSERT_TRUE(inside(corner)) << "pixel " << x << "," << y << " at ratio " << c.ratio;
        // The straight middle is whole: the region is the shape, not a fraction of it.
        const QRect middle = box.adjusted(r, 0, -r, 0).toAlignedRect().intersected(box.toRect());
        // A pixel is trimmed from each side because edges may fall within a pixel: at ratio 1.5
        // the third box starts at y = 4.5.
        EXPECT_TRUE(pixels.contains(middle.adjusted(1, 1, -1, -1))) << "at ratio " << c.ratio;
        const qreal area = box.width() * box.height() - (4 - M_PI) * r * r;
        qint64 counted = 0;
        for (const QRect& rect : pixels)
            counted += qint64(rect.width()) * rect.height();
        // Only a lower bound is needed, as the corner check already rules out excess pixels. For
        // the first case the area is about 2314 and the allowance for partly covered edge pixels
        // 280, so more than 2034 must be counted.
        EXPECT_GT(counted, area - 2 * (box.width() + box.height()) - 8 * r) << "at ratio " << c.ratio;
    }
}
