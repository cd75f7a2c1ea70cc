#pragma once
// The accessibility guide beside the Setup window: its card in a floating panel at Setup's bottom
// right (the screen's, while Setup is closed), with the permission's status row under it. Setup's
// Accessibility page shows it while access is off (Setup opens there after a shortcut or a tray
// command) and its help page shows it again; its "Turn On for Me" turns the desktop's switch on
// through the trust model. It closes itself shortly after access is on, or as soon as Setup no
// longer waits for access. Main thread only.

#include "capture/accessibility_guide.h"
#include "capture/accessibility_guide_host.h"
#include "capture/accessibility_status_row.h"

#include <optional>

class Clock;
class Layers;
class SetupWindowController;

class AccessibilityGuideAlone final : private AccessibilityGuideHost {
public:
    AccessibilityGuideAlone(Clock& clock, Layers& layers, AccessibilityOnboardingViewModel& access, SetupWindowController& setup);
    ~AccessibilityGuideAlone();

    // Starts the guide, unless access is already on.
    void show();
    AccessibilityGuide& guide() { return m_guide; }

private:
    bool setupWaits() override;
    void pushLayer(std::function<void()> close) override;
    void popLayer() override;
    std::unique_ptr<GuidePanel> makePanel(AccessibilityGuide& guide) override;
    std::optional<QRectF> setupFrame() override;
    std::optional<QRectF> screenArea() override;
    void bringSetupForward() override;

    Layers& m_layers;
    SetupWindowController& m_setup;
    AccessibilityOnboardingViewModel& m_access;
    AccessibilityStatusRowModel m_statusRow;
    std::function<void()> m_popLayer;
    AccessibilityGuide m_guide;
};
