/*
 * Builds a fixed tree of layers from a mascot definition and turns moods, badges, confetti and
 * flights into model values and keyframe animations on that tree. Setters mostly store state and
 * report whether a layout pass is needed; the pass then sizes the art, refreshes the badge and, if
 * the mood is marked as changed, rebuilds the mood's pose and animations. Animations carry
 * absolute begin times on the view clock, so drawing only needs a time and changes nothing in the
 * scene. Pose values become model values, which show again once an animation that does not hold
 * its end has finished.
 */
#include "mascot/mascot_scene.h"

#include "mascot/mascot_shapes.h"

#include <QPainter>

#include <cmath>
#include <numbers>

using mascot_layers::Animation;
using mascot_layers::KeyPath;
using mascot_layers::Layer;
using mascot_layers::Value;
using MascotTrack = AnimatedMark::Track;

namespace mascot_scene {

// Two-axis scaling goes to KeyPath::transform because that path takes a pair of numbers, while
// KeyPath::scale takes one for both axes.
KeyPath keyPathOf(MascotTrack::Property property)
{
    switch (property) {
    case MascotTrack::Property::translation: return KeyPath::translation;
    case MascotTrack::Property::translationY: return KeyPath::translationY;
    case MascotTrack::Property::scale: return KeyPath::scale;
    case MascotTrack::Property::scaleXY: return KeyPath::transform;
    case MascotTrack::Property::scaleY: return KeyPath::scaleY;
    case MascotTrack::Property::rotation: return KeyPath::rotationZ;
    case MascotTrack::Property::opacity: break;
    }
    return KeyPath::opacity;
}

// Only translation and scaleXY use the key's second number; for the others it is dropped. Rotation
// keys are in degrees and layers turn in radians, so a key of 90 becomes about 1.571.
Value keyValue(MascotTrack::Property property, const MascotTrack::Key& key)
{
    switch (property) {
    case MascotTrack::Property::translation:
    case MascotTrack::Property::scaleXY: return {key.a, key.b};
    case MascotTrack::Property::rotation: return {key.a * std::numbers::pi / 180, 0};
    default: return {key.a, 0};
    }
}

// A pose gives one number per property, so scaleXY uses it for both axes and translation uses it
// for x alone, with y at 0. Degrees become radians as in keyValue, so a held angle and an animated
// one agree.
Value poseValue(MascotTrack::Property property, double value)
{
    switch (property) {
    case MascotTrack::Property::translation: return {value, 0};
    case MascotTrack::Property::scaleXY: return {value, value};
    case MascotTrack::Property::rotation: return {value * std::numbers::pi / 180, 0};
    default: return {value, 0};
    }
}

// Works on a copy of the keys, since it may add one at either end. With keys at 0.2 and 0.6 and a
// loop of 1, the keys become 0, 0.2, 0.6 and 1, the first and last of them repeating the value at
// 0.2, with three eased segments between them.
Animation trackAnimation(const MascotTrack& track, double beginTime, double timeOffset)
{
    std::vector<MascotTrack::Key> keys = track.keys;
    // Key times have to start at 0, so a late first key gets a twin at 0 and the value holds still
    // until the first key's own time.
    if (!keys.empty() && keys.front().t > 0)
        keys.insert(keys.begin(), {0, keys.front().a, keys.front().b});
    double duration = 0;
    if (track.loop) {
        duration = *track.loop;
        // The added key brings the value back to where the loop starts, so the repeat has no jump.
        // A loop that ends exactly on its last key gets none, and that key's value should then
        // match the first.
        if (!keys.empty() && duration > keys.back().t)
            keys.push_back({duration, keys.front().a, keys.front().b});
    } else if (!keys.empty()) {
        duration = keys.back().t;
    }
    Animation animation;
    animation.keyPath = keyPathOf(track.property);
    for (const MascotTrack::Key& key : keys) {
        animation.values.push_back(keyValue(track.property, key));
        // Key times are fractions of the duration. A lone key at 0 without a loop gives a duration
        // of 0, and the test avoids dividing by it.
        animation.keyTimes.push_back(duration > 0 ? key.t / duration : 0);
    }
    // There is one curve per gap between keys, so a single key has none, and the test keeps size()
    // - 1 from wrapping round on an empty list.
    if (keys.size() > 1)
        animation.timings.assign(keys.size() - 1, motion::easeInOutCurve);
    animation.duration = duration;
    animation.beginTime = beginTime + track.delay;
    animation.timeOffset = timeOffset;
    // Shows the first key's value during the track's delay instead of the model value. Nothing is
    // held after the end, so a track that plays once gives way to the layer's model value, which
    // the pose may have set.
    animation.fillsBackwards = true;
    animation.repeatsForever = track.loop.has_value();
    return animation;
}

// The last kept pair's time is the duration, so the pairs must be in time order. Times 0, 0.2 and
// 0.4 give a duration of 0.4 and key times 0, 0.5 and 1. Unlike trackAnimation, it adds no key at
// 0. With no usable pair the animation has no values and no duration.
Animation popAnimation(const std::vector<std::vector<double>>& keys, double beginTime)
{
    std::vector<std::pair<double, double>> kept;
    for (const auto& key : keys) {
        if (key.size() == 2)
            kept.emplace_back(key[0], key[1]);
    }
    Animation animation;
    animation.keyPath = KeyPath::scale;
    animation.duration = kept.empty() ? 0 : kept.back().first;
    for (const auto& [t, scale] : kept) {
        animation.values.push_back({scale, 0});
        animation.keyTimes.push_back(animation.duration > 0 ? t / animation.duration : 0);
    }
    if (kept.size() > 1)
        animation.timings.assign(kept.size() - 1, motion::easeInOutCurve);
    animation.beginTime = beginTime;
    animation.fillsBackwards = true;
    return animation;
}

// Any index other than 0, 1 or 2, negative ones included, gives teal.
QColor confettoColor(qint64 paletteIndex, ColorScheme scheme)
{
    switch (paletteIndex) {
    case 0: return paletteColor(PaletteToken::success).resolve(scheme);
    case 1: return paletteColor(PaletteToken::accent).resolve(scheme);
    case 2: return paletteColor(PaletteToken::slate).resolve(scheme);
    default: return paletteColor(PaletteToken::teal).resolve(scheme);
    }
}

// Qt applies the call made last to a point first: the view box origin moves to 0, the result is
// scaled, and then it is centred in the badge. For a view box of 0 0 24 24, a badge side of 20 and
// a glyph side of 12, the scale is 0.5 and the origin 4, so (12, 12) lands on (10, 10). The view
// box height plays no part in the scale.
std::optional<QTransform> badgeGlyphTransform(const std::vector<double>& viewBox, double badgeBoundsSide, double glyphSide)
{
    if (viewBox.size() != 4 || viewBox[2] <= 0)
        return std::nullopt;
    const double origin = (badgeBoundsSide - glyphSide) * 0.5;
    QTransform transform;
    transform.translate(origin, origin);
    transform.scale(glyphSide / viewBox[2], glyphSide / viewBox[2]);
    transform.translate(-viewBox[0], -viewBox[1]);
    return transform;
}

// The window has 8 units to spare on each side. A 40 by 40 rectangle at (100, 100) and an 80 by 80
// one at (300, 200) give a 296 by 196 window at (92, 92), in which they sit at (8, 8) and (208,
// 108).
FlightFrames flightFrames(const QRectF& from, const QRectF& to)
{
    const QRectF window = from.united(to).adjusted(-8, -8, 8, 8);
    const QPointF origin = window.topLeft();
    return {window, from.translated(-origin), to.translated(-origin)};
}
}  // namespace mascot_scene

