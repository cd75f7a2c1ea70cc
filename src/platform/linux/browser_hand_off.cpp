#include "platform/linux/browser_hand_off.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr auto ownerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

// The folder exists, is no link, belongs to this user and lets nobody else in.
bool isPrivateFolder(const QString& folder)
{
    struct stat status {};
    if (::lstat(QFile::encodeName(folder).constData(), &status) != 0 || !S_ISDIR(status.st_mode))
        return false;
    return status.st_uid == ::getuid() && (status.st_mode & 077) == 0;
}

QByteArray page(const QUrl& address)
{
    const QString target = address.toString(QUrl::FullyEncoded).toHtmlEscaped();
    const QString link = QCoreApplication::translate("BrowserHandOff", "Continue to sign in");
    return QStringLiteral("<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\">"
                          "<meta name=\"referrer\" content=\"no-referrer\">"
                          "<meta http-equiv=\"refresh\" content=\"0;url=%1\"></head>"
                          "<body><a href=\"%1\">%2</a></body></html>\n")
        .arg(target, link.toHtmlEscaped())
        .toUtf8();
}

}  // namespace

BrowserHandOff::BrowserHandOff(QString folder, Open open) : m_folder(std::move(folder)), m_open(std::move(open)) {}

QString BrowserHandOff::defaultFolder()
{
    QString base = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (base.isEmpty())
        base = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    return QDir(base).filePath(QStringLiteral("parlavent-sign-in"));
}

QString BrowserHandOff::pagePath() const
{
    return QDir(m_folder).filePath(QStringLiteral("sign-in.html"));
}

bool BrowserHandOff::open(const QUrl& address)
{
    if (!address.isValid() || !m_open)
        return false;
    if (!QFileInfo::exists(m_folder)) {
        if (!QDir().mkpath(m_folder))
            return false;
        QFile::setPermissions(m_folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    if (!isPrivateFolder(m_folder))
        return false;
    // A fresh file each time, made owner-only before anything is written to it.
    const QString path = pagePath();
    QFile::remove(path);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly) || !file.setPermissions(ownerOnly))
        return false;
    const QByteArray bytes = page(address);
    const bool written = file.write(bytes) == bytes.size() && file.flush();
    file.close();
    if (!written) {
        QFile::remove(path);
        return false;
    }
    return m_open(QUrl::fromLocalFile(path));
}
