// Secure input against the X server of the test desktop: asking, however often, never takes the
// focus from the window in front, and a prompt of another program that takes the focus and grabs
// the keyboard is seen until it lets go.
#include "platform/linux/x11_secure_event_input.h"

#include <QElapsedTimer>
#include <QThread>

#include <gtest/gtest.h>

#include <X11/Xlib.h>

namespace {

// A client of its own with one window, as another app is.
struct OtherApp {
    OtherApp()
    {
        display = XOpenDisplay(nullptr);
        if (display == nullptr)
            return;
        window = XCreateSimpleWindow(display, DefaultRootWindow(display), 40, 40, 200, 120, 0, 0, 0xFFFFFF);
        XSelectInput(display, window, FocusChangeMask | StructureNotifyMask);
        XMapRaised(display, window);
        XSync(display, False);
    }
    ~OtherApp()
    {
        if (display != nullptr)
            XCloseDisplay(display);
    }
    // Waits until the window shows, then gives it the keyboard.
    bool takeFocus()
    {
        XWindowAttributes attributes{};
        QElapsedTimer waited;
        waited.start();
        while (XGetWindowAttributes(display, window, &attributes) != 0 && attributes.map_state != IsViewable) {
            if (waited.elapsed() > 10000)
                return false;
            QThread::msleep(20);
        }
        XSetInputFocus(display, window, RevertToPointerRoot, CurrentTime);
        XSync(display, False);
        return true;
    }
    // The focus events its window got since the last call.
    int focusEvents()
    {
        QThread::msleep(100);  // what another client's requests made reaches this one
        XSync(display, False);
        int count = 0;
        XEvent event;
        while (XCheckWindowEvent(display, window, FocusChangeMask, &event))
            ++count;
        return count;
    }

    Display* display = nullptr;
    Window window = 0;
};

}  // namespace

TEST(X11SecureEventInput, AskingLeavesTheFocusAloneAndAnotherProgramsGrabIsSeen)
{
    OtherApp editor;
    if (editor.display == nullptr)
        GTEST_SKIP() << "needs the desktop of scripts/with-desktop.sh";
    ASSERT_TRUE(editor.takeFocus());
    X11SecureEventInput secure;
    EXPECT_FALSE(secure.isEnabled());
    editor.focusEvents();
    // The overlays ask on every refresh, four times a second.
    for (int i = 0; i < 20; ++i)
        EXPECT_FALSE(secure.isEnabled());
    EXPECT_EQ(editor.focusEvents(), 0) << "the editor lost and took the focus while nothing changed";

    // A prompt takes the focus and holds the keyboard.
    OtherApp prompt;
    ASSERT_TRUE(prompt.takeFocus());
    ASSERT_EQ(XGrabKeyboard(prompt.display, prompt.window, False, GrabModeAsync, GrabModeAsync, CurrentTime), GrabSuccess);
    XSync(prompt.display, False);
    EXPECT_TRUE(secure.isEnabled());
    EXPECT_TRUE(secure.isEnabled());
    // It lets go and the editor has the keyboard again.
    XUngrabKeyboard(prompt.display, CurrentTime);
    XUnmapWindow(prompt.display, prompt.window);
    XSync(prompt.display, False);
    ASSERT_TRUE(editor.takeFocus());
    EXPECT_FALSE(secure.isEnabled());
}