namespace {
QRectF unionOfEyes(const MascotDefinition& definition)
{
    return definition.box.leftEye.rect().united(definition.box.rightEye.rect());
}

// Bounds and position share the definition's coordinates, so nested layers can be placed by their
// boxes without converting to the parent's.
Layer boxLayer(const char* name, const QRectF& box)
{
    Layer layer;
    layer.name = name;
    layer.bounds = box;
    layer.position = box.center();
    return layer;
}

// The fill is the light palette value whatever the colour scheme, so the figures need no update
// when the appearance changes. The rim's opacity is clamped to the 0 to 1 range that setAlphaF
// takes.
Layer figureLayer(const char* name, const QRectF& box, double corner, PaletteToken fill, const MascotDefinition::Rim& rim)
{
    Layer layer = boxLayer(name, box);
    layer.path = mascot_shapes::bubblePath(box, corner);
    layer.fill = paletteColor(fill).light;
    QColor stroke(Qt::white);
    stroke.setAlphaF(static_cast<float>(std::clamp(rim.opacity, 0.0, 1.0)));
    layer.stroke = stroke;
    layer.lineWidth = rim.width;
    return layer;
}
}  // namespace

// The definition is kept by reference and read on later layouts and moods, so it must outlive the
// scene. The view starts as a square of the mark's size until setViewSize is called.
MascotScene::MascotScene(const MascotDefinition& definition, double markSize, double blinkOffset)
    : m_definition(definition), m_markSize(markSize), m_blinkOffset(blinkOffset), m_viewSize(markSize, markSize)
{
    build();
}

