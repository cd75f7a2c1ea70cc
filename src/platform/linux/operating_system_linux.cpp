#include "platform/operating_system.h"

#include <QFile>
#include <QSysInfo>

#include <sys/utsname.h>

namespace {

QString readOsRelease()
{
    for (const char* path : {"/etc/os-release", "/usr/lib/os-release"}) {
        QFile file(QString::fromLatin1(path));
        if (file.open(QIODevice::ReadOnly))
            return QString::fromUtf8(file.readAll());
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
    static const OperatingSystemTexts texts = operatingSystemTextsFrom(readOsRelease(), kernelRelease());
    return texts;
}

std::optional<QString> currentDeviceName()
{
    QFile machineInfo(QStringLiteral("/etc/machine-info"));
    const QString info = machineInfo.open(QIODevice::ReadOnly) ? QString::fromUtf8(machineInfo.read(65536)) : QString();
    return deviceNameFrom(info, QSysInfo::machineHostName());
}
