/*
 * Decides whether a mouse selection deserves a pill and computes where the pill stands and may be
 * dragged. The results chain together: anchorRect turns the selection's bounds into the anchor,
 * pillFrame places the pill beside it, dragArea bounds a drag, and spotOf reduces the dropped pill
 * to a spot that pillFrame accepts later. No state is kept between calls, so the same anchor and
 * screen have to be passed through one showing.
 */
#include "overlays/selection_pill_rules.h"

#include <QStringView>

#include <cmath>

namespace selection_pill_rules {

namespace {

// Clamped into [low, high]; low when the range is empty.
double clamp(double value, double low, double high)
{
    return high > low ? std::min(high, std::max(low, value)) : low;
}

// Unnamed pointers are compared by shape with a narrow I-beam hot at its centre, standing and lying
// (for vertical text).
const PointerShape referenceBeams[] = {
    {QString(), QSize(8, 16), QPointF(4, 8)},
    {QString(), QSize(16, 8), QPointF(8, 4)},
};

// Compares proportions, so scaled cursors match: 16x32 with its hot spot at (8, 16) equals the
// standing beam, while 9x16 fails because 0.5625 is more than 0.03 from 0.5.
bool matches(const PointerShape& reference, const PointerShape& pointer)
{
    if (reference.size.width() <= 0 || reference.size.height() <= 0)
        return false;
    if (reference.hotSpot == pointer.hotSpot && reference.size == pointer.size)
        return true;
    const auto near = [](double a, double b) { return std::abs(a - b) < 0.03; };
    const double rw = reference.size.width(), rh = reference.size.height();
    const double pw = pointer.size.width(), ph = pointer.size.height();
    return near(rw / rh, pw / ph) && near(reference.hotSpot.x() / rw, pointer.hotSpot.x() / pw)
        && near(reference.hotSpot.y() / rh, pointer.hotSpot.y() / ph);
}

}  // namespace

bool appAllowed(const App& app, const AppContext& context)
{
    return app.bundleID && !app.bundleID->isEmpty() && app.pid != context.ownPid && !isPasswordManager(app.bundleID) && !app.block
        && !app.opensWebPages && context.pillAllowed && context.trusted && !context.secureInput;
}

bool isTextPointer(const std::optional<PointerShape>& pointer)
{
    if (!pointer)
        return false;
    static const QStringList beamNames{u"xterm"_qs, u"text"_qs, u"ibeam"_qs, u"vertical-text"_qs};
    if (beamNames.contains(pointer->name))
        return true;
    // Also keeps the divisions by the pointer's size in matches away from zero.
    if (pointer->size.width() <= 0 || pointer->size.height() <= 0)
        return false;
    return std::ranges::any_of(referenceBeams, [&](const PointerShape& reference) { return matches(reference, *pointer); });
}

bool hasLetter(const QString& text)
{
    // Whole code points are tested because half of a surrogate pair is not a letter by itself.
    // Empty text, or digits and punctuation alone, gives false.
    for (const char32_t scalar : QStringView(text).toUcs4()) {
        if (QChar::isLetter(scalar))
            return true;
    }
    return false;
}

QRectF anchorRect(const QRectF& bounds, double pressY, QPointF release)
{
    // Taking the minimum and maximum makes upward and downward drags alike. With bounds x 100 to
    // 500, y 200 to 500, a press at y 250 and a release at (300, 270), the anchor is x 100 to 332,
    // y 240 to 280.
    const double top = std::min(pressY, release.y()) - bandReach;
    const double bottom = std::max(pressY, release.y()) + bandReach;
    const QRectF band(QPointF(bounds.left(), top), QPointF(release.x() + bandPastRelease, bottom));
    const QRectF inside = bounds.intersected(band);
    // Bounds that miss the band, or are only a sliver inside it, give way to a line-high strip
    // centred on the release.
    if (inside.isNull() || inside.width() < 1 || inside.height() <= 0)
        return QRectF(release.x(), release.y() - 10, 1, 20);
    return inside;
}

QRectF pillFrame(const std::optional<PillSpot>& spot, QSizeF pill, const QRectF& anchor, const QRectF& screen)
{
    const double w = pill.width(), h = pill.height();
    // Over the anchor when there is room above it, else under it.
    double y = anchor.top() - gap - h >= screen.top() ? anchor.top() - gap - h : anchor.bottom() + gap;
    y = clamp(y, screen.top(), screen.bottom() - h);
    if (!spot)
        return QRectF(clamp(anchor.right() - w, screen.left() + leftRoom, screen.right() - w), y, w, h);

    // Unlike y, this height is not clamped: when the stored side lacks room, no x fits and the
    // search ends at the fallback.
    const double spotY = spot->below ? anchor.bottom() + gap : anchor.top() - gap - h;
    const QRectF fallback(clamp(anchor.left(), screen.left(), screen.right() - w), y, w, h);
    // The region holds every place a drag could leave the pill at, the default one included.
    const QRectF unplaced = pillFrame(std::nullopt, pill, anchor, screen);
    QRectF region = anchor.united(fallback)
                        .united(unplaced)
                        .adjusted(-spotRegion, -spotRegion, spotRegion, spotRegion)
                        .intersected(screen);
    if (region.isNull())
        region = anchor;
    const double low = region.left() + leftRoom;
    const double high = std::max(low, region.right() - w);
    const double preferred = clamp(anchor.left() + spot->offset, low, high);
    // Enough steps of 4 points to cross the whole range from any start; at least one even when low
    // equals high.
    const int steps = std::max(1, int(std::ceil((high - low) / gap)));
    const auto fits = [&](double x) { return screen.contains(QRectF(x - leftRoom, spotY, w + leftRoom, h)); };
    if (fits(preferred))
        return QRectF(preferred, spotY, w, h);
    // Widens outwards from the preferred place, right before left, so the nearest fitting step
    // wins.
    for (int k = 1; k <= steps; ++k) {
        for (const double x : {clamp(preferred + gap * k, low, high), clamp(preferred - gap * k, low, high)}) {
            if (fits(x))
                return QRectF(x, spotY, w, h);
        }
    }
    return fallback;
}

QRectF dragArea(const QRectF& pill, const QRectF& anchor, const QRectF& screen)
{
    const QRectF area = anchor.united(pill).adjusted(-spotRegion, -spotRegion, spotRegion, spotRegion).intersected(screen);
    return area.isEmpty() ? anchor : area;
}

PillSpot spotOf(const QRectF& pill, const QRectF& anchor)
{
    // Only side and horizontal offset survive, not the distance. For an anchor spanning y 240 to
    // 280, a middle at 316 is 36 from the bottom and 76 from the top, hence below; a tie counts as
    // above.
    const double middle = pill.center().y();
    const bool below = std::abs(middle - anchor.bottom()) < std::abs(middle - anchor.top());
    return PillSpot{below, pill.left() - anchor.left()};
}

}  // namespace selection_pill_rules
