#pragma once
// The mascot's drawing and motion, apart from any window: the layer tree built from the
// definition, the layout pass, mood application, the confetti burst and the flight. Times are
// seconds on the view clock; the owner (AnimatedMarkView) feeds it the clock and the appearance.

#include "mascot/animated_mark.h"
#include "mascot/mascot_definition.h"
#include "mascot/mascot_layers.h"
#include "ui/palette.h"

#include <QSizeF>

#include <optional>

class QPainter;

namespace mascot_scene {
// A track as a keyframe animation: the hold before the first key, the wrap key of a loop.
mascot_layers::Animation trackAnimation(const AnimatedMark::Track& track, double beginTime, double timeOffset);
// The badge's pop from the definition's [time, scale] pairs (others are passed over).
mascot_layers::Animation popAnimation(const std::vector<std::vector<double>>& keys, double beginTime);
// The key path and the keyframe value of a track's property.
mascot_layers::KeyPath keyPathOf(AnimatedMark::Track::Property property);
mascot_layers::Value keyValue(AnimatedMark::Track::Property property, const AnimatedMark::Track::Key& key);
mascot_layers::Value poseValue(AnimatedMark::Track::Property property, double value);
// The fill of a confetti piece, by its palette index.
QColor confettoColor(qint64 paletteIndex, ColorScheme scheme);
// The glyph's transform into the badge: view box origin at the glyph square's origin, its width
// filling the square's side; none when the view box is not four numbers with a width above 0.
std::optional<QTransform> badgeGlyphTransform(const std::vector<double>& viewBox, double badgeBoundsSide, double glyphSide);
// The flight window's rectangle around two screen rectangles (Qt's top-left coordinates), and the
// two in the window's own coordinates.
struct FlightFrames {
    QRectF window;
    QRectF from;
    QRectF to;
};
FlightFrames flightFrames(const QRectF& from, const QRectF& to);
}  // namespace mascot_scene

class MascotScene {
public:
    enum LayerId {
        backing,
        burst,
        art,
        youMove,
        you,
        aiMove,
        ai,
        aiBody,
        eyes,
        leftEye,
        rightEye,
        badgeLayer,
        badgeRingShape,
        badgeDisc,
        badgeGlyph
    };

    MascotScene(const MascotDefinition& definition, double markSize, double blinkOffset);

    // Each setter says whether the scene needs a layout pass (the owner asks for one).
    bool setMarkSize(double markSize);
    bool setBadgeRing(const PaletteColor& ring);
    bool setBadge(std::optional<AnimatedMark::Badge> badge);
    bool setMood(std::optional<AnimatedMark::Mood> mood);
    void setMoodDelay(double seconds) { m_moodDelay = seconds; }
    bool setViewSize(QSizeF size);

    double markSize() const { return m_markSize; }
    const std::optional<AnimatedMark::Mood>& mood() const { return m_mood; }
    bool isFlying() const { return m_isFlying; }
    double blinkOffset() const { return m_blinkOffset; }

    // The layout pass: places the art and the badge, then applies the mood when it changed.
    void layout(double now, ColorScheme scheme);
    // Throws the confetti, starting `startTime` (plus the burst's own delays).
    void playBurst(double startTime, ColorScheme scheme);
    // Flies the drawing from one rectangle to another (view coordinates), then fades it out.
    void playFlight(const QRectF& from, const QRectF& to, double duration, double now);

    void draw(QPainter& painter, double time) const;
    bool animatesAfter(double time) const { return m_tree.animatesAfter(backing, time); }
    // Whether only endless loops (the idle drift, the blink) still move after `time`.
    bool onlyLoopsAfter(double time) const { return animatesAfter(time) && !m_tree.playsOnceAfter(backing, time); }
    // How far the drawing moves from `from` to `to`, in points (see LayerTree::largestChange).
    double changeBetween(double from, double to) const { return m_tree.largestChange(backing, from, to); }

    const mascot_layers::LayerTree& tree() const { return m_tree; }
    const mascot_layers::Layer& layer(LayerId id) const { return m_tree.at(id); }
    mascot_layers::Presentation present(LayerId id, double time) const { return m_tree.present(id, time); }

private:
    void build();
    void updateBadge(ColorScheme scheme);
    void applyMood(double now, ColorScheme scheme);
    int layerOf(AnimatedMark::Track::Part part) const;

    const MascotDefinition& m_definition;
    double m_markSize;
    std::optional<AnimatedMark::Mood> m_mood;
    double m_moodDelay = 0;
    std::optional<AnimatedMark::Badge> m_badge;
    PaletteColor m_badgeRing = paletteColor(PaletteToken::panelBackground);
    bool m_moodChanged = true;
    bool m_isFlying = false;
    double m_blinkOffset;
    QSizeF m_viewSize;
    mascot_layers::LayerTree m_tree;
};
