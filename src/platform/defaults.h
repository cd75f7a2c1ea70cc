#pragma once
// The user defaults: small typed values under the keys the features name. A value of another
// type than the one asked for reads as missing (a Bool key holding a number is no Bool).
// The app reads and writes through the keys it declares in platform/settings_keys.h. The app
// uses JsonFileDefaults (one JSON file in the user's config folder); tests use InMemoryDefaults
// from tests/support.

#include "common/json.h"

#include <QObject>
#include <QStringList>

#include <type_traits>

template <class T> struct SettingKey;

class Defaults : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // The stored JSON of a key, as written by the typed setters below.
    virtual std::optional<Json> value(const QString& key) const = 0;
    virtual void setValue(const QString& key, const Json& value) = 0;
    virtual void remove(const QString& key) = 0;
    virtual QStringList keys() const = 0;
    // Removes every key (the device reset).
    virtual void clear() = 0;

    bool contains(const QString& key) const { return value(key).has_value(); }

    std::optional<bool> boolValue(const QString& key) const;
    std::optional<qint64> intValue(const QString& key) const;
    std::optional<double> doubleValue(const QString& key) const;  // a stored integer reads as missing
    std::optional<QString> stringValue(const QString& key) const;
    std::optional<QByteArray> dataValue(const QString& key) const;
    std::optional<QDateTime> dateValue(const QString& key) const;
    std::optional<QStringList> stringListValue(const QString& key) const;
    // A JSON object or array kept as one value (small records).
    std::optional<Json> recordValue(const QString& key) const;

    void setBool(const QString& key, bool value) { setValue(key, Json(value)); }
    void setInt(const QString& key, qint64 value) { setValue(key, Json(value)); }
    void setDouble(const QString& key, double value) { setValue(key, Json(value)); }
    void setString(const QString& key, const QString& value) { setValue(key, Json(value)); }
    void setData(const QString& key, const QByteArray& value);
    void setDate(const QString& key, const QDateTime& value);
    void setStringList(const QString& key, const QStringList& value);
    void setRecord(const QString& key, const Json& value) { setValue(key, value); }

    // Through a declared key (defined in platform/settings_keys.h): the stored value or none;
    // the stored value or the key's default; storing; removing (the key then reads as its default).
    template <class T> std::optional<T> stored(const SettingKey<T>& key) const;
    template <class T> T read(const SettingKey<T>& key) const;
    template <class T> void write(const SettingKey<T>& key, const std::type_identity_t<T>& value);
    template <class T> void remove(const SettingKey<T>& key);

Q_SIGNALS:
    // A key was set or removed.
    void changed(const QString& key);
};
