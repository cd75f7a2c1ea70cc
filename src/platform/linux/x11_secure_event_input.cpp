#include "platform/linux/x11_secure_event_input.h"

#include <X11/Xlib.h>

struct X11SecureEventInput::Private {
    Display* display = nullptr;
};

X11SecureEventInput::X11SecureEventInput() : d(std::make_unique<Private>())
{
    d->display = XOpenDisplay(nullptr);
}

X11SecureEventInput::~X11SecureEventInput()
{
    if (d->display)
        XCloseDisplay(d->display);
}

bool X11SecureEventInput::isEnabled()
{
    if (!d->display)
        return false;
    // A synchronous keyboard grab queues the keys pressed while it lasts, and releasing it hands
    // them on to their window; an asynchronous one would swallow them.
    const int status = XGrabKeyboard(d->display, DefaultRootWindow(d->display), False, GrabModeAsync, GrabModeSync, CurrentTime);
    if (status == GrabSuccess) {
        XUngrabKeyboard(d->display, CurrentTime);
        XFlush(d->display);
    }
    return status == AlreadyGrabbed;
}
