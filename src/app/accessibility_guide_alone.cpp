/*
 * Hosts the accessibility guide outside any other view. show() starts the guide with the
 * permission model, and the guide then calls back through the private host interface for its
 * layer, its panel and the frames to place itself by. Setup answers whether it still waits for
 * access.
 */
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
    : m_layers(layers), m_setup(setup), m_access(access), m_statusRow(access, setup),
      m_guide(clock, *this, aloneCardWidth)
{
}

AccessibilityGuideAlone::~AccessibilityGuideAlone()
{
    // Closing comes first, while the host methods and the members they use are still whole.
    m_guide.close();
}

bool AccessibilityGuideAlone::setupWaits()
{
    return m_setup.isWaitingForAccessibility();
}

void AccessibilityGuideAlone::pushLayer(std::function<void()> close)
{
    Layers::LayerRef layer = m_layers.push(Layers::Kind::accessibilityGuide, std::move(close));
    // The pop keeps its own copy of the layer reference, so popLayer needs no other record of what
    // was pushed.
    m_popLayer = [&layers = m_layers, layer] { layers.pop(layer); };
}

void AccessibilityGuideAlone::popLayer()
{
    // The stored function is emptied before it runs, so a repeated or nested call does nothing.
    if (auto pop = std::exchange(m_popLayer, nullptr))
        pop();
}

std::unique_ptr<GuidePanel> AccessibilityGuideAlone::makePanel(AccessibilityGuide& guide)
{
    return AccessibilityGuide::quickPanel(sharedQmlEngine(), guide, &m_statusRow);
}

std::optional<QRectF> AccessibilityGuideAlone::setupFrame()
{
    return m_setup.visibleFrame();
}

std::optional<QRectF> AccessibilityGuideAlone::screenArea()
{
    // Qt returns null when no screen is connected; the guide then gets no area.
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? std::optional(QRectF(screen->availableGeometry())) : std::nullopt;
}

void AccessibilityGuideAlone::bringSetupForward()
{
    m_setup.bringForward();
}

void AccessibilityGuideAlone::show()
{
    m_guide.show(m_access);
}
