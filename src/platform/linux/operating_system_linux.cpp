/*
 * Gathers the raw texts that describe the system and the device from small files, uname and the
 * host name, and leaves their interpretation to shared functions.
 */
#include "platform/operating_system.h"

#include "common/bounded_file.h"

#include <QSysInfo>

#include <sys/utsname.h>

namespace {

// Both files hold a few short lines.
constexpr qint64 osReleaseLimit = 65536;

QString readOsRelease()
{
    for (const char* path : {"/etc/os-release", "/usr/lib/os-release"}) {
        // The first path that can be read wins; with neither, the text is empty.
        if (const auto bytes = bounded_file::readOrNone(QString::fromLatin1(path), osReleaseLimit))
            return QString::fromUtf8(*bytes);
    }
    return {};
}

QString kernelRelease()
{
    utsname names{};
    if (uname(&names) != 0)
        return {};
    return QString::fromUtf8(names.release);
}

}  // namespace

OperatingSystemTexts currentOperatingSystemTexts()
{
    // Read once, on the first call, and kept for the process; the device name below is read afresh
    // each time.
    static const OperatingSystemTexts texts = operatingSystemTextsFrom(readOsRelease(), kernelRelease());
    return texts;
}

std::optional<QString> currentDeviceName()
{
    const QString info =
        QString::fromUtf8(bounded_file::readOrNone(QStringLiteral("/etc/machine-info"), osReleaseLimit).value_or(QByteArray()));
    return deviceNameFrom(info, QSysInfo::machineHostName());
}
