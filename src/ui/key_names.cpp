#include "ui/key_names.h"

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
QString commandReturn()
{
    return QCoreApplication::translate("KeyNames", "\u2318 Return");
}
QString shiftCommandReturn()
{
    return QCoreApplication::translate("KeyNames", "\u21E7\u2318 Return");
}
QString optionCommandReturn()
{
    return QCoreApplication::translate("KeyNames", "\u2325\u2318 Return");
}
}  // namespace key_names

QString keyHelp(const QString& title, const std::optional<QString>& key)
{
    if (!key)
        return {};
    return QCoreApplication::translate("KeyHelp", "%1 \u00B7 %2").arg(title, *key);
}

QString closeButtonHelp(const std::optional<QString>& key)
{
    const QString close = QCoreApplication::translate("CloseButton", "Close");
    return key ? keyHelp(close, key) : close;
}

QString QmlKeyNames::keyHelp(const QString& title, const QString& key) const
{
    return ::keyHelp(title, key.isEmpty() ? std::nullopt : std::optional<QString>(key));
}

QString QmlKeyNames::closeButtonHelp(const QString& key) const
{
    return ::closeButtonHelp(key.isEmpty() ? std::nullopt : std::optional<QString>(key));
}

QString shortcutText(const QKeySequence& keys)
{
    return keys.toString(QKeySequence::NativeText);
}
