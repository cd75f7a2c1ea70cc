#pragma once
// The window of every overlay drawn over another app: the underline layer, the badge, the
// rewrite pill and the drag area. It floats above ordinary windows on every desktop, never takes
// the keyboard or activates this app (the other app keeps its focused field and caret), lets
// every click through when it is not interactive, and can turn a press-and-drag on its content
// into a move of the whole panel while the content still receives ordinary clicks.

#include "overlays/panel_drag.h"

#include <QPointF>
#include <QQuickWindow>
#include <QRectF>

#include <functional>
#include <optional>

// Follows one left-button press on a draggable panel and decides, per event, whether the content
// sees it and where the panel goes. The move is always the frame at the drag's start plus the
// whole displacement since the press, so the panel follows the pointer without drift.
class PanelPressTracker {
public:
    static constexpr double dragDistance = 4;

    struct Outcome {
        bool deliver = true;  // hand the event to the content
        bool syntheticRelease = false;  // first end the content's press outside it
        std::optional<QRectF> moveTo;
    };

    explicit PanelPressTracker(PanelDrag& drag) : m_drag(drag) {}

    Outcome pressed(QPointF pointer, const QRectF& frame, bool control);
    // The frame is read once the drag begins, after `begins` may have resized the panel.
    Outcome moved(QPointF pointer, const std::function<QRectF()>& frame);
    Outcome released(const QRectF& frame);
    bool isMoving() const { return m_press && m_press->moving; }

private:
    struct Press {
        QPointF at;
        QRectF frame;
        bool moving = false;
    };
    PanelDrag& m_drag;
    std::optional<Press> m_press;
};

class WindowCompositing;

// The device pixels wholly inside a rounded rectangle (window coordinates) at the ratio of device
// pixels to points. A pixel the curve only crosses is drawn part see-through, which shows dark
// where no compositor blends it: a window cut to these shows none.
QRegion roundedRectPixels(const QRectF& rect, qreal radius, qreal ratio);

class OverlayPanel : public QQuickWindow {
    Q_OBJECT
public:
    // An interactive panel takes clicks; any other lets every click through to the windows below.
    explicit OverlayPanel(bool interactive);

    bool isInteractive() const { return m_interactive; }
    // Set to make the panel draggable, by a drag that outlives the panel; none passes every event
    // on unchanged.
    void setDrag(PanelDrag* drag);
    // Takes or lets through the mouse (a leaving pill stops taking it).
    void setIgnoresMouse(bool ignores);
    void setFrame(const QRectF& frame);
    QRectF frame() const { return geometry(); }
    // Cuts the window to a rounded rectangle (window coordinates), where no compositor blends
    // its corners: to the device pixels wholly inside it (through the platform where the window
    // is scaled).
    void cutToRoundedRect(const QRectF& rect, qreal radius, const WindowCompositing* platform);
    // Cuts the window to a shape in device pixels: through the platform where the window is
    // scaled, else (or where it cannot) along the whole points that hold any of them.
    void cutToPixels(const QRegion& pixels, const WindowCompositing* platform);
    // Brings the panel to the front without activating this app, below the visible panels of a
    // higher layer (a card stays over the badge and the marks that the overlays raise as they move)
    // and the menus they opened.
    void orderFront();
    void setLayer(int layer) { m_layer = layer; }

protected:
    bool event(QEvent* event) override;

private:
    bool m_interactive;
    int m_layer = 0;
    std::optional<PanelPressTracker> m_tracker;
};

// Makes the view `type` of the Parlavent module in the shared QML engine, inside `window`'s content
// and owned by it; none, logged, when it does not load.
QQuickItem* loadOverlayView(QQuickWindow& window, const QString& type, const QVariantMap& properties);
