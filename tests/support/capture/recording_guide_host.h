#pragma once
// Where the accessibility guide is shown, as a test sees it: the layer, the panel and Setup's
// forwarding go to the log; Setup's wait, its frame and the screen's area are what the test set.
// The panel, when `makesPanels`, records what the guide does with it.

#include "capture/accessibility_guide.h"
#include "capture/accessibility_guide_host.h"

#include <QStringList>

struct RecordedGuidePanel final : GuidePanel {
    explicit RecordedGuidePanel(QStringList& callLog) : log(callLog) {}
    bool isVisible() const override { return visible; }
    QSizeF fittingSize() const override { return {300, 90}; }
    QRectF frame() const override { return at; }
    void setFrame(const QRectF& frame) override
    {
        at = frame;
        log.append(QStringLiteral("frame"));
    }
    void fadeIn() override
    {
        visible = true;
        log.append(QStringLiteral("fadeIn"));
    }
    void fadeOutSoftly() override
    {
        visible = false;  // ordered out once the 0.1 s fade is over
        log.append(QStringLiteral("fadeOut"));
    }
    void dismiss() override { log.append(QStringLiteral("dismiss")); }

    QStringList& log;
    bool visible = false;
    QRectF at;
};

class RecordingGuideHost final : public AccessibilityGuideHost {
public:
    explicit RecordingGuideHost(QStringList& callLog) : log(callLog) {}

    bool setupWaits() override { return waits; }
    void pushLayer(std::function<void()> close) override
    {
        log.append(QStringLiteral("push"));
        layerClose = std::move(close);
    }
    void popLayer() override { log.append(QStringLiteral("pop")); }
    std::unique_ptr<GuidePanel> makePanel(AccessibilityGuide&) override
    {
        if (!makesPanels)
            return nullptr;
        auto made = std::make_unique<RecordedGuidePanel>(log);
        panel = made.get();
        return made;
    }
    std::optional<QRectF> setupFrame() override { return frame; }
    std::optional<QRectF> screenArea() override { return area; }
    void bringSetupForward() override { log.append(QStringLiteral("setupForward")); }

    QStringList& log;
    bool waits = true;
    bool makesPanels = true;
    std::optional<QRectF> frame;
    std::optional<QRectF> area;
    // The close the guide registered; the last panel made.
    std::function<void()> layerClose;
    RecordedGuidePanel* panel = nullptr;
};
