#pragma once
// A small layer tree with explicit keyframe animations. Layers hold model values (position,
// transform, opacity, path, colours); animations are stored with absolute begin times on the view
// clock, so what a layer shows at time t is a pure function of the tree and t.

#include "ui/motion.h"

#include <QColor>
#include <QPainterPath>
#include <QRectF>
#include <QTransform>

#include <optional>
#include <string>
#include <utility>
#include <vector>

class QPainter;

namespace mascot_layers {

enum class KeyPath { position, opacity, transform, translation, translationY, scale, scaleY, rotationZ };

// A keyframe value: a point or size (a, b), a scale transform (a, b) for KeyPath::transform, or a
// single number in a.
struct Value {
    double a = 0;
    double b = 0;
    friend bool operator==(const Value&, const Value&) = default;
};

// A transform made of parts, as the layer key paths address them: translation, then rotation
// about z, then scale, applied to a point in reverse.
struct Transform {
    double tx = 0, ty = 0;
    double sx = 1, sy = 1;
    double rotation = 0;  // radians

    static Transform scaled(double x, double y) { return {0, 0, x, y, 0}; }
    QTransform matrix() const;
    friend bool operator==(const Transform&, const Transform&) = default;
};

// y for x on the cubic timing curve through (0, 0), (x1, y1), (x2, y2), (1, 1).
double curveValue(const motion::Bezier& curve, double x);

struct Animation {
    KeyPath keyPath = KeyPath::opacity;
    std::vector<Value> values;
    std::vector<double> keyTimes;  // 0 to 1, one per value
    // One per segment between two values; none is linear.
    std::vector<std::optional<motion::Bezier>> timings;
    double beginTime = 0;  // on the parent's time: the clock, or the group's own time
    double duration = 0;
    double timeOffset = 0;
    bool repeatsForever = false;
    bool fillsBackwards = false;
    bool fillsForwards = false;
    std::vector<Animation> group;  // non-empty: a group that plays these on its own time

    // From one value to another over the whole duration, along one curve (none: linear).
    static Animation basic(KeyPath keyPath, Value from, Value to, std::optional<motion::Bezier> timing);
    // The end of its last play on the parent's time; none when it repeats without end.
    std::optional<double> endTime() const;
};

// What a layer shows at a moment: its model values with its animations applied.
struct Presentation {
    QPointF position;
    Transform transform;
    double opacity = 1;
};

struct Layer {
    std::string name;
    QRectF bounds;
    QPointF position;
    Transform transform;
    double opacity = 1;
    bool hidden = false;
    std::optional<QColor> background;
    double cornerRadius = 0;
    QPainterPath path;  // in the layer's own coordinates
    std::optional<QColor> fill;
    std::optional<QColor> stroke;
    double lineWidth = 1;
    bool roundLines = false;
    std::vector<int> children;
    // Added last plays last; adding under a key that is there replaces that animation.
    std::vector<std::pair<std::string, Animation>> animations;

    void addAnimation(const std::string& key, Animation animation);
    void removeAnimation(const std::string& key);
    const Animation* animation(const std::string& key) const;
};

class LayerTree {
public:
    // Adds a layer as the last child of `parent` (-1: a root); gives its index.
    int add(Layer layer, int parent = -1);
    Layer& at(int index) { return m_layers[static_cast<std::size_t>(index)]; }
    const Layer& at(int index) const { return m_layers[static_cast<std::size_t>(index)]; }
    void removeChildren(int index);

    Presentation present(int index, double time) const;
    // Draws the layer and what it holds as they are at `time`.
    void draw(QPainter& painter, int index, double time) const;
    // Whether anything under the layer can still change after `time`.
    bool animatesAfter(int index, double time) const;
    // Whether an animation under the layer that ends (one that plays once) still runs after `time`.
    bool playsOnceAfter(int index, double time) const;
    // How far anything under the layer has moved from `from` to `to`, in points: a change of
    // position, scale or turn as the distance its edge travels, a change of opacity as if it moved
    // by 10 points for the whole range.
    double largestChange(int index, double from, double to) const;

private:
    std::vector<Layer> m_layers;
};

// Sets one value at a key path, as an animation or a held setting does.
void applyValue(KeyPath keyPath, const Value& value, Presentation& presentation);
// Applies one animation's value at `time` (on its parent's time) to a presentation.
void applyAnimation(const Animation& animation, double time, Presentation& presentation);

}  // namespace mascot_layers
