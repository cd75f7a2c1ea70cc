/*
 * Sends pointer events over a connection opened for each call, and does nothing when there is no
 * display.
 */
#include "support/platform/desktop_pointer.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

void clickAt(QPoint at, unsigned button)
{
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr)
        return;
    // Screen -1 means the one the pointer is on.
    XTestFakeMotionEvent(display, -1, at.x(), at.y(), 0);
    XTestFakeButtonEvent(display, button, 1, 0);
    XTestFakeButtonEvent(display, button, 0, 0);
    // Closing also sends the buffered events.
    XCloseDisplay(display);
}

void moveTo(QPoint at)
{
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr)
        return;
    XTestFakeMotionEvent(display, -1, at.x(), at.y(), 0);
    XCloseDisplay(display);
}
