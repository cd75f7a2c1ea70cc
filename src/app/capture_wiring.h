#pragma once
// Selection capture and write-back: the road of a shortcut press over the front app, its
// clipboard and keys; the system Services on the session bus; and, from the end of launching,
// the permission (the desktop's accessibility switch) and the writer over the AT-SPI port.
// Until then the shell reads the permission through the relay, as not granted.

#include "capture/accessibility_onboarding.h"
#include "capture/accessibility_source.h"
#include "capture/accessibility_writer.h"
#include "capture/copy_to_read.h"
#include "capture/hotkey_press_router.h"
#include "capture/services_provider.h"
#include "capture/write_activity.h"
#include "app/accessibility_guide_alone.h"
#include "app/accessibility_trust_relay.h"
#include "app/desktop_wiring.h"
#include "app/services_bus.h"
#include "navigation/setup_window_controller.h"
#include "platform/linux/atspi_accessibility_switch.h"

#include <optional>

struct CaptureNeeds {
    DesktopPorts& desktop;
    // The accessibility status row opens Setup.
    SetupWindowController& setup;
};

class CaptureWiring final : public AccessibilitySource {
public:
    explicit CaptureWiring(CaptureNeeds needs);
    CaptureWiring(const CaptureWiring&) = delete;
    CaptureWiring& operator=(const CaptureWiring&) = delete;

    // Where a press and a Services request lead, once the features they reach are built.
    void setPressTargets(PressTargets& targets);
    // Once the AT-SPI port exists: the permission, the writer, and the press road over the port.
    void connectAccessibility(Accessibility& accessibility);
    // None until launching finishes.
    Accessibility* accessibility() override { return m_desktop.accessibilityPort(); }
    AccessibilityWriter* writer() override { return m_writer ? &*m_writer : nullptr; }
    // A fix over the selection it was made for; refused as the accessibility interface off until
    // launching finishes.
    WriteResult writeReplacement(const Suggestion& fix, const AXElement& element, std::optional<AXRange> selectedRange);
    // A fix as one step of the app's undo (a direct AT-SPI write is a deletion and an insertion,
    // two steps in GTK); refused as the accessibility interface off without a writer.
    static QCoro::Task<WriteResult> replaceInOneStep(AccessibilityWriter* writer, qint64 location, qint64 length,
                                                     QString oldText, QString replacement, AXElement element);
    AccessibilityOnboardingViewModel* accessibilityOnboarding()
    {
        return m_accessibilityOnboarding ? &*m_accessibilityOnboarding : nullptr;
    }
    // The floating guide to the desktop's accessibility switch, until Setup's Accessibility page
    // shows it; nothing before launching finishes.
    void showAccessibilityGuide();
    // The desktop entry's actions: the X selection (PRIMARY) served as the Services serve it.
    void serveDesktopAction(SelectionAction action);

private:
    DesktopPorts& m_desktop;
    std::optional<AtSpiAccessibilitySwitch> m_accessibilitySwitch;
    SetupWindowController& m_setup;
    std::optional<AccessibilityOnboardingViewModel> m_accessibilityOnboarding;
    std::optional<AccessibilityGuideAlone> m_accessibilityGuide;
    std::optional<AccessibilityWriter> m_writer;

public:
    // Our own writes into other apps' text that are under way, for the inline assistant.
    WriteActivity writes;
    AccessibilityTrustRelay trust;
    CopyToRead copyToRead;
    ShortcutPressRouter router;
    ServicesProvider servicesProvider;
    ServicesBus servicesBus;
};
