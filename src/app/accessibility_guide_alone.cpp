#include "app/accessibility_guide_alone.h"

#include "ui/layers.h"
#include "navigation/setup_window_controller.h"
#include "ui/qml_engine.h"

#include <QGuiApplication>
#include <QScreen>

namespace {
// Wide enough for the status row's texts beside its button.
constexpr qreal aloneCardWidth = 400;
}  // namespace

AccessibilityGuideAlone::AccessibilityGuideAlone(Clock& clock, Layers& layers, AccessibilityOnboardingViewModel& access,
                                                 SetupWindowController& setup)
    : m_access(access), m_statusRow(access, setup), m_guide(clock, hooks(layers, setup))
{
}

AccessibilityGuideAlone::~AccessibilityGuideAlone()
{
    m_guide.close();
}

AccessibilityGuide::Hooks AccessibilityGuideAlone::hooks(Layers& layers, SetupWindowController& setup)
{
    return {
        .waits = [&setup] { return setup.isWaitingForAccessibility(); },
        .pushLayer =
            [this, &layers](std::function<void()> close) {
                Layers::LayerRef layer = layers.push(Layers::Kind::accessibilityGuide, std::move(close));
                m_popLayer = [&layers, layer] { layers.pop(layer); };
            },
        .popLayer =
            [this] {
                if (auto pop = std::exchange(m_popLayer, nullptr))
                    pop();
            },
        .makePanel =
            [this](AccessibilityGuide& guide) { return AccessibilityGuide::quickPanel(sharedQmlEngine(), guide, &m_statusRow); },
        .setupFrame = [&setup] { return setup.visibleFrame(); },
        .screenArea = []() -> std::optional<QRectF> {
            const QScreen* screen = QGuiApplication::primaryScreen();
            return screen ? std::optional(QRectF(screen->availableGeometry())) : std::nullopt;
        },
        .bringSetupForward = [&setup] { setup.bringForward(); },
        .cardWidth = aloneCardWidth,
    };
}

void AccessibilityGuideAlone::show()
{
    m_guide.show(m_access);
}
