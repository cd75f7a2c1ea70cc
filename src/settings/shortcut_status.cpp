/*
 * Turns key combinations into labels, spoken words and problem messages, and keeps a table of the
 * current problems by shortcut name. The functions in the namespace hold no state; refresh()
 * collects the facts from the hotkey center, lets registrationProblem() choose the message, and
 * stores or removes the entry. The table starts empty, so it says nothing until the first
 * refresh().
 */
#include "settings/shortcut_status.h"

#include "platform/hotkey_center.h"

#include <QCoreApplication>

namespace shortcuts {
namespace {

// Gives tr() the context "shortcuts", which must match the one in the modifier table below, or the
// marked words would not find their translations.
struct ShortcutStatusTexts {
    Q_DECLARE_TR_FUNCTIONS(shortcuts)
};

// The word is stored untranslated, as the table is a compile-time constant; spokenModifiers()
// translates it at each call, in the language then in use.
struct Modifier {
    Qt::KeyboardModifier flag;
    const char* spoken;
};

// The order of every spoken form, as of the keycap rows.
constexpr Modifier modifiers[] = {{Qt::ControlModifier, QT_TRANSLATE_NOOP("shortcuts", "Control")},
                                  {Qt::AltModifier, QT_TRANSLATE_NOOP("shortcuts", "Alt")},
                                  {Qt::ShiftModifier, QT_TRANSLATE_NOOP("shortcuts", "Shift")},
                                  {Qt::MetaModifier, QT_TRANSLATE_NOOP("shortcuts", "Super")}};

QStringList spokenModifiers(QKeyCombination shortcut)
{
    QStringList words;
    for (const Modifier& modifier : modifiers)
        if (shortcut.keyboardModifiers() & modifier.flag)
            words << ShortcutStatusTexts::tr(modifier.spoken);
    return words;
}

}  // namespace

// The check shortcut is the fallback, so its name is not tested.
QString shortcutTitle(const QString& name)
{
    if (name == ShortcutName::translateSelection)
        return ShortcutStatusTexts::tr("Translate Selection");
    if (name == ShortcutName::pronounceSelection)
        return ShortcutStatusTexts::tr("Pronounce Selection");
    return ShortcutStatusTexts::tr("Check Selection");
}

QStringList shortcutKeycaps(QKeyCombination shortcut)
{
    QStringList keycaps = HotkeyCenter::modifierNames(shortcut.keyboardModifiers());
    // Qt has two ways to say "no key", the unknown key and zero, and both end as "?".
    const bool hasKey = shortcut.key() != Qt::Key_unknown && shortcut.key() != Qt::Key(0);
    // The modifiers are stripped first, or the key's text would repeat those already in the list.
    const QString key = hasKey ? HotkeyCenter::displayText(QKeyCombination(Qt::NoModifier, shortcut.key())) : QString();
    // A last entry is added in every case, so the list is never empty; spokenShortcut() relies on
    // that when it takes the last one.
    keycaps << (key.isEmpty() ? QStringLiteral("?") : key);
    return keycaps;
}

QString spokenShortcut(QKeyCombination shortcut)
{
    // Takes modifiers as words but the key as on its keycap. In English, Ctrl+Shift+D gives
    // "Control", "Shift" and "D", joined as "Control-Shift-D"; without a key the end is "?".
    return (spokenModifiers(shortcut) << shortcutKeycaps(shortcut).constLast()).join(QLatin1Char('-'));
}

QString spokenCheckDefault(std::optional<QKeyCombination> checkDefault)
{
    if (!checkDefault)
        return ShortcutStatusTexts::tr("its default");
    QStringList parts = spokenModifiers(*checkDefault);
    const QString key = HotkeyCenter::keyCharacter(*checkDefault).toUpper();
    // Unlike spokenShortcut(), a key without a character is left out rather than spoken as "?", so
    // only the modifiers remain.
    if (!key.isEmpty())
        parts << key;
    return parts.join(QLatin1Char('-'));
}

std::optional<QString> registrationProblem(const std::optional<QString>& displayText, bool reserved, bool registered,
                                           bool onKeyboard, const QString& title)
{
    if (!displayText)
        return std::nullopt;
    // Tested before registration, because a combination can be registered and still be taken by
    // the desktop: with both flags true the user gets this message, not silence.
    if (reserved)
        return ShortcutStatusTexts::tr("Your desktop already uses %1, so it never reaches Parlavent. Change it in your desktop\u2019s keyboard "
                  "settings, or record another.")
            .arg(*displayText);
    if (registered)
        return std::nullopt;
    // Tested only once registration is known to have failed, to tell a missing key from a
    // combination claimed elsewhere, which is the case left over below.
    if (!onKeyboard)
        return ShortcutStatusTexts::tr("%1 isn\u2019t on the current keyboard layout, so Parlavent can\u2019t use it. Switch the layout back, "
                  "record another, or use %2 in the tray menu.")
            .arg(*displayText, title);
    return ShortcutStatusTexts::tr("Your desktop didn\u2019t give %1 to Parlavent \u2014 another app may have claimed it. Record another, or use "
              "%2 in the tray menu.")
        .arg(*displayText, title);
}

}  // namespace shortcuts

HotkeyRegistrationStatus::HotkeyRegistrationStatus(HotkeyCenter& center, QObject* parent) : HotkeyStatus(parent), m_center(center)
{
    // A layout switch can take a shortcut's key away (or give it back) with no window open.
    connect(&center, &HotkeyCenter::keyboardChanged, this, [this] {
        if (m_center.isEnabled())
            refresh();
    });
}

void HotkeyRegistrationStatus::refresh()
{
    for (const QString& name : HotkeyCenter::allShortcutNames()) {
        const auto shortcut = m_center.shortcut(name);
        const auto problem =
            shortcuts::registrationProblem(shortcut ? std::optional(HotkeyCenter::displayText(*shortcut)) : std::nullopt,
                                           shortcut && m_center.isReservedBySystem(*shortcut), m_center.isRegistered(name),
                                           !shortcut || m_center.isOnKeyboard(*shortcut), shortcuts::shortcutTitle(name));
        if (problem)
            m_problems.insert(name, *problem);
        else
            m_problems.remove(name);
        // Sent once per name, whether or not its entry changed. A listener that reads the table on
        // an early signal still sees the previous entries of the names that follow.
        Q_EMIT problemsChanged();
    }
}
