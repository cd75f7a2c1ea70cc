#pragma once
// Only one Parlavent runs per user: the first process holds a lock in the runtime folder; a
// later one finds it held and ends at once. A lock left by a process that died is taken over.

#include <QLockFile>
#include <QString>

#include <memory>

// A file of the user's runtime folder (the temporary folder where there is none).
QString runtimeFilePath(const QString& name);

class SingleInstance {
public:
    explicit SingleInstance(QString lockPath = defaultLockPath());

    static QString defaultLockPath();
    // True when this process now holds the lock; false when another running process holds it.
    bool acquire();
    // Lets the lock go (before the binary re-executes itself).
    void release();

private:
    std::unique_ptr<QLockFile> m_lock;
};
