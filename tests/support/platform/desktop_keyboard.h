#pragma once
// The user at the test desktop's keyboard: key events sent through XTest on a connection of its
// own, so the app's key poster never takes them for its own.

#include <QTest>

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

#include <initializer_list>

class DesktopKeyboard {
public:
    DesktopKeyboard() : m_display(XOpenDisplay(nullptr)) {}
    ~DesktopKeyboard()
    {
        if (m_display)
            XCloseDisplay(m_display);
    }
    DesktopKeyboard(const DesktopKeyboard&) = delete;
    DesktopKeyboard& operator=(const DesktopKeyboard&) = delete;

    bool isConnected() const { return m_display != nullptr; }
    // Presses or releases one key (a server key code), then waits 30 ms.
    void post(unsigned keyCode, bool pressed)
    {
        XTestFakeKeyEvent(m_display, keyCode, pressed ? True : False, CurrentTime);
        XFlush(m_display);
        QTest::qWait(30);
    }
    // The key pressed and released with the modifiers held around it.
    void type(unsigned keyCode, std::initializer_list<unsigned> modifiers = {})
    {
        for (const unsigned modifier : modifiers)
            post(modifier, true);
        post(keyCode, true);
        post(keyCode, false);
        for (const unsigned modifier : modifiers)
            post(modifier, false);
    }
    Display* display() const { return m_display; }

private:
    Display* m_display;
};
