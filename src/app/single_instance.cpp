#include "app/single_instance.h"

#include "common/logging.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

PARLAVENT_LOGGER(lcInstance, "SingleInstance")

SingleInstance::SingleInstance(QString lockPath) : m_lockPath(std::move(lockPath))
{
    QDir().mkpath(QFileInfo(m_lockPath).absolutePath());
}

SingleInstance::~SingleInstance()
{
    release();
}

QString runtimeFilePath(const QString& name)
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = QDir::tempPath();
    return folder + u'/' + name;
}

QString SingleInstance::defaultLockPath()
{
    return runtimeFilePath(QStringLiteral("parlavent.lock"));
}

bool SingleInstance::acquire()
{
    if (m_fd >= 0)
        return true;
    // Close-on-exec: a relaunch re-executes the binary, which must find the lock free.
    const int fd = ::open(QFile::encodeName(m_lockPath).constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) {
        qCWarning(lcInstance) << "lock: cannot open the lock file, errno" << errno;
        return false;
    }
    int result = 0;
    do {
        result = ::flock(fd, LOCK_EX | LOCK_NB);
    } while (result != 0 && errno == EINTR);
    if (result != 0) {
        ::close(fd);
        return false;
    }
    m_fd = fd;
    return true;
}

void SingleInstance::release()
{
    if (m_fd < 0)
        return;
    ::flock(m_fd, LOCK_UN);
    ::close(m_fd);
    m_fd = -1;
}
