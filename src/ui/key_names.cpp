#include "ui/key_names.h"

#include <QCoreApplication>

namespace key_names {
// Made on first use, for the current locale's translation.
QString returnKey()
{
    static const QString name = QCoreApplication::translate("KeyNames", "Return");
    return name;
}
QString deleteKey()
{
    static const QString name = QCoreApplication::translate("KeyNames", "Delete");
    return name;
}
QString escape()
{
    static const QString name = QCoreApplication::translate("KeyNames", "Esc");
    return name;
}
QString space()
{
    static const QString name = QCoreApplication::translate("KeyNames", "Space");
    return name;
}
QString commandReturn()
{
    static const QString name = QCoreApplication::translate("KeyNames", "\u2318 Return");
    return name;
}
QString shiftCommandReturn()
{
    static const QString name = QCoreApplication::translate("KeyNames", "\u21E7\u2318 Return");
    return name;
}
QString optionCommandReturn()
{
    static const QString name = QCoreApplication::translate("KeyNames", "\u2325\u2318 Return");
    return name;
}
} // namespace key_names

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
