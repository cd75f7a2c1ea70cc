#pragma once
// The owner of the first-run Setup window, as the app shell calls it.

#include <QRectF>

#include <optional>

enum class SetupStep { hello, demos, signIn, accessibility, done, help };

class SetupWindowController {
public:
    virtual ~SetupWindowController() = default;

    virtual void show(SetupStep step) = 0;
    // Once per launch: shows Setup at the step the user still needs, if any.
    virtual void showIfNeeded() = 0;
    // True (after counting it) when the Setup window's check demo takes the shortcut press.
    virtual bool consumeShortcutPress() = 0;

    // What the accessibility guide beside the window asks. The window shows the Accessibility or
    // Help step while access is off:
    virtual bool isWaitingForAccessibility() = 0;
    // The window's frame on screen while it shows; none otherwise.
    virtual std::optional<QRectF> visibleFrame() const = 0;
    // Brings a showing window to the front with the keyboard; nothing when it is closed.
    virtual void bringForward() = 0;
};
