/*
 * Keeps a tree of layers and draws it with QPainter as it stands at a given time. Layers sit in
 * one vector and refer to their children by index. present() starts from a layer's stored values
 * and lays its animations over them in list order, and draw() paints the outcome recursively. Time
 * passing changes nothing stored, so moments can be asked for in any order. The queries at the end
 * tell whether and how much the picture still moves, so that a caller can choose when to draw
 * next.
 */
#include "mascot/mascot_layers.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace mascot_layers {

QTransform Transform::matrix() const
{
    // QTransform puts each new step before the earlier ones, so a point is scaled first, then
    // rotated, then moved. With sx 2, tx 10 and no rotation, x = 1 lands on 12.
    QTransform matrix;
    matrix.translate(tx, ty);
    matrix.rotateRadians(rotation);
    matrix.scale(sx, sy);
    return matrix;
}

// A timing curve gives x and y from a hidden parameter s, so this first finds the s that yields x
// and then takes y there. Outside 0 to 1 the end values hold.
double curveValue(const motion::Bezier& curve, double x)
{
    if (x <= 0)
        return 0;
    if (x >= 1)
        return 1;
    // The curve starts at 0 and ends at 1, so the term for the start drops out. With p1 0.25, p2
    // 0.75 and s 0.5 it gives 0.09375 + 0.28125 + 0.125 = 0.5.
    const auto along = [](double p1, double p2, double s) {
        const double inverse = 1 - s;
        return 3 * inverse * inverse * s * p1 + 3 * inverse * s * s * p2 + s * s * s;
    };
    // x grows with s on a timing curve: halve the interval until x is met.
    double low = 0, high = 1, s = x;
    // Forty halvings narrow the interval to about 1e-12. This needs x1 and x2 within 0 to 1, as
    // otherwise x may not grow steadily with s.
    for (int step = 0; step < 40; ++step) {
        s = (low + high) / 2;
        if (along(curve.x1, curve.x2, s) < x)
            low = s;
        else
            high = s;
    }
    // The result may leave 0 to 1 when y1 or y2 does, which makes a value overshoot.
    return along(curve.y1, curve.y2, (low + high) / 2);
}

// Two values make one segment and so take one timing; without it the change is linear.
Animation Animation::basic(KeyPath keyPath, Value from, Value to, std::optional<motion::Bezier> timing)
{
    Animation animation;
    animation.keyPath = keyPath;
    animation.values = {from, to};
    animation.keyTimes = {0, 1};
    animation.timings = {timing};
    return animation;
}

std::optional<double> Animation::endTime() const
{
    if (repeatsForever)
        return std::nullopt;
    // An offset skips the start and so brings the end forward: begin 2, duration 1 and offset 0.25
    // end at 2.75. An offset past the duration ends at beginTime.
    return beginTime + std::max(0.0, duration - timeOffset);
}

namespace {
// Needs at least one value and one key time, and as many values as times; applyAnimation turns
// away an empty value list.
Value valueAt(const Animation& animation, double progress)
{
    const auto& values = animation.values;
    const auto& times = animation.keyTimes;
    if (progress <= times.front() || values.size() == 1)
        return values.front();
    if (progress >= times.back())
        return values.back();
    std::size_t segment = 0;
    // Stops at the last segment that has started. With times 0, 0.5, 0.5, 1 and progress 0.5 it
    // passes the empty middle segment, so a repeated time makes a jump.
    while (segment + 2 < times.size() && progress >= times[segment + 1])
        ++segment;
    const double span = times[segment + 1] - times[segment];
    if (span <= 0)
        return values[segment + 1];
    // Between times 0.2 and 0.6, progress 0.3 gives 0.25, so values 10 and 18 give 12 when no
    // timing bends it.
    double fraction = (progress - times[segment]) / span;
    if (segment < animation.timings.size() && animation.timings[segment])
        fraction = curveValue(*animation.timings[segment], fraction);
    const Value& from = values[segment];
    const Value& to = values[segment + 1];
    return {from.a + (to.a - from.a) * fraction, from.b + (to.b - from.b) * fraction};
}

}  // namespace

