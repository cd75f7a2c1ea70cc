#include "platform/linux/json_file_defaults.h"

#include "common/bounded_file.h"
#include "common/logging.h"
#include "common/set_aside.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>

PARLAVENT_LOGGER(lcDefaults, "Defaults")

namespace {

// 0, or the errno of the failure.
int syncFolder(const QString& folder)
{
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return errno;
    const int code = ::fsync(fd) == 0 ? 0 : errno;
    ::close(fd);
    // A file system that cannot sync a folder says EINVAL: nothing more can be done there.
    return code == EINVAL ? 0 : code;
}

// The file takes the place of the old one whole (QSaveFile syncs it before the rename), and the
// rename is on disk once the folder that holds the name is too.
void writeFile(const QString& path, const QByteArray& bytes)
{
    const QString folder = QFileInfo(path).absolutePath();
    QDir().mkpath(folder);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        qCWarning(lcDefaults) << "save: cannot write the defaults file:" << file.errorString();
        return;
    }
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    file.write(bytes);
    if (!file.commit()) {
        qCWarning(lcDefaults) << "save: cannot write the defaults file:" << file.errorString();
        return;
    }
    if (const int code = syncFolder(folder); code != 0)
        qCWarning(lcDefaults) << "save: cannot sync the defaults folder:" << std::strerror(code);
}

}  // namespace

// One thread that writes the newest snapshot it was given; a failed write waits for the next one,
// since the values stay in memory.
class JsonFileDefaults::Writer {
public:
    explicit Writer(QString path) : m_path(std::move(path)), m_thread([this] { run(); }) {}

    ~Writer()
    {
        {
            const std::lock_guard lock(m_mutex);
            m_stopping = true;
        }
        m_wake.notify_all();
        m_thread.join();  // after the last snapshot is written
    }

    void write(QByteArray snapshot)
    {
        {
            const std::lock_guard lock(m_mutex);
            m_pending = std::move(snapshot);
        }
        m_wake.notify_all();
    }

    void waitForWrites()
    {
        std::unique_lock lock(m_mutex);
        m_idle.wait(lock, [this] { return !m_pending && !m_writing; });
    }

private:
    void run()
    {
        std::unique_lock lock(m_mutex);
        while (true) {
            m_wake.wait(lock, [this] { return m_pending || m_stopping; });
            if (!m_pending)
                return;
            const QByteArray snapshot = *std::exchange(m_pending, std::nullopt);
            m_writing = true;
            lock.unlock();
            writeFile(m_path, snapshot);
            lock.lock();
            m_writing = false;
            m_idle.notify_all();
        }
    }

    const QString m_path;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_idle;
    std::optional<QByteArray> m_pending;
    bool m_writing = false;
    bool m_stopping = false;
    std::thread m_thread;  // last: it starts once the rest is set
};

JsonFileDefaults::JsonFileDefaults(QString path, DamagedFile damaged, QObject* parent)
    : Defaults(parent), m_path(std::move(path)), m_damaged(damaged), m_writer(std::make_unique<Writer>(m_path))
{
    load();
}

JsonFileDefaults::~JsonFileDefaults() = default;

void JsonFileDefaults::waitForWrites()
{
    m_writer->waitForWrites();
}

QString JsonFileDefaults::defaultPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/parlavent/defaults.json");
}

void JsonFileDefaults::load()
{
    const bounded_file::Read file = bounded_file::read(m_path, sizeLimit);
    if (file.refusal == bounded_file::Refusal::missing)
        return;
    if (file) {
        try {
            Json parsed = json::parse(file.bytes);
            if (parsed.is_object()) {
                m_values = std::move(parsed);
                return;
            }
        } catch (const JsonDecodeError&) {
        }
    }
    qCWarning(lcDefaults).noquote() << "load: the defaults file is"
                                    << (file ? QStringLiteral("not a JSON object") : bounded_file::describe(file))
                                    << "- starting empty";
    if (m_damaged == DamagedFile::leave) {
        m_writes = false;  // nor written over: the app sets it aside
        return;
    }
    // Kept for a person to look at instead of overwriting it on the next save; whatever stands at
    // the path (a folder, a FIFO) goes too, or no setting could ever be saved.
    m_setAside = set_aside::move(m_path) ? SetAside::moved : SetAside::stuck;
    if (m_setAside == SetAside::stuck)
        qCWarning(lcDefaults) << "load: cannot move the unreadable defaults file aside";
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
    if (!m_writes)
        return;
    m_writer->write(text());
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
