#pragma once
// Running apps and windows in memory; activating a window makes its app the front app.

#include "platform/workspace.h"

#include <QSet>

#include <map>

class SimulatedWorkspace final : public Workspace {
    Q_OBJECT
public:
    std::optional<RunningApplication> frontmostApplication() override
    {
        const auto active = activeWindow();
        if (!active)
            return std::nullopt;
        for (const auto& window : windowList) {
            if (window.id != *active)
                continue;
            for (const auto& app : applications) {
                if (app.processIdentifier == window.processIdentifier)
                    return app;
            }
        }
        return std::nullopt;
    }
    std::optional<quint64> activeWindow() override { return active; }
    QList<WindowInfo> windows() override { return windowList; }
    bool windowExists(quint64 window) override { return !gone.contains(window); }
    bool activateWindow(quint64 window) override
    {
        const bool known =
            std::any_of(windowList.begin(), windowList.end(), [&](const WindowInfo& info) { return info.id == window; });
        if (!known)
            return false;
        if (activatesLater) {  // the window manager answers later: the test activates it
            requested = window;
            return true;
        }
        if (active != window) {
            active = window;
            Q_EMIT activeWindowChanged();
        }
        return true;
    }

    AppBundleInfo bundleInfo(const RunningApplication& app) override
    {
        const auto found = bundles.find(app.processIdentifier);
        return found == bundles.end() ? AppBundleInfo{} : found->second;
    }

    bool watchTermination(qint64 processIdentifier) override
    {
        watchedProcesses.append(processIdentifier);
        return true;
    }

    // Adds an app with one window, at the top.
    quint64 launch(const RunningApplication& app, const QString& title = {}, QRect frame = {100, 100, 600, 400})
    {
        applications.append(app);
        const quint64 id = ++m_lastWindow;
        windowList.append({id, app.processIdentifier, title, frame});
        return id;
    }

    QList<RunningApplication> applications;
    QList<WindowInfo> windowList;
    std::optional<quint64> active;
    QList<qint64> watchedProcesses;
    // Windows the window manager destroyed; every other id is taken as there.
    QSet<quint64> gone;
    // The facts of each app by process id; the defaults for an app not listed.
    std::map<qint64, AppBundleInfo> bundles;
    // Activation requests wait in `requested` instead of taking effect.
    bool activatesLater = false;
    std::optional<quint64> requested;

private:
    quint64 m_lastWindow = 0x400000;
};
