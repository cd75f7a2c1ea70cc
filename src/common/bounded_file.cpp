#include "common/bounded_file.h"

#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace bounded_file {

namespace {

Read refused(Refusal refusal, int code = 0)
{
    return Read{{}, refusal, code};
}

class Descriptor {
public:
    explicit Descriptor(int fd) : m_fd(fd) {}
    ~Descriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return m_fd; }

private:
    int m_fd;
};

// A resource of the app is in memory: no FIFO or device can stand there.
Read readResource(const QString& path, qint64 limit)
{
    QFile file(path);
    if (!file.exists())
        return refused(Refusal::missing);
    if (!file.open(QIODevice::ReadOnly))
        return refused(Refusal::unopenable);
    if (file.size() > limit)
        return refused(Refusal::tooLarge);
    Read read{file.read(limit + 1), std::nullopt, 0};
    if (read.bytes.size() > limit) {
        read.bytes.truncate(limit);
        read.refusal = Refusal::grewPastLimit;
    }
    return read;
}

}  // namespace

Read read(const QString& path, qint64 limit)
{
    limit = std::max<qint64>(limit, 0);
    if (path.startsWith(QLatin1String(":/")))
        return readResource(path, limit);
    // Without O_NONBLOCK, opening a FIFO waits for a writer, and some devices wait for their line.
    const Descriptor file(::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (file.get() < 0)
        return refused(errno == ENOENT ? Refusal::missing : Refusal::unopenable, errno);
    // What was opened, not what the path named before: a link to a device is a device.
    struct stat info {};
    if (::fstat(file.get(), &info) != 0)
        return refused(Refusal::readFailed, errno);
    if (S_ISDIR(info.st_mode))
        return refused(Refusal::folder);
    if (!S_ISREG(info.st_mode))
        return refused(Refusal::notRegular);
    if (info.st_size > limit)
        return refused(Refusal::tooLarge);
    const int flags = ::fcntl(file.get(), F_GETFL);
    if (flags < 0 || ::fcntl(file.get(), F_SETFL, flags & ~O_NONBLOCK) != 0)
        return refused(Refusal::readFailed, errno);

    // One byte past the limit tells a file that grew from one that ends there. A file that says
    // it is empty (those of /proc) is read in growing steps, still to the limit.
    const qint64 wanted = limit + 1;
    Read read;
    read.bytes.resize(qsizetype(info.st_size > 0 ? std::min<qint64>(info.st_size + 1, wanted) : std::min<qint64>(4096, wanted)));
    qint64 filled = 0;
    while (filled < wanted) {
        if (filled == read.bytes.size())
            read.bytes.resize(qsizetype(std::min<qint64>(std::max<qint64>(filled * 2, 4096), wanted)));
        const ssize_t n = ::read(file.get(), read.bytes.data() + filled, std::size_t(read.bytes.size() - filled));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return refused(Refusal::readFailed, errno);
        if (n == 0)
            break;
        filled += n;
    }
    read.bytes.truncate(qsizetype(std::min(filled, limit)));
    if (filled > limit)
        read.refusal = Refusal::grewPastLimit;
    return read;
}

std::optional<QByteArray> readOrNone(const QString& path, qint64 limit)
{
    Read result = read(path, limit);
    if (!result)
        return std::nullopt;
    return std::move(result.bytes);
}

QString describe(const Read& read)
{
    if (!read.refusal)
        return QStringLiteral("read");
    const QString code = read.code != 0 ? QStringLiteral(": ") + QString::fromLocal8Bit(std::strerror(read.code)) : QString();
    switch (*read.refusal) {
    case Refusal::missing: return QStringLiteral("missing");
    case Refusal::unopenable: return QStringLiteral("cannot be opened") + code;
    case Refusal::folder: return QStringLiteral("a folder, not a file");
    case Refusal::notRegular: return QStringLiteral("not a regular file");
    case Refusal::tooLarge: return QStringLiteral("larger than its limit");
    case Refusal::grewPastLimit: return QStringLiteral("grew past its limit while read");
    case Refusal::readFailed: return QStringLiteral("cannot be read") + code;
    }
    return {};
}

}  // namespace bounded_file
