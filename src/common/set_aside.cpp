/*
 * Tries the sibling names in order and renames onto the first free one; when none is free, the
 * last name tried is the one given up.
 */
#include "common/set_aside.h"

#include <QFile>
#include <QFileInfo>

namespace set_aside {

bool move(const QString& path)
{
    if (!QFileInfo::exists(path))
        return false;
    QString aside;
    for (int copy = 1; copy <= keptCopies; ++copy) {
        aside = path + QStringLiteral(".unreadable") + (copy == 1 ? QString() : QStringLiteral(".%1").arg(copy));
        // exists() follows links, so a dangling link needs its own test.
        if (!QFileInfo(aside).exists() && !QFileInfo(aside).isSymLink())
            return QFile::rename(path, aside);
    }
    QFile::remove(aside);
    return QFile::rename(path, aside);
}

}  // namespace set_aside
