#include "platform/linux/app_image.h"

#include <QFileInfo>

namespace app_image {

std::optional<QString> runningImage(const QString& appImage, const QString& appDir, const QString& executable)
{
    if (appImage.isEmpty() || appDir.isEmpty())
        return std::nullopt;
    const QString mount = QFileInfo(appDir).canonicalFilePath();
    const QString program = QFileInfo(executable).canonicalFilePath();
    if (mount.isEmpty() || program.isEmpty() || !program.startsWith(mount + u'/'))
        return std::nullopt;
    return appImage;
}

std::optional<QString> runningImage()
{
    return runningImage(qEnvironmentVariable("APPIMAGE"), qEnvironmentVariable("APPDIR"), QStringLiteral("/proc/self/exe"));
}

}  // namespace app_image
