#pragma once
// A reading panel that keeps the frame it is given and records how it was fitted and placed.

#include "translate/reading_frame.h"

#include <vector>

class FakeReadingPanel final : public ReadingPanel {
public:
    QRectF frame() const override { return shownFrame; }
    void setFrame(const QRectF& frame) override { shownFrame = frame; }
    std::optional<QString> screenName() const override { return onScreen; }
    void fitToContent(double maxHeight) override
    {
        fits.push_back(maxHeight);
        shownFrame.setHeight(std::min(contentHeight, maxHeight));
    }
    void placeBeside(const std::optional<QRectF>& anchor) override { placedBeside.push_back(anchor); }

    QRectF shownFrame;
    std::optional<QString> onScreen;
    double contentHeight = 400;
    std::vector<double> fits;
    std::vector<std::optional<QRectF>> placedBeside;
};
