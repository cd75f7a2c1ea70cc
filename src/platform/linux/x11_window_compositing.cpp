/*
 * Answers whether a compositing manager runs and cuts a window's bounding shape to a region, over
 * Qt's own X connection. Without that connection both methods return false and do nothing.
 */
#include "platform/linux/x11_window_compositing.h"

#include <QGuiApplication>
#include <QRegion>
#include <QWindow>

#include <X11/Xlib.h>
#include <X11/extensions/Xfixes.h>
#include <X11/extensions/shapeconst.h>

#include <limits>
#include <string>
#include <vector>

namespace {

Display* x11Display()
{
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->display() : nullptr;
}

}  // namespace

bool X11WindowCompositing::isActive() const
{
    Display* display = x11Display();
    if (!display)
        return false;
    // For screen 0 the name is _NET_WM_CM_S0.
    const std::string name = "_NET_WM_CM_S" + std::to_string(DefaultScreen(display));
    const Atom selection = XInternAtom(display, name.c_str(), False);
    return selection != None && XGetSelectionOwner(display, selection) != None;
}

bool X11WindowCompositing::cutToPixels(QWindow& window, const QRegion& pixels) const
{
    Display* display = x11Display();
    int eventBase = 0;
    int errorBase = 0;
    if (!display || !XFixesQueryExtension(display, &eventBase, &errorBase))
        return false;
    // X rectangles hold 16-bit numbers. A rectangle at x 0 with width 32768 has right() 32767 and
    // passes; its width still fits an unsigned short. One pixel more is refused, before the
    // window's shape is touched.
    constexpr int largest = std::numeric_limits<short>::max();
    std::vector<XRectangle> rectangles;
    for (const QRect& rect : pixels) {
        if (rect.right() > largest || rect.bottom() > largest || rect.x() < 0 || rect.y() < 0)
            return false;
        rectangles.push_back({short(rect.x()), short(rect.y()), static_cast<unsigned short>(rect.width()),
                              static_cast<unsigned short>(rect.height())});
    }
    const XserverRegion region = XFixesCreateRegion(display, rectangles.data(), int(rectangles.size()));
    XFixesSetWindowShapeRegion(display, Window(window.winId()), ShapeBounding, 0, 0, region);
    XFixesDestroyRegion(display, region);
    XFlush(display);
    // The requests are sent, not confirmed: an error from the server would come later.
    return true;
}