// LayerId values are used as tree indexes, so layers must be added in exactly the enum's order:
// backing is 0, burst 1, art 2, and so on to badgeGlyph. A layer added, removed or moved here
// needs the same change in the enum. Confetti pieces are added later and so come after these.
void MascotScene::build()
{
    const MascotDefinition& d = m_definition;
    Layer root;
    root.name = "backing";
    m_tree.add(root);
    Layer confetti;
    confetti.name = "burst";
    m_tree.add(confetti, backing);
    Layer whole = boxLayer("art", d.view.rect());
    m_tree.add(whole, backing);

    const QRectF youBox = d.box.you.rect();
    const QRectF aiBox = d.box.ai.rect();
    // Each figure sits in an outer layer with the same box. Animations are keyed by property
    // within a layer, so two tracks on the same property can run together when one is on the outer
    // layer and one on the inner.
    m_tree.add(boxLayer("youMove", youBox), art);
    m_tree.add(figureLayer("you", youBox, d.corner, PaletteToken::mascotOrange, d.skins.mac.you), youMove);
    m_tree.add(boxLayer("aiMove", aiBox), art);
    m_tree.add(boxLayer("ai", aiBox), aiMove);
    m_tree.add(figureLayer("aiBody", aiBox, d.corner, PaletteToken::mascotNavy, d.skins.mac.ai), ai);
    // The eyes are a sibling of the body under ai: they follow ai's motion, yet can blink or shut
    // without squashing the body.
    m_tree.add(boxLayer("eyes", unionOfEyes(d)), ai);
    for (const auto& [name, box] : {std::pair("leftEye", d.box.leftEye.rect()), std::pair("rightEye", d.box.rightEye.rect())}) {
        Layer eye = boxLayer(name, box);
        eye.background = paletteColor(PaletteToken::mascotCyan).light;
        eye.cornerRadius = d.eyeCorner;
        m_tree.add(eye, eyes);
    }

    // The ring surrounds the badge box on both sides. With a ring of 2 and a box of 16 the side is
    // 20, and insetting the disc by the ring leaves it 16 wide.
    const double side = 2 * d.badge.ring + d.badge.box.side;
    Layer badge;
    badge.name = "badge";
    badge.bounds = QRectF(0, 0, side, side);
    badge.position = QPointF(d.view.x + d.badge.box.cx, d.view.y + d.badge.box.cy);
    badge.hidden = true;
    m_tree.add(badge, art);
    Layer ring;
    ring.name = "badgeRing";
    ring.path.addEllipse(badge.bounds);
    m_tree.add(ring, badgeLayer);
    Layer disc;
    disc.name = "badgeDisc";
    disc.path.addEllipse(badge.bounds.adjusted(d.badge.ring, d.badge.ring, -d.badge.ring, -d.badge.ring));
    m_tree.add(disc, badgeLayer);
    Layer glyph;
    glyph.name = "badgeGlyph";
    glyph.lineWidth = d.badge.glyph.stroke;
    glyph.roundLines = true;
    m_tree.add(glyph, badgeLayer);
    // Shapes whose own coordinates are their parent's: bounds with the parent's centre.
    for (LayerId id : {badgeRingShape, badgeDisc, badgeGlyph}) {
        m_tree.at(id).bounds = badge.bounds;
        m_tree.at(id).position = badge.bounds.center();
    }
}

bool MascotScene::setMarkSize(double markSize)
{
    if (markSize == m_markSize)
        return false;
    m_markSize = markSize;
    return true;
}

