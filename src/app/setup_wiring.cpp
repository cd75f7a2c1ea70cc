#include "app/setup_wiring.h"

#include "capture/accessibility_onboarding.h"
#include "mascot/animated_mark_view.h"
#include "mascot/mascot_definition.h"
#include "platform/linux/x11_window_compositing.h"
#include "setup/quick_setup_window.h"

SetupWiring::SetupWiring(SetupNeeds needs) : m_needs(needs), onboarding(needs.defaults), window(hooks()) {}

void SetupWiring::wire(SetupLinks links)
{
    m_links = std::move(links);
}

QuickSetupWindowController::Hooks SetupWiring::hooks()
{
    return {
        .isReady = [this] { return m_links.account && m_links.accessibility && m_links.accessibility(); },
        .modelServices =
            [this] {
                m_cloudAI.emplace(m_links.cloudOperations);
                return SetupModel::Services{.cloudAI = *m_cloudAI,
                                            .accessibility = *m_links.accessibility(),
                                            .account = *m_links.account,
                                            .onboarding = onboarding,
                                            .showAccessibilityGuide = m_links.showAccessibilityGuide};
            },
        .onboarding = &onboarding,
        .isTrusted =
            [this] {
                AccessibilityOnboardingViewModel* access = m_links.accessibility ? m_links.accessibility() : nullptr;
                if (!access)
                    return false;
                access->refreshTrust();
                return access->isGranted();
            },
        .makeWindow = [this](SetupModel& model, SetupWindowActions& actions,
                             QuickSetupWindowController::WindowCallbacks callbacks) -> std::unique_ptr<SetupWindowHost> {
            return QuickSetupWindow::make(m_needs.workspace, model, actions, std::move(callbacks));
        },
        .stopSpeech =
            [this] {
                if (m_links.stopSpeech)
                    m_links.stopSpeech();
            },
        .statusItemFrame = [this] { return m_links.statusItemFrame ? m_links.statusItemFrame() : std::nullopt; },
        .fly =
            [](const QRectF& from, const QRectF& to) {
                static const X11WindowCompositing compositing;
                AnimatedMarkView::fly(from, to, MascotDefinition::shared().flight.duration, compositing);
            },
        .showAccessibilityGuide =
            [this] {
                if (m_links.showAccessibilityGuide)
                    m_links.showAccessibilityGuide();
            },
    };
}
