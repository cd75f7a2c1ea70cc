#pragma once
// Global keyboard shortcuts, by name. Each name has a stored key combination (its default until
// the user records another, or none when the user cleared it) kept in the user defaults under the
// name itself (its key in platform/settings_keys.h). A name is grabbed from the whole desktop while
// it is taken and both the name and the whole center are enabled; `keyUp` tells, on the main
// thread, when the shortcut's key is released.
//
// The Command key of the shortcuts' conventional glyphs is the Super key: Qt::MetaModifier.

#include "platform/settings_keys.h"

#include <QKeyCombination>
#include <QObject>

#include <map>

namespace ShortcutName {
inline const QString& readSelection = SettingKeys::readSelectionShortcut.name;
inline const QString& translateSelection = SettingKeys::translateSelectionShortcut.name;
inline const QString& pronounceSelection = SettingKeys::pronounceSelectionShortcut.name;
}  // namespace ShortcutName

class HotkeyCenter : public QObject {
    Q_OBJECT
public:
    explicit HotkeyCenter(Defaults& defaults, QObject* parent = nullptr);
    ~HotkeyCenter() override;

    // The three names, in the order they are always listed.
    static QStringList allShortcutNames();
    // Control-Shift-Super with D, T and P (the keys' defaults); none for other names.
    static std::optional<QKeyCombination> defaultShortcut(const QString& name);

    // The display text: the modifiers by the desktop's names Ctrl, Alt, Shift, Super in that
    // order, then the key, joined by "+" ("Ctrl+Shift+Super+D").
    static QString displayText(QKeyCombination shortcut);
    // The modifiers alone by those names, in that order, as the interface's language writes them
    // (German "Strg", "Umschalt").
    static QStringList modifierNames(Qt::KeyboardModifiers modifiers);
    // The character of the key as a menu shows it ("d"); empty for keys without one.
    static QString keyCharacter(QKeyCombination shortcut);

    std::optional<QKeyCombination> shortcut(const QString& name) const;
    // Stores a combination for the name, or none to leave the name without a shortcut.
    void setShortcut(const QString& name, std::optional<QKeyCombination> shortcut);
    void resetToDefault(const QString& name);

    // Takes the name's shortcut for this process: from now on its releases tell `keyUp`.
    void take(const QString& name);
    void letGo(const QString& name);

    // All shortcuts at once (switched off while a shortcut is being recorded).
    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled);
    bool isEnabled(const QString& name) const { return !m_disabledNames.contains(name); }
    void setEnabled(const QString& name, bool enabled);

    // Whether the name's shortcut is taken for this process right now: false while switched off,
    // not taken, without a shortcut, or when the desktop refused the combination (another
    // program holds it).
    bool isRegistered(const QString& name) const;
    // Whether the desktop itself uses the combination, so it never reaches any program.
    virtual bool isReservedBySystem(QKeyCombination shortcut) const;
    // Whether the keyboard as it is now (its layout) has the combination's key and modifiers.
    virtual bool isOnKeyboard(QKeyCombination shortcut) const;

Q_SIGNALS:
    // The key of a taken name's shortcut was released (once for each name that shares it).
    void keyUp(const QString& name);
    // The registration of some name changed (taken, released or refused).
    void registrationChanged();
    // The keyboard's keys or modifiers moved (a layout switch), and every combination in use was
    // taken again.
    void keyboardChanged();

protected:
    // Takes the combination for this process from the whole desktop. False when refused.
    virtual bool grab(QKeyCombination shortcut) = 0;
    virtual void ungrab(QKeyCombination shortcut) = 0;
    // The backend reports a grabbed combination's key release.
    void deliverKeyUp(QKeyCombination shortcut);
    // A subclass's destructor calls it while its grabs can still be released.
    void releaseAll();
    // Takes every combination in use again, after the keyboard's keys or modifiers moved (a
    // layout switch), and reports the registrations afresh.
    void grabAgain();

private:
    struct Grab {
        bool taken = false;
        int users = 0;
    };
    struct State {
        bool taken = false;
        std::optional<QKeyCombination> grabbed;  // the combination this name holds a use of
    };
    void sync(const QString& name);
    void syncAll();
    void dropUse(const QString& name);

    Defaults& m_defaults;
    bool m_enabled = true;
    QStringList m_disabledNames;
    std::map<QString, State> m_states;
    std::map<int, Grab> m_grabs;  // by QKeyCombination::toCombined()
};
