/*
 * Keeps the values in one JSON object and emits `changed` only after the object holds the new
 * state.
 */
#pragma once
// User defaults held in memory, for tests.

#include "platform/defaults.h"

class InMemoryDefaults final : public Defaults {
    Q_OBJECT
public:
    using Defaults::Defaults;

    std::optional<Json> value(const QString& key) const override
    {
        const auto found = m_values.find(key.toStdString());
        // A stored JSON null is still a value; only an absent key gives none.
        return found == m_values.end() ? std::nullopt : std::optional(*found);
    }
    void setValue(const QString& key, const Json& value) override
    {
        m_values[key.toStdString()] = value;
        // Emitted even when the value is the same as before.
        Q_EMIT changed(key);
    }
    using Defaults::remove;  // and the removal through a declared key
    void remove(const QString& key) override
    {
        if (m_values.erase(key.toStdString()) > 0)
            Q_EMIT changed(key);
    }
    QStringList keys() const override
    {
        QStringList result;
        for (const auto& item : m_values.items())
            result.append(QString::fromStdString(item.key()));
        return result;
    }
    void clear() override
    {
        // The keys are copied and the store emptied before the first signal, so listeners don't
        // see it half cleared.
        const QStringList removed = keys();
        m_values = Json::object();
        for (const auto& key : removed)
            Q_EMIT changed(key);
    }

private:
    Json m_values = Json::object();
};
