#pragma once
// Global shortcuts without a desktop: grabs are recorded, combinations in takenElsewhere are
// refused as if another program held them, and release() plays the user letting go of a shortcut.

#include "platform/hotkey_center.h"

class SimulatedHotkeyCenter final : public HotkeyCenter {
    Q_OBJECT
public:
    using HotkeyCenter::HotkeyCenter;
    ~SimulatedHotkeyCenter() override { releaseAll(); }

    // The user presses and releases the combination; it reaches us only while we hold it.
    void release(QKeyCombination shortcut)
    {
        if (grabbed.contains(shortcut))
            deliverKeyUp(shortcut);
    }
    bool isReservedBySystem(QKeyCombination shortcut) const override { return reserved.contains(shortcut); }
    // The keyboard's layout switched: its keys may have moved.
    void changeKeymap() { grabAgain(); }

    QList<QKeyCombination> takenElsewhere;
    QList<QKeyCombination> reserved;
    QList<QKeyCombination> grabbed;

protected:
    bool grab(QKeyCombination shortcut) override
    {
        if (takenElsewhere.contains(shortcut))
            return false;
        grabbed.append(shortcut);
        return true;
    }
    void ungrab(QKeyCombination shortcut) override { grabbed.removeAll(shortcut); }
};
