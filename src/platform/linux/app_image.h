#pragma once
// The AppImage this process was started from. The AppImage runtime gives the program it starts
// "APPIMAGE" (the image file) and "APPDIR" (where the image is mounted), and every program started
// from there inherits both: they name this process's own image only when its executable lies
// inside that mount.

#include <QString>

#include <optional>

namespace app_image {

// `appImage` when `executable` lies inside `appDir` (both resolved); none otherwise.
std::optional<QString> runningImage(const QString& appImage, const QString& appDir, const QString& executable);
// The same for this process: its environment and /proc/self/exe.
std::optional<QString> runningImage();

}  // namespace app_image
