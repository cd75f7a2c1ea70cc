#include "app/single_instance.h"

#include "common/logging.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

PARLAVENT_LOGGER(lcInstance, "SingleInstance")

namespace {

// The folder is this user's alone: a folder, not a link, owned by this user, open to no one else.
// One that others may only look into is closed to them; one they may write in (a shared folder
// such as /tmp) is refused.
bool ownedPrivately(const QString& folder)
{
    struct stat info {};
    const QByteArray path = QFile::encodeName(folder);
    if (::lstat(path.constData(), &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != ::geteuid())
        return false;
    if ((info.st_mode & (S_ISVTX | S_IWGRP | S_IWOTH)) != 0)
        return false;
    return (info.st_mode & 077) == 0 || ::chmod(path.constData(), 0700) == 0;
}

}  // namespace

SingleInstance::SingleInstance(QString lockPath) : m_lockPath(std::move(lockPath))
{
    if (!m_lockPath.isEmpty())
        QDir().mkpath(QFileInfo(m_lockPath).absolutePath());
}

SingleInstance::~SingleInstance()
{
    release();
}

QString privateFolder(const QString& path)
{
    if (path.isEmpty())
        return {};
    // Made owner-only from the start, so that no one can enter it between the two steps.
    if (::mkdir(QFile::encodeName(path).constData(), 0700) != 0 && errno != EEXIST)
        return {};
    if (!ownedPrivately(path)) {
        qCWarning(lcInstance) << "runtime folder: refused a folder that is not this user's alone";
        return {};
    }
    return path;
}

QString runtimeFolder()
{
    // The session's runtime folder; without one (su, cron, ssh without a login session) never the
    // shared temporary folder, where another user could stand in for the instance, but one in the
    // user's own cache folder.
    const QString session = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!session.isEmpty() && QDir::isAbsolutePath(session) && ownedPrivately(session))
        return session;
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    if (cache.isEmpty() || !QDir().mkpath(cache))
        return {};
    return privateFolder(cache + QStringLiteral("/parlavent"));
}

QString runtimeFilePath(const QString& name)
{
    const QString folder = runtimeFolder();
    return folder.isEmpty() ? QString() : folder + u'/' + name;
}

QString SingleInstance::defaultLockPath()
{
    return runtimeFilePath(QStringLiteral("parlavent.lock"));
}

SingleInstance::Claim SingleInstance::acquire()
{
    if (m_fd >= 0)
        return Claim::held;
    if (m_lockPath.isEmpty()) {
        qCWarning(lcInstance) << "lock: no folder of this user's own to hold it";
        return Claim::unavailable;
    }
    // Close-on-exec: a relaunch re-executes the binary, which must find the lock free.
    const int fd =
        ::open(QFile::encodeName(m_lockPath).constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0600);
    if (fd < 0) {
        qCWarning(lcInstance) << "lock: cannot open the lock file, errno" << errno;
        return Claim::unavailable;
    }
    // Held by a process of another user, it is not this user's instance.
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_uid != ::geteuid()) {
        qCWarning(lcInstance) << "lock: the lock file is not this user's";
        ::close(fd);
        return Claim::unavailable;
    }
    int result = 0;
    do {
        result = ::flock(fd, LOCK_EX | LOCK_NB);
    } while (result != 0 && errno == EINTR);
    if (result != 0) {
        const bool held = errno == EWOULDBLOCK;
        ::close(fd);
        return held ? Claim::another : Claim::unavailable;
    }
    m_fd = fd;
    return Claim::held;
}

void SingleInstance::release()
{
    if (m_fd < 0)
        return;
    ::flock(m_fd, LOCK_UN);
    ::close(m_fd);
    m_fd = -1;
}