// Does not compare with the old ring, so each call asks for a layout; the colour reaches the layer
// in updateBadge.
bool MascotScene::setBadgeRing(const PaletteColor& ring)
{
    m_badgeRing = ring;
    return true;
}

// A badge that appears or goes also marks the mood as changed, because its pop is added along with
// the mood's animations. The mood's own tracks therefore start again too.
bool MascotScene::setBadge(std::optional<AnimatedMark::Badge> badge)
{
    const bool shownChanged = badge.has_value() != m_badge.has_value();
    m_badge = badge;
    if (shownChanged)
        m_moodChanged = true;
    return shownChanged;
}

// Setting the mood that is already there does nothing, so its running animations are not
// restarted.
bool MascotScene::setMood(std::optional<AnimatedMark::Mood> mood)
{
    if (mood == m_mood)
        return false;
    m_mood = mood;
    m_moodChanged = true;
    return true;
}

bool MascotScene::setViewSize(QSizeF size)
{
    if (size == m_viewSize)
        return false;
    m_viewSize = size;
    return true;
}

void MascotScene::layout(double now, ColorScheme scheme)
{
    const QRectF bounds(QPointF(0, 0), m_viewSize);
    Layer& root = m_tree.at(backing);
    root.bounds = bounds;
    root.position = bounds.center();
    Layer& confetti = m_tree.at(burst);
    confetti.bounds = bounds;
    confetti.position = bounds.center();
    // In flight the art's position and scale belong to playFlight, and a layout must not pull it
    // back to the centre. Otherwise a 48 point mark over a view box 24 wide gives a scale of 2.
    if (!m_isFlying) {
        const double k = m_markSize / m_definition.view.rect().width();
        Layer& whole = m_tree.at(art);
        whole.position = bounds.center();
        whole.transform = mascot_layers::Transform::scaled(k, k);
    }
    updateBadge(scheme);
    // Layouts for a new size or appearance skip this, so they don't restart the mood. `now`
    // becomes the base time of its animations.
    if (m_moodChanged) {
        m_moodChanged = false;
        applyMood(now, scheme);
    }
}

// Runs on every layout so the badge colours follow the scheme. The layer is hidden both when no
// badge is set and when the definition has no look for it.
void MascotScene::updateBadge(ColorScheme scheme)
{
    Layer& badge = m_tree.at(badgeLayer);
    const MascotDefinition::Badge::Kind* kind = m_badge ? m_definition.badgeKind(*m_badge) : nullptr;
    if (!kind) {
        badge.hidden = true;
        return;
    }
    badge.hidden = false;
    const MascotDefinition::Badge& look = m_definition.badge;
    // The glyph's side is a fraction of the badge box: a box of 16 and a glyph side of 0.5 give 8.
    const double glyphSide = look.box.side * look.glyph.side;
    QPainterPath glyphPath;
    // An unusable view box leaves the glyph path empty, while the ring and disc are still
    // coloured.
    if (const auto transform = mascot_scene::badgeGlyphTransform(kind->view, badge.bounds.width(), glyphSide)) {
        for (const std::string& shape : kind->paths)
            glyphPath.addPath(transform->map(mascot_shapes::path(QString::fromStdString(shape))));
    }
    Layer& glyph = m_tree.at(badgeGlyph);
    glyph.path = glyphPath;
    glyph.stroke = mascot_shapes::DynamicColor(look.glyph.ink).resolve(scheme);
    m_tree.at(badgeRingShape).fill = m_badgeRing.resolve(scheme);
    m_tree.at(badgeDisc).fill = mascot_shapes::DynamicColor(kind->colour).resolve(scheme);
}

int MascotScene::layerOf(MascotTrack::Part part) const
{
    switch (part) {
    case MascotTrack::Part::art: return art;
    case MascotTrack::Part::youMove: return youMove;
    case MascotTrack::Part::you: return you;
    case MascotTrack::Part::aiMove: return aiMove;
    case MascotTrack::Part::ai: return ai;
    case MascotTrack::Part::eyes: return eyes;
    case MascotTrack::Part::leftEye: return leftEye;
    case MascotTrack::Part::rightEye: break;
    }
    return rightEye;
}

