#pragma once
// Where floating panels go: beside the thing they belong to (a selection, underlined words), on
// the screen that holds it, fitted to their content with the top edge held. Everything here is
// in Qt's screen coordinates (device-independent pixels, origin at the top left of the primary
// screen, y growing downwards) and pure, so the rules are tested with tables of screens.

#include <QList>
#include <QPointF>
#include <QRectF>
#include <QSizeF>

#include <optional>

// A screen as panels see it: its frame, the part the desktop's panels leave free, and how many
// physical pixels make one of Qt's (accessibility rectangles count physical pixels).
struct PanelScreen {
    QRectF frame;
    QRectF visible;
    qreal scale = 1;
    friend bool operator==(const PanelScreen&, const PanelScreen&) = default;
};

// The gap between a panel and the rectangle it is placed beside.
inline constexpr qreal panelAnchorGap = 8;

// The panel's top-left corner beside `anchor`: its left edge at the anchor's, 8 points under
// the anchor, above it when the panel would reach below `visible`, then kept inside `visible`
// (a panel wider or taller than it starts at its left edge or ends at its bottom edge).
QPointF panelOrigin(const QRectF& anchor, QSizeF size, const QRectF& visible);

// The desktop's screens, the primary one first (it stands for the main screen).
QList<PanelScreen> desktopPanelScreens();

// A rectangle in accessibility coordinates (physical pixels) in Qt's, through the scale of the
// screen that holds it (the first screen when none does). Each screen keeps its origin.
QRectF panelPointsFromAccessibility(const QRectF& rect, const QList<PanelScreen>& screens);
// The other way: a rectangle in Qt's coordinates in accessibility ones.
QRectF accessibilityFromPanelPoints(const QRectF& rect, const QList<PanelScreen>& screens);

// Where a panel of `size` goes for an anchor (Qt's coordinates): beside it on the first screen
// whose frame meets it, else the main screen; centred on the main screen's visible frame without
// an anchor or with an empty one (a caret). None without screens: the panel stays where it is.
std::optional<QPointF> placedPanelOrigin(QSizeF size, const std::optional<QRectF>& anchor, const QList<PanelScreen>& screens);

// The review popup's size for its content's fitting size: 360 to 640 wide, 60 to 520 high.
QSizeF clampedPopupSize(QSizeF fitting);

// A panel's new frame for a new size with its top edge held and kept inside the visible frame
// of the screen that holds it (the main screen when none does; unclamped without screens).
// None when the size has not changed: the frame is left alone.
std::optional<QRectF> refittedPanelFrame(const QRectF& frame, QSizeF size, const QList<PanelScreen>& screens);
