#pragma once
// The accessibility guide on its own, until Setup's Accessibility page hosts it: its card in a
// floating panel near the bottom right of the screen, with the permission's status row under it.
// Setup shows it when it opens at a step that leads to access while access is off (a shortcut, a
// tray command) and from its help page; its "Turn On for Me" turns the desktop's switch on through
// the trust model, and it closes itself shortly after access is on. Main thread only.

#include "capture/accessibility_guide.h"
#include "capture/accessibility_status_row.h"

#include <QQmlEngine>

#include <memory>
#include <optional>

class Clock;
class Layers;
class SetupWindowController;

class AccessibilityGuideAlone {
public:
    AccessibilityGuideAlone(Clock& clock, Layers& layers, AccessibilityOnboardingViewModel& access, SetupWindowController& setup);
    ~AccessibilityGuideAlone();

    // Starts the guide, unless access is already on.
    void show();
    AccessibilityGuide& guide() { return m_guide; }

private:
    AccessibilityGuide::Hooks hooks(Layers& layers);

    AccessibilityOnboardingViewModel& m_access;
    AccessibilityStatusRowModel m_statusRow;
    std::unique_ptr<QQmlEngine> m_engine;  // made with the first panel
    std::function<void()> m_popLayer;
    AccessibilityGuide m_guide;
};