// Starts from a clean slate, then sets the model values, then adds the animations. The reset has
// to come before the pose, since pose values are written on top of what the layer holds and would
// otherwise mix with the previous mood's.
void MascotScene::applyMood(double now, ColorScheme scheme)
{
    constexpr LayerId moving[] = {youMove, you, aiMove, ai, eyes, leftEye, rightEye};
    // Every earlier mood animation goes; only a running flight keeps the art.
    for (LayerId id : moving)
        m_tree.at(id).animations.clear();
    std::erase_if(m_tree.at(art).animations, [](const auto& entry) { return entry.first != "flight"; });
    m_tree.at(badgeLayer).animations.clear();
    m_tree.removeChildren(burst);

    for (LayerId id : moving) {
        m_tree.at(id).transform = {};
        m_tree.at(id).opacity = 1;
    }
    // A flight leaves the art's model opacity at 0 so that it stays gone after the fade; resetting
    // it would bring the drawing back.
    if (!m_isFlying)
        m_tree.at(art).opacity = 1;
    const bool shut = m_mood && m_mood->kind == AnimatedMark::MoodKind::shut;
    m_tree.at(eyes).transform = mascot_layers::Transform::scaled(1, shut ? m_definition.shutScale() : 1);

    const MascotDefinition::MoodEntry* entry = m_mood ? m_definition.moodEntry(*m_mood) : nullptr;
    const bool holding = m_mood && m_mood->kind == AnimatedMark::MoodKind::hold;
    std::optional<AnimatedMark::Pose> pose;
    // A held mood brings its own pose and, further down, plays no tracks and no blink. For other
    // moods the pose comes from the definition's entry, if there is one.
    if (holding)
        pose = m_mood->pose;
    else if (entry)
        pose = entry->pose;
    if (pose) {
        for (const MascotDefinition::PoseEntry::Value& value : m_definition.poseValues(*pose)) {
            Layer& layer = m_tree.at(layerOf(value.part));
            // Begins with the layer's current values so that several pose values for one layer add
            // up, such as a shift and a turn. Position is not copied back because no track
            // property maps to KeyPath::position.
            mascot_layers::Presentation held{layer.position, layer.transform, layer.opacity};
            mascot_layers::applyValue(mascot_scene::keyPathOf(value.property),
                                      mascot_scene::poseValue(value.property, value.value), held);
            layer.transform = held.transform;
            layer.opacity = held.opacity;
        }
    }
    if (!m_mood)
        return;

    // The mood delay moves tracks, blink, confetti and badge pop together. With now at 10, a mood
    // delay of 0.3 and a track delay of 0.2, that track begins at 10.5.
    const double start = now + m_moodDelay;
    if (entry && !holding) {
        for (const MascotTrack& track : entry->tracks)
            m_tree.at(layerOf(track.part))
                .addAnimation(AnimatedMark::propertyName(track.property), mascot_scene::trackAnimation(track, start, 0));
        if (entry->blinksAfter) {
            Animation blink = mascot_scene::trackAnimation(m_definition.blink, start + *entry->blinksAfter, m_blinkOffset);
            // trackAnimation turns this on, but before its start the blink must not put its first
            // value over whatever the eyes are doing in the mood's tracks.
            blink.fillsBackwards = false;
            m_tree.at(eyes).addAnimation("blink", std::move(blink));
        }
    }
    if (m_mood->kind == AnimatedMark::MoodKind::highFive)
        playBurst(start, scheme);
    if (m_badge) {
        // The definition lists pop times by mood name; a mood that is not listed shows the badge
        // without a pop.
        const auto at = m_definition.badge.at.find(m_mood->name().toStdString());
        if (at != m_definition.badge.at.end())
            m_tree.at(badgeLayer)
                .addAnimation("pop", mascot_scene::popAnimation(m_definition.badge.pop.keys, start + at->second));
    }
}

