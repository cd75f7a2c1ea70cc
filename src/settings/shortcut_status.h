#pragma once
// What the app shows of its three global shortcuts: their titles, keycap labels, spoken forms and
// registration problems, and `HotkeyRegistrationStatus`, the shared table of problems that the
// Shortcuts panel, the tray and the status item read.

#include "settings/hotkey_status.h"

#include <QKeyCombination>
#include <QString>
#include <QStringList>

#include <optional>

class HotkeyCenter;

namespace shortcuts {

// "Check Selection", "Translate Selection" or "Pronounce Selection"; any other name checks.
QString shortcutTitle(const QString& name);
// The keycaps of a combination: its modifiers in the order Ctrl, Alt, Shift, Super, named as the
// interface's language names them, then the key ("?" for a combination without one).
QStringList shortcutKeycaps(QKeyCombination shortcut);
// The combination in words, for screen readers: "Control-Shift-Super-D".
QString spokenShortcut(QKeyCombination shortcut);
// The check shortcut's default in words, or "its default" when it has none.
QString spokenCheckDefault(std::optional<QKeyCombination> checkDefault);
// Why a name's combination does not work; none when it has no combination or holds it.
// `displayText` is the combination as shown; `reserved`: the desktop itself uses it; `onKeyboard`:
// the current keyboard layout has its key.
std::optional<QString> registrationProblem(const std::optional<QString>& displayText, bool reserved, bool registered,
                                           bool onKeyboard, const QString& title);

}  // namespace shortcuts

// The registration problems over the app's hotkey center.
class HotkeyRegistrationStatus final : public HotkeyStatus {
    Q_OBJECT
public:
    explicit HotkeyRegistrationStatus(HotkeyCenter& center, QObject* parent = nullptr);

    QMap<QString, QString> problems() const override { return m_problems; }
    // Reads every name's combination and registration afresh. Each name's update notifies. Also
    // runs after every layout switch, unless the shortcuts are switched off (while recording).
    void refresh() override;

private:
    HotkeyCenter& m_center;
    QMap<QString, QString> m_problems;
};
