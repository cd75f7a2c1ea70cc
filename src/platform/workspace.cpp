#include "platform/workspace.h"

bool Workspace::activateApplication(qint64 processIdentifier)
{
    // 0 is what a window that names no process reads as: never the app's.
    if (processIdentifier <= 0)
        return false;
    const auto all = windows();
    for (auto window = all.rbegin(); window != all.rend(); ++window) {
        if (window->processIdentifier == processIdentifier)
            return activateWindow(window->id);
    }
    return false;
}

std::optional<WindowInfo> topWindowAt(const QList<WindowInfo>& windows, QPoint at)
{
    for (auto window = windows.crbegin(); window != windows.crend(); ++window)
        if (window->frame.contains(at))
            return *window;
    return std::nullopt;
}
