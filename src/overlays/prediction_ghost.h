#pragma once
// The ghost text of a prediction: a click-through overlay panel right of the caret holding one
// line of faint text, faded in when it appears. Without a compositing manager nothing can be
// see-through: the panel is filled with the ghost colour laid over the field's likely background
// and cut to the pixels of its glyphs, drawn without antialiasing so that no dark fringe shows.

#include "overlays/prediction_controller.h"

#include <memory>

class OverlayPanel;
class QPropertyAnimation;
class QQuickItem;
class QRegion;
class WindowCompositing;

class PredictionGhost final : public PredictionView {
public:
    static constexpr std::chrono::milliseconds fadeIn{120};

    // No compositing port counts as no compositor.
    explicit PredictionGhost(const WindowCompositing* compositing = nullptr);
    ~PredictionGhost() override;

    void show(const QString& text, const QFont& font, const QColor& colour, const QRectF& frame) override;
    void hide() override;
    bool isVisible() const override;

    // The text item, for tests; none when it did not load.
    QQuickItem* label() const { return m_label; }
    // The opaque colour a ghost of `colour` is filled with where nothing blends it.
    static QColor solidColour(const QColor& colour);
    // The pixels (of a window `ratio` times as dense as its points) that the text's glyphs cover,
    // drawn without antialiasing with its baseline `top` plus the font's ascent down.
    static QRegion glyphPixels(const QString& text, const QFont& font, const QSizeF& size, qreal top, qreal ratio);

private:
    const WindowCompositing* m_compositing;
    std::unique_ptr<OverlayPanel> m_panel;
    QQuickItem* m_label = nullptr;
    QPropertyAnimation* m_fade = nullptr;
    bool m_cut = false;
};
