#pragma once
// The simulated desktop with its workspace kept in step: an app launched here has its process on
// both, and bringing it forward makes it the workspace's front app and focuses an element.
//
//   FrontAppDesk desk;
//   auto& notes = desk.launch(501, "Notes", "org.example.Notes");
//   auto& field = desk.desktop.addTextArea(desk.windowOf(notes), "hello world", {110, 140, 500, 300});
//   desk.bringForward(field);

#include "support/platform/simulated_desktop.h"
#include "support/platform/simulated_workspace.h"

#include <map>

struct FrontAppDesk {
    SimulatedDesktop desktop;
    SimulatedWorkspace workspace;
    std::map<qint64, std::pair<SimulatedElement*, quint64>> windows;  // pid: AT-SPI window, X window

    SimulatedElement& launch(qint64 pid, const QString& name, const QString& bundleId, bool chromium = false,
                             const QStringList& categories = {})
    {
        auto& app = desktop.addApp(pid, name, chromium);
        auto& window = desktop.addWindow(app, name, {100, 100, 600, 400});
        windows[pid] = {&window, workspace.launch({pid, bundleId, name, categories}, name)};
        workspace.active = windows[pid].second;
        return app;
    }
    SimulatedElement& windowOf(const SimulatedElement& app) { return *windows.at(app.processId()).first; }
    void bringForward(SimulatedElement& element)
    {
        workspace.active = windows.at(element.processId()).second;
        desktop.focus(element);
    }
};
