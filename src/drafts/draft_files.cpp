#include "drafts/draft_files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace draft_files {

namespace {

[[noreturn]] void fail(int code, const char* operation)
{
    throw DraftFileError(code, std::string(operation) + ": " + std::strerror(code));
}

}  // namespace

void makeFolder(const QString& path)
{
    const QString absolute = QFileInfo(path).absoluteFilePath();
    QString built;
    for (const QString& part : absolute.split(u'/', Qt::SkipEmptyParts)) {
        built += u'/' + part;
        const QByteArray local = QFile::encodeName(built);
        if (::mkdir(local.constData(), 0700) != 0 && errno != EEXIST)
            fail(errno, "makeFolder");
    }
    struct stat info {};
    if (::stat(QFile::encodeName(absolute).constData(), &info) != 0)
        fail(errno, "makeFolder");
    if (!S_ISDIR(info.st_mode))
        fail(ENOTDIR, "makeFolder");
}

void write(const QString& path, const QByteArray& bytes)
{
    const QByteArray target = QFile::encodeName(path);
    const QByteArray temporary = target + ".saving";
    const int fd = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0)
        fail(errno, "write");
    ::fchmod(fd, 0600);
    qsizetype written = 0;
    while (written < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + written, std::size_t(bytes.size() - written));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            const int code = errno;
            ::close(fd);
            ::unlink(temporary.constData());
            fail(code, "write");
        }
        written += n;
    }
    if (::fsync(fd) != 0 || ::close(fd) != 0) {
        const int code = errno;
        ::unlink(temporary.constData());
        fail(code, "write");
    }
    if (::rename(temporary.constData(), target.constData()) != 0) {
        const int code = errno;
        ::unlink(temporary.constData());
        fail(code, "write");
    }
}

std::optional<QByteArray> read(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

void remove(const QString& path)
{
    if (::unlink(QFile::encodeName(path).constData()) != 0 && errno != ENOENT)
        fail(errno, "remove");
}

void removeFolder(const QString& path)
{
    QDir(path).removeRecursively();
}

bool exists(const QString& path)
{
    return QFileInfo::exists(path);
}

}  // namespace draft_files
