#pragma once
// The user defaults of the app: one JSON object in a file of the user's config folder
// (~/.config/parlavent/defaults.json), rewritten atomically, readable by the owner only.

#include "platform/defaults.h"

class JsonFileDefaults final : public Defaults {
    Q_OBJECT
public:
    explicit JsonFileDefaults(QString path = defaultPath(), QObject* parent = nullptr);

    static QString defaultPath();
    QString path() const { return m_path; }

    std::optional<Json> value(const QString& key) const override;
    void setValue(const QString& key, const Json& value) override;
    using Defaults::remove;  // and the removal through a declared key
    void remove(const QString& key) override;
    QStringList keys() const override;
    void clear() override;

private:
    void load();
    void save();
    QByteArray text() const;

    QString m_path;
    Json m_values = Json::object();
};
