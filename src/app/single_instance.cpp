#include "app/single_instance.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

SingleInstance::SingleInstance(QString lockPath) : m_lock(std::make_unique<QLockFile>(lockPath))
{
    QDir().mkpath(QFileInfo(lockPath).absolutePath());
    m_lock->setStaleLockTime(0);  // only a dead owner makes the lock stale, never its age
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
    return m_lock->tryLock(0);
}

void SingleInstance::release()
{
    m_lock->unlock();
}
