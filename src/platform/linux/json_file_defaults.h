#pragma once
// The user defaults of the app: one JSON object in a file of the user's config folder
// (~/.config/parlavent/defaults.json), rewritten atomically and durably, readable by the owner only.
// The values live in memory, so reads are immediate; each change hands a snapshot of them to a
// writer thread, because a synced write can hold a busy disk for a good part of a second. A newer
// snapshot replaces one not yet written, and the destructor waits until the last one is on disk.

#include "platform/defaults.h"

#include <memory>

class JsonFileDefaults final : public Defaults {
    Q_OBJECT
public:
    // What load does with a file it cannot take: the app sets it aside and says so; a reader that
    // only looks (the launcher, before the app loads) leaves it for the app.
    enum class DamagedFile { setAside, leave };
    // What became of a file that could not be taken.
    enum class SetAside { nothing, moved, stuck };
    // The largest file taken: settings are small JSON records.
    static constexpr qint64 sizeLimit = 4 * 1024 * 1024;

    explicit JsonFileDefaults(QString path = defaultPath(), DamagedFile damaged = DamagedFile::setAside,
                              QObject* parent = nullptr);
    ~JsonFileDefaults() override;

    static QString defaultPath();
    QString path() const { return m_path; }
    // Whether the file found at start was set aside, or stands in the way still (then no change
    // is kept past this run).
    SetAside setAside() const { return m_setAside; }

    std::optional<Json> value(const QString& key) const override;
    void setValue(const QString& key, const Json& value) override;
    using Defaults::remove;  // and the removal through a declared key
    void remove(const QString& key) override;
    QStringList keys() const override;
    void clear() override;

    // Returns once every change made so far is on disk, or its write has failed.
    void waitForWrites();

private:
    class Writer;

    void load();
    void save();
    QByteArray text() const;

    QString m_path;
    DamagedFile m_damaged;
    SetAside m_setAside = SetAside::nothing;
    bool m_writes = true;
    Json m_values = Json::object();
    std::unique_ptr<Writer> m_writer;
};
