#include "app/accessibility_guide_alone.h"

#include "app/layers.h"
#include "ui/qml_engine.h"

#include <QGuiApplication>
#include <QScreen>

namespace {
// Wide enough for the status row's texts beside its button.
constexpr qreal aloneCardWidth = 400;
}  // namespace

AccessibilityGuideAlone::AccessibilityGuideAlone(Clock& clock, Layers& layers, AccessibilityOnboardingViewModel& access,
                                                 SetupWindowController& setup)
    : m_access(access), m_statusRow(access, setup), m_guide(clock, hooks(layers))
{
}

AccessibilityGuideAlone::~AccessibilityGuideAlone()
{
    m_guide.close();
}

AccessibilityGuide::Hooks AccessibilityGuideAlone::hooks(Layers& layers)
{
    return {
        .waits = [] { return true; },  // Setup's pages do not follow it yet: the user closes the card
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
            [this](AccessibilityGuide& guide) {
                if (!m_engine) {
                    m_engine = std::make_unique<QQmlEngine>();
                    setUpQmlEngine(*m_engine);
                }
                return AccessibilityGuide::quickPanel(*m_engine, guide, &m_statusRow);
            },
        .setupFrame = [] { return std::optional<QRectF>(); },
        .screenArea = []() -> std::optional<QRectF> {
            const QScreen* screen = QGuiApplication::primaryScreen();
            return screen ? std::optional(QRectF(screen->availableGeometry())) : std::nullopt;
        },
        .bringSetupForward = [] {},
        .cardWidth = aloneCardWidth,
    };
}

void AccessibilityGuideAlone::show()
{
    // Without Setup to give the manual way, a settings pane that could not be opened must not
    // keep the guide away: its own steps show where the switch is.
    m_access.setDeepLinkFailed(false);
    m_guide.show(m_access);
}