void applyValue(KeyPath keyPath, const Value& value, Presentation& presentation)
{
    Transform& transform = presentation.transform;
    switch (keyPath) {
    case KeyPath::position: presentation.position = {value.a, value.b}; break;
    case KeyPath::opacity: presentation.opacity = value.a; break;
    // Replaces the whole transform, including what earlier animations set, while the cases below
    // change only their own parts. An animation for one part must therefore come later in the list
    // to show.
    case KeyPath::transform: transform = Transform::scaled(value.a, value.b); break;
    case KeyPath::translation:
        transform.tx = value.a;
        transform.ty = value.b;
        break;
    case KeyPath::translationY: transform.ty = value.a; break;
    case KeyPath::scale: transform.sx = transform.sy = value.a; break;
    case KeyPath::scaleY: transform.sy = value.a; break;
    case KeyPath::rotationZ: transform.rotation = value.a; break;
    }
}

namespace {

// The animation's own time at `time` on its parent's, or none when it shows nothing then.
std::optional<double> localTime(const Animation& animation, double time)
{
    if (time < animation.beginTime) {
        // Before its start an animation shows nothing unless it fills backwards; then it holds the
        // moment it will start from.
        if (!animation.fillsBackwards)
            return std::nullopt;
        return animation.timeOffset;
    }
    const double local = time - animation.beginTime + animation.timeOffset;
    // Tested before the fmod, which has no usable result for a duration of 0.
    if (animation.duration <= 0)
        return animation.fillsForwards ? std::optional<double>(0.0) : std::nullopt;
    // Begin 1, offset 3 and duration 4 at time 3 give 5, which wraps to 1.
    if (animation.repeatsForever)
        return std::fmod(local, animation.duration);
    if (local >= animation.duration)
        return animation.fillsForwards ? std::optional<double>(animation.duration) : std::nullopt;
    return local;
}
}  // namespace

void applyAnimation(const Animation& animation, double time, Presentation& presentation)
{
    const std::optional<double> local = localTime(animation, time);
    // The presentation then keeps the stored value or what an earlier animation set.
    if (!local)
        return;
    if (!animation.group.empty()) {
        // Children count time from the group's own clock, so a repeating group restarts them. A
        // child that ends before the group shows nothing afterwards unless it fills forwards.
        for (const Animation& child : animation.group)
            applyAnimation(child, *local, presentation);
        return;
    }
    if (animation.values.empty())
        return;
    const double progress = animation.duration > 0 ? *local / animation.duration : (*local > 0 ? 1.0 : 0.0);
    applyValue(animation.keyPath, valueAt(animation, progress), presentation);
}

void Layer::addAnimation(const std::string& key, Animation animation)
{
    // Keeps keys unique. The new animation goes to the end, so it is applied last and wins over
    // others on the same key path.
    removeAnimation(key);
    animations.emplace_back(key, std::move(animation));
}

void Layer::removeAnimation(const std::string& key)
{
    std::erase_if(animations, [&](const auto& entry) { return entry.first == key; });
}

// The pointer is valid only until the layer's animations change.
const Animation* Layer::animation(const std::string& key) const
{
    for (const auto& [name, animation] : animations) {
        if (name == key)
            return &animation;
    }
    return nullptr;
}

// A negative parent makes a root. Adding may move the stored layers, so keep the returned index
// and not a reference; the parent is looked up after the push for that reason.
int LayerTree::add(Layer layer, int parent)
{
    m_layers.push_back(std::move(layer));
    const int index = static_cast<int>(m_layers.size()) - 1;
    if (parent >= 0)
        at(parent).children.push_back(index);
    return index;
}

void LayerTree::removeChildren(int index)
{
    std::vector<int> removed = std::move(at(index).children);
    at(index).children.clear();
    // Layers added last (the confetti) are freed; others stay unreachable until the tree goes.
    std::sort(removed.begin(), removed.end());
    // Only layers at the very end can go without shifting other indexes. With 12 layers and
    // children 5, 10 and 11, the last two are freed and 5 stays.
    while (!removed.empty() && removed.back() == static_cast<int>(m_layers.size()) - 1) {
        m_layers.pop_back();
        removed.pop_back();
    }
}

