/*
 * Wraps POSIX and Qt file calls for the draft files. Folders are made part by part. A file's bytes
 * go to a temporary name and are synced, then the name is changed to the target's and the folder
 * that holds it is synced. Making, writing and removing a file throw DraftFileError with the
 * errno, while reading answers with none and removing a whole folder stays silent.
 */
#include "drafts/draft_files.h"

#include "common/bounded_file.h"

#include <QDir>
#include <QDirIterator>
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
    // Each prefix is made in turn: for /a/b/c that is /a, /a/b, then /a/b/c. A plain file of that
    // name gives EEXIST as well, which is why the last path is checked with stat below.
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

namespace {

// 0, or the errno of the first failure.
int writeAll(int fd, const QByteArray& bytes)
{
    qsizetype written = 0;
    while (written < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + written, std::size_t(bytes.size() - written));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return errno;
        written += n;
    }
    return 0;
}

// A rename is durable only once the folder that holds the name is on the disk too.
void syncFolderOf(const QByteArray& file)
{
    const qsizetype slash = file.lastIndexOf('/');
    // /a/b.json gives /a, /b.json gives /, and a bare b.json gives the current folder.
    const QByteArray folder = slash > 0 ? file.left(slash) : slash == 0 ? QByteArray("/") : QByteArray(".");
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        fail(errno, "write");
    const int code = ::fsync(fd) == 0 ? 0 : errno;
    ::close(fd);
    // A file system that cannot sync a folder says EINVAL: nothing more can be done there.
    if (code != 0 && code != EINVAL)
        fail(code, "write");
}

}  // namespace

void write(const QString& path, const QByteArray& bytes)
{
    const QByteArray target = QFile::encodeName(path);
    const QByteArray temporary = target + leftoverSuffix;
    // The mode given to open counts only for a new file, so fchmod sets it again for a leftover
    // taken over here. The temporary name is fixed, so two writes to one path must not overlap.
    const int fd = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0)
        fail(errno, "write");
    ::fchmod(fd, 0600);
    int code = writeAll(fd, bytes);
    if (code == 0 && ::fsync(fd) != 0)
        code = errno;
    if (::close(fd) != 0 && code == 0)
        code = errno;
    // Comes after fsync: a rename that reached the disk before the bytes could leave the target
    // empty after a power cut.
    if (code == 0 && ::rename(temporary.constData(), target.constData()) != 0)
        code = errno;
    if (code != 0) {
        ::unlink(temporary.constData());
        fail(code, "write");
    }
    syncFolderOf(target);
}

// Must not run during a write, whose temporary file it would take away before the rename.
void removeLeftovers(const QString& folder)
{
    QDirIterator files(folder, {QStringLiteral("*") + QLatin1String(leftoverSuffix)}, QDir::Files | QDir::Hidden | QDir::System,
                       QDirIterator::Subdirectories);
    while (files.hasNext())
        QFile::remove(files.next());
}

std::optional<QByteArray> read(const QString& path, qint64 limit)
{
    return bounded_file::readOrNone(path, limit);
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
