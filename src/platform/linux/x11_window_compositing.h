#pragma once
// Compositing on X11: a compositing manager owns the selection _NET_WM_CM_S<screen>; a window is
// cut to pixels through its bounding shape (XFixes).

#include "platform/window_compositing.h"

class X11WindowCompositing final : public WindowCompositing {
public:
    // Asks the X server each time: a compositing manager can start or stop while the app runs.
    bool isActive() const override;
    bool cutToPixels(QWindow& window, const QRegion& pixels) const override;
};
