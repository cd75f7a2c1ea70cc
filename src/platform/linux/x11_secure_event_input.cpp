/*
 * Tells whether another client has grabbed the keyboard by trying to grab it and looking at the
 * refusal. isEnabled() first reads the current focus, which is cheap and disturbs nothing, and
 * probes only when that differs from the focus of the last probe. The answer and its focus are
 * kept together in Private.
 */
#include "platform/linux/x11_secure_event_input.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <optional>

namespace {

// Where the keyboard goes: the input focus and the window manager's active window.
struct Focus {
    Window input = None;
    Window active = None;
    friend bool operator==(const Focus&, const Focus&) = default;
};

Window activeWindow(Display* display, Atom property)
{
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    Window window = None;
    // Xlib hands out format 32 items as unsigned long, eight bytes each on 64-bit systems, hence
    // the cast. A missing property or one of another type leaves None.
    if (XGetWindowProperty(display, DefaultRootWindow(display), property, 0, 1, False, XA_WINDOW, &type, &format, &count,
                           &after, &data)
            == Success
        && type == XA_WINDOW && format == 32 && count == 1 && data != nullptr)
        window = Window(*reinterpret_cast<const unsigned long*>(data));
    if (data != nullptr)
        XFree(data);
    return window;
}

}  // namespace

struct X11SecureEventInput::Private {
    Display* display = nullptr;
    Atom activeProperty = None;
    std::optional<Focus> probedAt;
    bool grabbed = false;

    Focus focusNow() const
    {
        Focus focus;
        int revert = 0;
        XGetInputFocus(display, &focus.input, &revert);
        focus.active = activeWindow(display, activeProperty);
        return focus;
    }

    bool othersHoldTheKeyboard() const
    {
        // A synchronous keyboard grab queues the keys pressed while it lasts, and releasing it
        // hands them on to their window; an asynchronous one would swallow them.
        const int status =
            XGrabKeyboard(display, DefaultRootWindow(display), False, GrabModeAsync, GrabModeSync, CurrentTime);
        // The ungrab only sits in Xlib's buffer until flushed; without the flush the keyboard
        // would stay frozen.
        if (status == GrabSuccess) {
            XUngrabKeyboard(display, CurrentTime);
            XFlush(display);
        }
        // Other refusals, such as GrabFrozen, do not count as a held keyboard.
        return status == AlreadyGrabbed;
    }
};

X11SecureEventInput::X11SecureEventInput() : d(std::make_unique<Private>())
{
    d->display = XOpenDisplay(nullptr);
    if (d->display)
        d->activeProperty = XInternAtom(d->display, "_NET_ACTIVE_WINDOW", False);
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
    const Focus now = d->focusNow();
    // probedAt starts empty, which equals no Focus, so the first call probes. A change of either
    // window is enough for a new probe.
    if (d->probedAt != now) {
        d->grabbed = d->othersHoldTheKeyboard();
        d->probedAt = now;
    }
    return d->grabbed;
}
