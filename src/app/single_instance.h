#pragma once
// Only one Parlavent runs per user: the first process holds a lock in the runtime folder; a
// later one finds it held and ends at once. The lock is the kernel's (flock on an open file), so
// it goes with the process that held it, however that process ended; nothing is written or
// synced to disk, which keeps start-up free of disk waits.

#include <QString>

// A file of the user's runtime folder (the temporary folder where there is none).
QString runtimeFilePath(const QString& name);

class SingleInstance {
public:
    explicit SingleInstance(QString lockPath = defaultLockPath());
    ~SingleInstance();
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

    static QString defaultLockPath();
    // True when this process now holds the lock; false when another running process holds it
    // (or the lock file cannot be opened).
    bool acquire();
    // Lets the lock go (before the binary re-executes itself).
    void release();

private:
    QString m_lockPath;
    int m_fd = -1;
};
