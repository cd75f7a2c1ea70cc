#pragma once
// The Setup window's environment as the double answers it, with real windows over a simulated
// workspace: the window last made and the model it shows are kept for the caller to measure.

#include "setup/quick_setup_window.h"
#include "support/setup/setup_fakes.h"

class Workspace;

class RealWindowSetupEnvironment final : public FakeSetupEnvironment {
public:
    RealWindowSetupEnvironment(SetupModel::Services services, Workspace& workspace)
        : FakeSetupEnvironment(services), m_workspace(workspace)
    {
    }

    std::unique_ptr<SetupWindowHost> makeWindow(SetupModel& model, SetupWindowActions& actions) override
    {
        shownModel = &model;
        auto made = QuickSetupWindow::make(m_workspace, model, actions);
        shown = made ? made->quickWindow() : nullptr;
        return made;
    }

    QQuickWindow* shown = nullptr;
    SetupModel* shownModel = nullptr;

private:
    Workspace& m_workspace;
};
