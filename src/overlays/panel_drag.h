#pragma once
// The owner's side of dragging an overlay panel (`OverlayPanel::setDrag`).

#include <QRectF>

// What the owner of a draggable panel is asked over one drag.
class PanelDrag {
public:
    virtual ~PanelDrag() = default;
    // Asked once the pointer has moved 4 points; false leaves the events with the content (and
    // asks again on the next move).
    virtual bool dragBegins() = 0;
    // The proposed frame for every move; the panel takes the frame returned.
    virtual QRectF dragHeld(const QRectF& proposed) = 0;
    // The panel's frame when the button is released.
    virtual void dragEnded(const QRectF& frame) = 0;
};