// Adds to the pieces already under the burst layer; they are removed the next time a mood is
// applied. Each piece has a model opacity of 0 and its animation fills neither way, so it shows
// only while it is being thrown.
void MascotScene::playBurst(double startTime, ColorScheme scheme)
{
    const MascotDefinition::Burst& look = m_definition.burst;
    const QPointF centre = QRectF(QPointF(0, 0), m_viewSize).center();
    const motion::Bezier ease{look.ease[0], look.ease[1], look.ease[2], look.ease[3]};
    for (const Confetto& piece : Confetto::pieces(m_definition)) {
        Layer layer;
        layer.name = "confetto";
        layer.bounds = QRectF(QPointF(0, 0), piece.size);
        layer.position = centre;
        layer.cornerRadius = look.corner;
        layer.opacity = 0;
        layer.background = mascot_scene::confettoColor(piece.paletteIndex, scheme);
        // Distances are given for a mark of the medallion's size and grow with the mark: a
        // distance of 40 with a medallion of 32 and a mark of 64 reaches 80. The angle is used as
        // radians, and the spin below is in degrees.
        const double reach = piece.distance * m_markSize / look.medallion;
        const QPointF end = centre + QPointF(reach * std::cos(piece.angle), reach * std::sin(piece.angle));
        Animation fade;
        fade.keyPath = KeyPath::opacity;
        fade.values = {{1, 0}, {1, 0}, {0, 0}};
        // Fully opaque for the first 60 percent, then a linear fade: over 2 seconds the fade
        // starts at 1.2.
        fade.keyTimes = {0, 0.6, 1};
        fade.timings = {std::nullopt, std::nullopt};
        Animation throwing;
        throwing.group = {Animation::basic(KeyPath::position, {centre.x(), centre.y()}, {end.x(), end.y()}, ease),
                          Animation::basic(KeyPath::rotationZ, {0, 0}, {piece.spin * std::numbers::pi / 180, 0}, ease), fade};
        // Group members run on the group's own time, so each needs its own duration besides the
        // group's.
        for (Animation& part : throwing.group)
            part.duration = look.duration;
        throwing.duration = look.duration;
        throwing.beginTime = startTime + look.at + piece.delay;
        layer.addAnimation("burst", std::move(throwing));
        m_tree.add(std::move(layer), burst);
    }
}

// Once set, the flying flag stays set, so later layouts no longer place the art. Only the
// rectangles' widths decide the scale: with a view box 32 wide, going from a width of 64 to one of
// 16 scales from 2 to 0.5.
void MascotScene::playFlight(const QRectF& from, const QRectF& to, double duration, double now)
{
    m_isFlying = true;
    const double width = m_definition.view.rect().width();
    const double startScale = from.width() / width;
    const double endScale = to.width() / width;
    Layer& whole = m_tree.at(art);
    // The model values are the flight's end state, at the target and invisible, so the art does
    // not reappear when the animation group ends.
    whole.position = to.center();
    whole.transform = mascot_layers::Transform::scaled(endScale, endScale);
    whole.opacity = 0;

    const MascotDefinition::Flight& flight = m_definition.flight;
    const motion::Bezier curve{flight.curve[0], flight.curve[1], flight.curve[2], flight.curve[3]};
    Animation move =
        Animation::basic(KeyPath::position, {from.center().x(), from.center().y()}, {to.center().x(), to.center().y()}, curve);
    Animation scale = Animation::basic(KeyPath::scale, {startScale, 0}, {endScale, 0}, curve);
    for (Animation* part : {&move, &scale}) {
        part->duration = duration;
        // Both parts end before the group does, and this holds them at the target while the fade
        // finishes.
        part->fillsForwards = true;
    }
    const double total = duration + flight.fade;
    Animation fade;
    fade.keyPath = KeyPath::opacity;
    fade.values = {{1, 0}, {1, 0}, {0, 0}};
    // Opacity holds until the movement ends and only then drops. A flight of 0.4 with a fade of
    // 0.1 lasts 0.5 in all, which puts the middle key at 0.8.
    fade.keyTimes = {0, total > 0 ? duration / total : 0, 1};
    fade.timings = {std::nullopt, std::nullopt};
    fade.duration = total;
    Animation group;
    group.group = {move, scale, fade};
    group.duration = total;
    group.beginTime = now;
    // applyMood spares this key on the art, so a mood change in mid-flight does not cut the flight
    // short. A second flight replaces the first.
    whole.addAnimation("flight", std::move(group));
}

// Leaves antialiasing switched on in the caller's painter, as the painter's state is not saved
// here.
void MascotScene::draw(QPainter& painter, double time) const
{
    painter.setRenderHint(QPainter::Antialiasing);
    m_tree.draw(painter, backing, time);
}
