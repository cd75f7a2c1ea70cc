#pragma once
// The user at the test desktop's keyboard: key events sent through XTest on a connection of its
// own, so the app's key poster never takes them for its own. The X headers stay out of this
// header (their macros clash with Qt's and GoogleTest's names).

#include <initializer_list>

struct _XDisplay;

class DesktopKeyboard {
public:
    DesktopKeyboard();
    ~DesktopKeyboard();
    DesktopKeyboard(const DesktopKeyboard&) = delete;
    DesktopKeyboard& operator=(const DesktopKeyboard&) = delete;

    bool isConnected() const { return m_display != nullptr; }
    // Presses or releases one key (a server key code), then waits `waitMs` milliseconds.
    void post(unsigned keyCode, bool pressed, int waitMs = 30);
    // The key pressed and released with the modifiers held around it.
    void type(unsigned keyCode, std::initializer_list<unsigned> modifiers = {});
    _XDisplay* display() const { return m_display; }

private:
    _XDisplay* m_display;
};
