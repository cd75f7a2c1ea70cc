#pragma once
// Global shortcuts on an X11 desktop: passive key grabs on the root window, one for every
// combination of the lock modifiers (Caps Lock, Num Lock, Scroll Lock) so that a shortcut works
// whatever lock is on. A grab that another client holds already fails with BadAccess: the name
// is then not registered. A shortcut's letter is the key that types it in any layout group of the
// keymap, or its US place when no group has it; a keymap change (a layout switch) grabs every
// shortcut again. Runs its own connection to the X server, read on the main thread.

#include "platform/hotkey_center.h"

class X11HotkeyCenter final : public HotkeyCenter {
    Q_OBJECT
public:
    explicit X11HotkeyCenter(Defaults& defaults, QObject* parent = nullptr);
    ~X11HotkeyCenter() override;

    bool isConnected() const;
    bool isOnKeyboard(QKeyCombination shortcut) const override;

protected:
    bool grab(QKeyCombination shortcut) override;
    void ungrab(QKeyCombination shortcut) override;

private:
    void readEvents();
    void scheduleRead();

    struct Private;
    std::unique_ptr<Private> d;
};
