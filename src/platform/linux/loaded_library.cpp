/*
 * Builds an absolute path below the executable's directory, loads that library and looks up one
 * entry; `error` is written only on failure.
 */
#include "platform/linux/loaded_library.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>

QFunctionPointer resolveLoadedLibraryEntry(const QString& fileName, const char* entry, QString& error)
{
    QLibrary library(QDir(QCoreApplication::applicationDirPath())
                         .absoluteFilePath(QStringLiteral(PARLAVENT_LOADED_LIBRARIES "/") + fileName));
    // Destroying the QLibrary object does not unload the library, so the returned pointer outlives
    // it.
    const QFunctionPointer resolved = library.load() ? library.resolve(entry) : nullptr;
    if (!resolved)
        error = library.errorString();
    return resolved;
}
