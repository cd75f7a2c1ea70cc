#pragma once
// The desktop's switch for assistive technologies, which stands in for this process's
// Accessibility permission: other apps expose their text only while it is on.

#include <QObject>

class AccessibilitySwitch : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // True when the desktop's accessibility support is on and its bus can be reached, so other
    // apps' text can be read. Never prompts.
    virtual bool isTrusted() = 0;
    // Asks the desktop to turn its accessibility support on, where the desktop lets a program do
    // so. True when the request was accepted; isTrusted() tells whether it took effect.
    virtual bool requestAccess() = 0;
    // Opens the desktop's accessibility settings, where the user turns the switch on by hand.
    // False when they could not be opened.
    virtual bool openSettings() = 0;
};
