/*
 * Geometry for floating panels, worked out from the arguments apart from desktopPanelScreens,
 * which reads the live screens. The other functions take that list, find the first screen that
 * holds a rectangle and fall back to the first entry. placedPanelOrigin picks the screen and
 * leaves the position to panelOrigin, while refittedPanelFrame clamps by itself.
 */
#include "ui/panel_placement.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>

QPointF panelOrigin(const QRectF& anchor, QSizeF size, const QRectF& visible)
{
    qreal x = visible.left();
    const qreal right = visible.right() - size.width();
    if (right > visible.left())
        x = std::min(std::max(anchor.left(), visible.left()), right);

    // Below the anchor unless the panel's bottom edge would pass the visible frame's; a bottom
    // edge exactly on it stays below.
    qreal y0 = anchor.bottom() + panelAnchorGap;
    // With a visible bottom of 1000, an anchor from 900 to 920 and a panel 100 high, 920 + 8 + 100
    // = 1028 is too low, so the top becomes 900 - 8 - 100 = 792.
    if (y0 + size.height() > visible.bottom())
        y0 = anchor.top() - panelAnchorGap - size.height();
    qreal y = visible.bottom() - size.height();
    if (visible.bottom() - size.height() > visible.top())
        y = std::max(std::min(y0, visible.bottom() - size.height()), visible.top());
    return {x, y};
}

QList<PanelScreen> desktopPanelScreens()
{
    QList<PanelScreen> screens;
    for (const QScreen* screen : QGuiApplication::screens())
        screens.append({screen->geometry(), screen->availableGeometry(), screen->devicePixelRatio()});
    return screens;
}

QRectF panelPointsFromAccessibility(const QRectF& rect, const QList<PanelScreen>& screens)
{
    if (screens.isEmpty())
        return rect;
    const auto nativeFrame = [](const PanelScreen& screen) {
        // Only the size is scaled; the origin stays in Qt's coordinates. A frame 1920 wide at x
        // 1920 with scale 2 spans 1920 to 5760 here.
        return QRectF(screen.frame.topLeft(), screen.frame.size() * screen.scale);
    };
    const auto holder = std::find_if(screens.begin(), screens.end(), [&](const PanelScreen& screen) {
        const QRectF native = nativeFrame(screen);
        // QRectF::intersects is false for a rectangle without width or height, so a caret is
        // looked up by its corner.
        return rect.isEmpty() ? native.contains(rect.topLeft()) : native.intersects(rect);
    });
    const PanelScreen& screen = holder == screens.end() ? screens.first() : *holder;
    const QPointF origin = screen.frame.topLeft();
    // Scales the distance from the screen's origin, not the coordinate itself: at origin 1920 and
    // scale 2, x 2120 becomes 1920 + 200 / 2 = 2020.
    return {origin + (rect.topLeft() - origin) / screen.scale, rect.size() / screen.scale};
}

QRectF accessibilityFromPanelPoints(const QRectF& rect, const QList<PanelScreen>& screens)
{
    if (screens.isEmpty())
        return rect;
    const auto holder = std::find_if(screens.begin(), screens.end(), [&](const PanelScreen& screen) {
        return rect.isEmpty() ? screen.frame.contains(rect.topLeft()) : screen.frame.intersects(rect);
    });
    const PanelScreen& screen = holder == screens.end() ? screens.first() : *holder;
    const QPointF origin = screen.frame.topLeft();
    return {origin + (rect.topLeft() - origin) * screen.scale, rect.size() * screen.scale};
}

std::optional<QPointF> placedPanelOrigin(QSizeF size, const std::optional<QRectF>& anchor, const QList<PanelScreen>& screens)
{
    if (screens.isEmpty())
        return std::nullopt;
    const PanelScreen& main = screens.first();
    if (!anchor || anchor->width() <= 0 || anchor->height() <= 0)
        return main.visible.center() - QPointF(size.width() / 2, size.height() / 2);
    const auto holder = std::find_if(screens.begin(), screens.end(),
                                     [&](const PanelScreen& screen) { return screen.frame.intersects(*anchor); });
    return panelOrigin(*anchor, size, (holder == screens.end() ? main : *holder).visible);
}

QSizeF clampedPopupSize(QSizeF fitting)
{
    return {std::clamp<qreal>(fitting.width(), 360, 640), std::clamp<qreal>(fitting.height(), 60, 520)};
}

std::optional<QRectF> refittedPanelFrame(const QRectF& frame, QSizeF size, const QList<PanelScreen>& screens)
{
    if (size == frame.size())
        return std::nullopt;
    qreal x = frame.left();
    qreal y = frame.top();  // the top edge stays where it is
    if (!screens.isEmpty()) {
        const auto holder = std::find_if(screens.begin(), screens.end(),
                                         [&](const PanelScreen& screen) { return screen.frame.intersects(frame); });
        const QRectF& vf = (holder == screens.end() ? screens.first() : *holder).visible;
        // The outer max lets the left edge win for a panel that is too wide. For y the outer min
        // lets the bottom win: height 1200 in a frame from 0 to 1000 gives -200.
        x = std::max(vf.left(), std::min(x, vf.right() - size.width()));
        // A panel taller than the visible frame ends at its bottom edge.
        y = std::min(vf.bottom() - size.height(), std::max(y, vf.top()));
    }
    return QRectF(QPointF(x, y), size);
}
