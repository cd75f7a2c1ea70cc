#pragma once
// The names of keys that hints and tooltips mention, and the tooltip of an action with a key.

#include <QKeySequence>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace key_names {
QString returnKey();
QString deleteKey();
QString escape();
QString space();
QString commandReturn();
QString shiftCommandReturn();
QString optionCommandReturn();
}  // namespace key_names

// A key sequence as the desktop writes it ("Ctrl+B", "Ctrl+Shift+7", "Super+D"): modifiers by
// the names Ctrl, Alt, Shift, Super; combinations of a sequence joined by ", ".
QString shortcutText(const QKeySequence& keys);

// The keys that work a focused control of the kit, as the desktop's toolkits have them: Space,
// Return and Enter press a button or link and flip a switch; those and the up and down arrows
// open a menu field. A key held with Ctrl, Alt or Super belongs to the window's shortcuts.
bool pressesButton(int key, Qt::KeyboardModifiers modifiers);
bool togglesSwitch(int key, Qt::KeyboardModifiers modifiers);
bool opensMenu(int key, Qt::KeyboardModifiers modifiers);
// Escape, or the desktop's Close (Ctrl+W): what closes a window that a focused control left alone.
bool closesWindow(int key, Qt::KeyboardModifiers modifiers);

// "Accept · Return"; empty (no tooltip) without a key.
QString keyHelp(const QString& title, const std::optional<QString>& key);
// The close button's tooltip: "Close", or "Close · esc" with a key.
QString closeButtonHelp(const std::optional<QString>& key);

class QmlKeyNames final : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(KeyNames)
    QML_SINGLETON
    Q_PROPERTY(QString returnKey READ returnKey CONSTANT)
    Q_PROPERTY(QString deleteKey READ deleteKey CONSTANT)
    Q_PROPERTY(QString escape READ escape CONSTANT)
    Q_PROPERTY(QString space READ space CONSTANT)
    Q_PROPERTY(QString commandReturn READ commandReturn CONSTANT)
    Q_PROPERTY(QString shiftCommandReturn READ shiftCommandReturn CONSTANT)
    Q_PROPERTY(QString optionCommandReturn READ optionCommandReturn CONSTANT)
public:
    using QObject::QObject;
    QString returnKey() const { return key_names::returnKey(); }
    QString deleteKey() const { return key_names::deleteKey(); }
    QString escape() const { return key_names::escape(); }
    QString space() const { return key_names::space(); }
    QString commandReturn() const { return key_names::commandReturn(); }
    QString shiftCommandReturn() const { return key_names::shiftCommandReturn(); }
    QString optionCommandReturn() const { return key_names::optionCommandReturn(); }

    // An empty key means none.
    Q_INVOKABLE QString keyHelp(const QString& title, const QString& key) const;
    Q_INVOKABLE QString closeButtonHelp(const QString& key) const;
    // The key of a key event with its modifiers (a `KeyEvent`'s `key` and `modifiers`).
    Q_INVOKABLE bool pressesButton(int key, int modifiers) const
    {
        return ::pressesButton(key, Qt::KeyboardModifiers(modifiers));
    }
    Q_INVOKABLE bool togglesSwitch(int key, int modifiers) const
    {
        return ::togglesSwitch(key, Qt::KeyboardModifiers(modifiers));
    }
    Q_INVOKABLE bool opensMenu(int key, int modifiers) const { return ::opensMenu(key, Qt::KeyboardModifiers(modifiers)); }
    Q_INVOKABLE bool closesWindow(int key, int modifiers) const
    {
        return ::closesWindow(key, Qt::KeyboardModifiers(modifiers));
    }
};
