#pragma once
// The owner of the first-run Setup window, as the app shell calls it.

enum class SetupStep { hello, demos, signIn, accessibility, done, help };

class SetupWindowController {
public:
    virtual ~SetupWindowController() = default;

    virtual void show(SetupStep step) = 0;
    // Once per launch: shows Setup at the step the user still needs, if any.
    virtual void showIfNeeded() = 0;
    // True (after counting it) when the Setup window's check demo takes the shortcut press.
    virtual bool consumeShortcutPress() = 0;
};
