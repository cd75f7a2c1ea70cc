/*
 * Sends key presses and releases to the X server, running the event loop after each so the app
 * under test can react.
 */
#include "support/platform/desktop_keyboard.h"

#include <QTest>

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

DesktopKeyboard::DesktopKeyboard() : m_display(XOpenDisplay(nullptr)) {}

DesktopKeyboard::~DesktopKeyboard()
{
    if (m_display)
        XCloseDisplay(m_display);
}

void DesktopKeyboard::post(unsigned keyCode, bool pressed, int waitMs)
{
    XTestFakeKeyEvent(m_display, keyCode, pressed ? True : False, CurrentTime);
    // Xlib buffers requests; without the flush the key could stay here during the wait.
    XFlush(m_display);
    QTest::qWait(waitMs);
}

void DesktopKeyboard::type(unsigned keyCode, std::initializer_list<unsigned> modifiers)
{
    for (const unsigned modifier : modifiers)
        post(modifier, true);
    post(keyCode, true);
    post(keyCode, false);
    for (const unsigned modifier : modifiers)
        post(modifier, false);
}
