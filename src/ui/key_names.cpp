/*
 * Names keys for hints and tooltips, and decides which key presses work a focused control or close
 * a window. Single keys are translated here, while combinations take their text from HotkeyCenter.
 * The QML methods pass on to the free functions, turning an empty key into none.
 */
#include "ui/key_names.h"

#include "platform/hotkey_center.h"

#include <QCoreApplication>

namespace key_names {
// Looked up on each use, so a name follows the current translation.
QString returnKey()
{
    return QCoreApplication::translate("KeyNames", "Return");
}
QString deleteKey()
{
    return QCoreApplication::translate("KeyNames", "Delete");
}
QString escape()
{
    return QCoreApplication::translate("KeyNames", "Esc");
}
QString space()
{
    return QCoreApplication::translate("KeyNames", "Space");
}
// Combinations by the desktop's modifier names, as its shortcut settings write them.
QString commandReturn()
{
    return HotkeyCenter::displayText(Qt::CTRL | Qt::Key_Return);
}
QString shiftCommandReturn()
{
    return HotkeyCenter::displayText(Qt::CTRL | Qt::SHIFT | Qt::Key_Return);
}
QString optionCommandReturn()
{
    return HotkeyCenter::displayText(Qt::CTRL | Qt::ALT | Qt::Key_Return);
}
}  // namespace key_names

namespace {
// Shift and the keypad flag leave a key the control's (Shift+Space still presses a button).
bool plain(Qt::KeyboardModifiers modifiers)
{
    return !(modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
}
}  // namespace

bool pressesButton(int key, Qt::KeyboardModifiers modifiers)
{
    // Qt reports the keypad's Enter as Key_Enter with the keypad flag, which plain() lets through.
    return plain(modifiers) && (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter);
}

bool togglesSwitch(int key, Qt::KeyboardModifiers modifiers)
{
    return pressesButton(key, modifiers);
}

bool opensMenu(int key, Qt::KeyboardModifiers modifiers)
{
    // Alt is not barred for the arrows: Alt+Down opens the menu, while Alt+Space does not.
    return pressesButton(key, modifiers)
           || ((key == Qt::Key_Down || key == Qt::Key_Up) && !(modifiers & (Qt::ControlModifier | Qt::MetaModifier)));
}

bool closesWindow(int key, Qt::KeyboardModifiers modifiers)
{
    if (key == Qt::Key_Escape)
        return !(modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier | Qt::ShiftModifier));
    // Sequences compare exactly, so a keypad flag left in would keep the press from matching a
    // binding without it.
    const QKeyCombination pressed(modifiers & ~Qt::KeypadModifier, Qt::Key(key));
    return QKeySequence::keyBindings(QKeySequence::Close).contains(QKeySequence(pressed));
}

QString keyHelp(const QString& title, const std::optional<QString>& key)
{
    if (!key)
        return {};
    // Both arguments go into one arg() call, so a "%2" within the title is not taken for the key's
    // place.
    return QCoreApplication::translate("KeyHelp", "%1 \u00B7 %2").arg(title, *key);
}

QString closeButtonHelp(const std::optional<QString>& key)
{
    const QString close = QCoreApplication::translate("CloseButton", "Close");
    // Unlike keyHelp, this keeps its text without a key, so the close button has a tooltip either
    // way.
    return key ? keyHelp(close, key) : close;
}

QString QmlKeyNames::keyHelp(const QString& title, const QString& key) const
{
    // The leading :: picks the free function; the bare name would find this class's own method.
    return ::keyHelp(title, key.isEmpty() ? std::nullopt : std::optional<QString>(key));
}

QString QmlKeyNames::closeButtonHelp(const QString& key) const
{
    return ::closeButtonHelp(key.isEmpty() ? std::nullopt : std::optional<QString>(key));
}

QString shortcutText(const QKeySequence& keys)
{
    // Qt's own native text calls Super "Meta"; the desktop's names are used throughout.
    QStringList combinations;
    // A sequence can hold several combinations pressed one after another, each named by itself. An
    // empty sequence gives an empty text.
    for (int index = 0; index < keys.count(); ++index)
        combinations.append(HotkeyCenter::displayText(keys[index]));
    return combinations.join(QStringLiteral(", "));
}
