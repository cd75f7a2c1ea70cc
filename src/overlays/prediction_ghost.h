#pragma once
// The ghost text of a prediction: a click-through overlay panel right of the caret holding one
// line of faint text, faded in when it appears.

#include "overlays/prediction_controller.h"

#include <memory>

class OverlayPanel;
class QPropertyAnimation;
class QQuickItem;

class PredictionGhost final : public PredictionView {
public:
    static constexpr std::chrono::milliseconds fadeIn{120};

    PredictionGhost();
    ~PredictionGhost() override;

    void show(const QString& text, const QFont& font, const QColor& colour, const QRectF& frame) override;
    void hide() override;
    bool isVisible() const override;

    // The text item, for tests; none when it did not load.
    QQuickItem* label() const { return m_label; }

private:
    std::unique_ptr<OverlayPanel> m_panel;
    QQuickItem* m_label = nullptr;
    QPropertyAnimation* m_fade = nullptr;
};
