#pragma once
// Only one Parlavent runs per user: the first process holds a lock in the runtime folder; a
// later one finds it held and ends at once. The lock is the kernel's (flock on an open file), so
// it goes with the process that held it, however that process ended; nothing is written or
// synced to disk, which keeps start-up free of disk waits.

#include <QString>

// The user's runtime folder: the session's ($XDG_RUNTIME_DIR) when it is this user's alone, else
// "parlavent" in the user's cache folder, made owner-only. Never a folder others may write in;
// empty when there is no such folder.
QString runtimeFolder();
// `path` as a folder of this user's alone: made owner-only (0700) when missing, and refused (empty)
// when it is a link, another user's, or no folder.
QString privateFolder(const QString& path);
// A file of the user's runtime folder; empty when there is none.
QString runtimeFilePath(const QString& name);

class SingleInstance {
public:
    explicit SingleInstance(QString lockPath = defaultLockPath());
    ~SingleInstance();
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

    static QString defaultLockPath();
    // `unavailable`: no lock to take (no folder of the user's own, the file another user's), so
    // no instance is known to run.
    enum class Claim {
        held,  // this process holds the lock
        another,  // another process of this user holds it: the instance that runs
        unavailable,
    };
    Claim acquire();
    // Lets the lock go (before the binary re-executes itself).
    void release();

private:
    QString m_lockPath;
    int m_fd = -1;
};
