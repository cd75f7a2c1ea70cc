#pragma once
// The compositing port: whether a compositing manager runs, so that windows with transparent
// parts show what lies below them instead of black; and, where none runs, cutting a window to a
// shape finer than its points.

class QRegion;
class QWindow;

class WindowCompositing {
public:
    virtual ~WindowCompositing() = default;
    virtual bool isActive() const = 0;
    // Cuts the window to a shape in device pixels (a scaled window's mask is cut along whole
    // points); false where the platform cannot, and the window is left as it was.
    virtual bool cutToPixels(QWindow& window, const QRegion& pixels) const
    {
        (void)window;
        (void)pixels;
        return false;
    }
};
