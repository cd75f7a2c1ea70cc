#pragma once
// Switches the keyboard layout of the test desktop (setxkbmap, and the active group through XKB),
// and puts back the layout and group it found when destroyed, so that later tests on the same
// X server see the keyboard as it was.

#include <QString>

class KeyboardLayoutSwitch {
public:
    KeyboardLayoutSwitch();
    ~KeyboardLayoutSwitch();
    KeyboardLayoutSwitch(const KeyboardLayoutSwitch&) = delete;
    KeyboardLayoutSwitch& operator=(const KeyboardLayoutSwitch&) = delete;

    // Comma-separated layouts and variants ("fr,ru", ","), with the group to make active. False
    // when setxkbmap failed.
    bool set(const QString& layouts, const QString& variants, int activeGroup);
    // The group that is active now.
    static int activeGroup();

private:
    QString m_rules, m_model, m_layouts, m_variants, m_options;
    int m_group = 0;
};