Presentation LayerTree::present(int index, double time) const
{
    const Layer& layer = at(index);
    Presentation presentation{layer.position, layer.transform, layer.opacity};
    for (const auto& entry : layer.animations)
        applyAnimation(entry.second, time, presentation);
    return presentation;
}

void LayerTree::draw(QPainter& painter, int index, double time) const
{
    const Layer& layer = at(index);
    if (layer.hidden)
        return;
    const Presentation shown = present(index, time);
    // Opacity multiplies down the tree: 0.5 within 0.5 gives 0.25. The clamp catches timings that
    // overshoot, and at 0 the children are skipped too.
    const double opacity = painter.opacity() * std::clamp(shown.opacity, 0.0, 1.0);
    if (opacity <= 0)
        return;
    painter.save();
    painter.setOpacity(opacity);
    // Layers pivot on their centre: their own coordinates are their bounds'.
    painter.translate(shown.position);
    // The true combines this with the painter's current transform, so the layer stays in its
    // parent's coordinates; without it the parent's placement would be lost.
    painter.setTransform(shown.transform.matrix(), true);
    painter.translate(-layer.bounds.center());
    if (layer.background) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(*layer.background);
        if (layer.cornerRadius > 0)
            painter.drawRoundedRect(layer.bounds, layer.cornerRadius, layer.cornerRadius);
        else
            painter.drawRect(layer.bounds);
    }
    if (!layer.path.isEmpty() && (layer.fill || layer.stroke)) {
        QPen pen(Qt::NoPen);
        if (layer.stroke) {
            pen = QPen(*layer.stroke, layer.lineWidth);
            if (layer.roundLines) {
                pen.setCapStyle(Qt::RoundCap);
                pen.setJoinStyle(Qt::RoundJoin);
            }
        }
        painter.setPen(pen);
        painter.setBrush(layer.fill ? QBrush(*layer.fill) : QBrush(Qt::NoBrush));
        painter.drawPath(layer.path);
    }
    // Drawn before the restore, so children inherit this layer's transform and opacity and lie
    // above its background and path.
    for (int child : layer.children)
        draw(painter, child, time);
    painter.restore();
}

bool LayerTree::animatesAfter(int index, double time) const
{
    const Layer& layer = at(index);
    for (const auto& entry : layer.animations) {
        const std::optional<double> end = entry.second.endTime();
        // An end exactly at the asked time counts as over; an animation without an end keeps this
        // true for good.
        if (!end || *end > time)
            return true;
    }
    return std::any_of(layer.children.begin(), layer.children.end(), [&](int child) { return animatesAfter(child, time); });
}

// Estimates the movement between two moments from those moments alone; what happens in between is
// not seen.
double LayerTree::largestChange(int index, double from, double to) const
{
    const Layer& layer = at(index);
    if (layer.hidden)
        return 0;
    const Presentation a = present(index, from);
    const Presentation b = present(index, to);
    const double radius = std::max(layer.bounds.width(), layer.bounds.height()) / 2;
    // Scale and rotation count by how far they move the edge: 0.1 radians at radius 20 is about 2.
    // An opacity change of 0.1 counts as 1.
    double change = std::hypot(b.position.x() - a.position.x(), b.position.y() - a.position.y())
        + std::hypot(b.transform.tx - a.transform.tx, b.transform.ty - a.transform.ty)
        + (std::abs(b.transform.sx - a.transform.sx) + std::abs(b.transform.sy - a.transform.sy)) * radius
        + std::abs(b.transform.rotation - a.transform.rotation) * radius + std::abs(b.opacity - a.opacity) * 10;
    // The largest single change counts, not the sum, and a child's is measured within its parent.
    for (int child : layer.children)
        change = std::max(change, largestChange(child, from, to));
    return change;
}

bool LayerTree::playsOnceAfter(int index, double time) const
{
    const Layer& layer = at(index);
    for (const auto& entry : layer.animations) {
        const std::optional<double> end = entry.second.endTime();
        // Endless animations are passed over here, unlike in animatesAfter; when that is true and
        // this is false, only loops remain.
        if (end && *end > time)
            return true;
    }
    return std::any_of(layer.children.begin(), layer.children.end(), [&](int child) { return playsOnceAfter(child, time); });
}

}  // namespace mascot_layers
