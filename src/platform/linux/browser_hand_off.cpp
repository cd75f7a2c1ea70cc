#include "platform/linux/browser_hand_off.h"

#include "common/logging.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

PARLAVENT_LOGGER(lcBrowserHandOff, "BrowserHandOff")

namespace {

constexpr auto ownerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

// Makes the folder owner-only when it is this user's own and no link, and tells whether it now
// lets nobody else in. The mode is changed through the opened folder itself, so the folder that
// was checked is the one changed.
bool makePrivateFolder(const QString& folder)
{
    const int descriptor = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (descriptor < 0)
        return false;
    struct stat status {};
    bool isPrivate = ::fstat(descriptor, &status) == 0 && S_ISDIR(status.st_mode) && status.st_uid == ::getuid();
    if (isPrivate && (status.st_mode & 077) != 0)
        isPrivate = ::fchmod(descriptor, status.st_mode & 0700) == 0;
    ::close(descriptor);
    return isPrivate;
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
    // Made owner-only from the start; one that exists already is judged below.
    QDir().mkpath(QFileInfo(m_folder).absolutePath());
    if (::mkdir(QFile::encodeName(m_folder).constData(), 0700) != 0 && errno != EEXIST) {
        qCWarning(lcBrowserHandOff) << "hand-off: the folder could not be made";
        return false;
    }
    if (!makePrivateFolder(m_folder)) {
        qCWarning(lcBrowserHandOff) << "hand-off: the folder is a link, another user's, or cannot be made private";
        return false;
    }
    // A fresh file each time, made owner-only before anything is written to it.
    const QString path = pagePath();
    QFile::remove(path);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly) || !file.setPermissions(ownerOnly)) {
        qCWarning(lcBrowserHandOff) << "hand-off: the page could not be made";
        return false;
    }
    const QByteArray bytes = page(address);
    const bool written = file.write(bytes) == bytes.size() && file.flush();
    file.close();
    if (!written) {
        qCWarning(lcBrowserHandOff) << "hand-off: the page could not be written";
        QFile::remove(path);
        return false;
    }
    if (!m_open(QUrl::fromLocalFile(path))) {
        qCWarning(lcBrowserHandOff) << "hand-off: the browser could not be started";
        return false;
    }
    return true;
}
