#pragma once
// What the accessibility guide asks of the place it is shown from: whether Setup still waits for
// the permission, the overlay registry, the card's panel, where Setup and the screen are, and
// bringing Setup forward.

#include <QRectF>

#include <functional>
#include <memory>
#include <optional>

class AccessibilityGuide;
class GuidePanel;

class AccessibilityGuideHost {
public:
    virtual ~AccessibilityGuideHost() = default;

    // Whether the Setup window still waits for the permission; the guide closes when not.
    virtual bool setupWaits() = 0;
    // Registers the guide in the overlay registry, which closes every other overlay; the guide's
    // entry is closed with `close` and taken out with popLayer.
    virtual void pushLayer(std::function<void()> close) = 0;
    virtual void popLayer() = 0;
    // The panel of the card for this guide; none: the guide runs without one.
    virtual std::unique_ptr<GuidePanel> makePanel(AccessibilityGuide& guide) = 0;
    // The Setup window's frame while it is visible; none otherwise.
    virtual std::optional<QRectF> setupFrame() = 0;
    // The primary screen's area without panels and docks; none without a screen.
    virtual std::optional<QRectF> screenArea() = 0;
    // Activates the app and brings the Setup window to the front (when it is visible).
    virtual void bringSetupForward() = 0;
};
