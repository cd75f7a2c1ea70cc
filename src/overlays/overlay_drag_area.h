#pragma once
// The area a dragged badge or pill may be put in, drawn while the drag lasts: a dashed, faintly
// tinted rounded rectangle in a click-through panel of its own, just below the dragged panel.
// Any draggable overlay can use one: `show` when its drag begins (with the area and the dragged
// panel), `dismiss` when it is let go. Main thread only.

#include <QPointer>
#include <QRectF>

#include <chrono>
#include <memory>

class OverlayPanel;
class QQuickItem;
class QWindow;

class OverlayDragArea {
public:
    static constexpr std::chrono::milliseconds fade{100};

    OverlayDragArea();
    ~OverlayDragArea();
    OverlayDragArea(const OverlayDragArea&) = delete;
    OverlayDragArea& operator=(const OverlayDragArea&) = delete;

    // Fades the area in at `area` (screen points), stacked just below `dragged`.
    void show(const QRectF& area, QWindow* dragged);
    // Fades it out; nothing when it is not shown.
    void dismiss();
    bool isShown() const { return m_shown; }
    OverlayPanel& panel() { return *m_panel; }

private:
    std::unique_ptr<OverlayPanel> m_panel;
    QPointer<QQuickItem> m_view;
    bool m_shown = false;
};
