#include "platform/linux/json_file_defaults.h"

#include "common/logging.h"
#include "common/set_aside.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

PARLAVENT_LOGGER(lcDefaults, "Defaults")

JsonFileDefaults::JsonFileDefaults(QString path, QObject* parent) : Defaults(parent), m_path(std::move(path))
{
    load();
}

QString JsonFileDefaults::defaultPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/parlavent/defaults.json");
}

void JsonFileDefaults::load()
{
    QFile file(m_path);
    if (!file.exists())
        return;
    if (!file.open(QIODevice::ReadOnly)) {
        qCWarning(lcDefaults) << "load: cannot open the defaults file:" << file.errorString();
        return;
    }
    try {
        Json parsed = json::parse(file.readAll());
        if (parsed.is_object()) {
            m_values = std::move(parsed);
            return;
        }
    } catch (const JsonDecodeError&) {
    }
    // Keep the unreadable file for a person to look at instead of overwriting it on the next save.
    file.close();
    if (!set_aside::move(m_path))
        qCWarning(lcDefaults) << "load: cannot move the unreadable defaults file aside";
    qCWarning(lcDefaults) << "load: the defaults file is not a JSON object; starting empty";
}

QByteArray JsonFileDefaults::text() const
{
    // One member a line, each value compact: the file stays as long as what it holds, however
    // deep a value nests (indenting every level would repeat the indent on every line).
    QByteArray text = "{";
    bool first = true;
    for (const auto& item : m_values.items()) {
        text += first ? "\n  " : ",\n  ";
        first = false;
        text += json::serialize(Json(item.key())) + ": " + json::serialize(item.value());
    }
    return text + (first ? "}\n" : "\n}\n");
}

void JsonFileDefaults::save()
{
    QDir().mkpath(QFileInfo(m_path).absolutePath());
    QSaveFile file(m_path);
    if (!file.open(QIODevice::WriteOnly)) {
        qCWarning(lcDefaults) << "save: cannot write the defaults file:" << file.errorString();
        return;
    }
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    file.write(text());
    if (!file.commit())
        qCWarning(lcDefaults) << "save: cannot write the defaults file:" << file.errorString();
}

std::optional<Json> JsonFileDefaults::value(const QString& key) const
{
    const auto found = m_values.find(key.toStdString());
    if (found == m_values.end())
        return std::nullopt;
    return *found;
}

void JsonFileDefaults::setValue(const QString& key, const Json& value)
{
    // The file's object holds the value: one level more that the next start must read.
    if (json::nestsTooDeep(value, 1)) {
        qCWarning(lcDefaults) << "setValue: refused a value nested too deeply for" << key;
        return;
    }
    m_values[key.toStdString()] = value;
    save();
    Q_EMIT changed(key);
}

void JsonFileDefaults::remove(const QString& key)
{
    if (m_values.erase(key.toStdString()) == 0)
        return;
    save();
    Q_EMIT changed(key);
}

QStringList JsonFileDefaults::keys() const
{
    QStringList result;
    for (const auto& item : m_values.items())
        result.append(QString::fromStdString(item.key()));
    return result;
}

void JsonFileDefaults::clear()
{
    const QStringList removed = keys();
    m_values = Json::object();
    save();
    for (const auto& key : removed)
        Q_EMIT changed(key);
}
