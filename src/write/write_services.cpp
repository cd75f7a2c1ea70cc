/*
 * Builds the Drafts folder's path without creating the folder.
 */
#include "write/write_services.h"

#include <QStandardPaths>

QString draftsFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/Drafts");
}
