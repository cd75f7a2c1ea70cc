/*
 * Decides how large the reading window is and where it appears, and remembers both. The functions
 * in reading_frame do the arithmetic on plain rectangles; the InlineSettings methods store the
 * results as JSON, one spot per bundle ID and one size for all. ReadingFrame joins them to the
 * live panel and screens. A drag starts by recording pointer and panel frame in m_start, which
 * beginMove() does for a move and the first resize() for a resize; saveSpot() or endResize() then
 * clears it and stores the outcome.
 */
#include "translate/reading_frame.h"

#include "common/json_record.h"
#include "inline/inline_settings.h"
#include "platform/defaults.h"
#include "platform/screens.h"
#include "platform/settings_keys.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// One record serves both encoding and decoding, so the two cannot drift apart. The quoted names
// are the keys in stored settings; renaming one would lose values already saved.
constexpr auto readingSizeJson = json::record<ReadingSize>(json::field("width", &ReadingSize::width),
                                                           json::field("height", &ReadingSize::height));
constexpr auto readingSpotJson = json::record<ReadingSpot>(json::field("display", &ReadingSpot::display),
                                                           json::field("x", &ReadingSpot::x),
                                                           json::field("y", &ReadingSpot::y));

// Turns a distance into a share from 0 to 1: 300 of 1200 gives 0.25, and a negative distance gives
// 0. An extent of 1 or less is not divided by, which rules out division by zero.
double spotFraction(double distance, double extent)
{
    const double value = extent <= 1 ? distance : distance / extent;
    // Written as a negation so that NaN ends up here too.
    if (!(value > 0))
        return 0;
    return std::min(value, 1.0);
}

}  // namespace

void to_json(Json& json, const ReadingSize& size)
{
    readingSizeJson.encode(json, size);
}

void from_json(const Json& json, ReadingSize& size)
{
    readingSizeJson.decode(json, size);
}

void to_json(Json& json, const ReadingSpot& spot)
{
    readingSpotJson.encode(json, spot);
}

void from_json(const Json& json, ReadingSpot& spot)
{
    readingSpotJson.decode(json, spot);
}

namespace reading_frame {

// The number is stored with a spot and compared in later runs, so it must come out the same each
// time. Overflow in the multiplication is intended: unsigned arithmetic wraps at 32 bits.
quint32 screenNumber(const QString& screenName)
{
    // FNV-1a over the name's UTF-8: Qt's own string hash is seeded per process.
    quint32 hash = 2166136261u;
    for (const char byte : screenName.toUtf8()) {
        // Where char is signed, a non-ASCII byte would be sign-extended and change the upper bits;
        // the cast keeps the result equal on all platforms.
        hash ^= quint8(byte);
        hash *= 16777619u;
    }
    return hash;
}

// Limits a value to between `lower` and two thirds of the visible length, and `lower` wins on
// small screens. With lower 300, a value of 900 gives 600 on a length of 900, but 300 on a length
// of 300.
double clampedDimension(double value, double lower, double visible)
{
    return std::min(std::max(value, lower), std::max(visible * 2 / 3, lower));
}

// A stored size is clamped again because the screen may be smaller than the one it was saved on.
QSizeF initialSize(const std::optional<ReadingSize>& stored, const QRectF& bounds)
{
    return {clampedDimension(stored ? stored->width : defaultWidth, minimumWidth, bounds.width()),
            clampedDimension(stored ? stored->height : defaultHeight, minimumHeight, bounds.height())};
}

// Unlike initialSize(), this caps the result at the default size, so a large screen gives the
// default and a small one two thirds of itself, though not below the minimum. Infinite bounds give
// exactly the default.
QSizeF resetSize(const QRectF& bounds)
{
    return {std::min(std::max(bounds.width() * 2 / 3, minimumWidth), defaultWidth),
            std::min(std::max(bounds.height() * 2 / 3, minimumHeight), defaultHeight)};
}

// Adds the whole movement since the start to the starting frame, so repeated calls do not add up:
// from 400, a pointer 30 to the right gives 430 however many events came between. A dimension that
// is not dragged keeps its current value but is still clamped.
QSizeF resizedSize(QSizeF current, const QRectF& startFrame, QPointF movement, bool changesWidth, bool changesHeight,
                   const QRectF& bounds)
{
    const double width = changesWidth ? startFrame.width() + movement.x() : current.width();
    const double height = changesHeight ? startFrame.height() + movement.y() : current.height();
    return {clampedDimension(width, minimumWidth, bounds.width()), clampedDimension(height, minimumHeight, bounds.height())};
}

// Turns stored shares back into a position for the panel's present size. With a visible width of
// 1000 from 0 and a panel 400 wide, a share of 0.8 gives 800, pulled back to 600 so that the right
// edge fits.
QPointF placedOrigin(const ReadingSpot& spot, QSizeF size, const QRectF& visible)
{
    double x = visible.left() + visible.width() * spot.x;
    // The negated comparisons here and for the bottom edge also catch NaN, which would fail a
    // plain test and pass through.
    if (!(x > visible.left()))
        x = visible.left();
    x = std::min(x, visible.right() - size.width());
    // The bottom edge is kept on the screen first, then the top edge, which wins.
    double top = visible.top() + visible.height() * spot.y;
    if (!(top + size.height() < visible.bottom()))
        top = visible.bottom() - size.height();
    top = std::max(top, visible.top());
    return {x, top};
}

// The counterpart of placedOrigin(): offsets are stored as shares of the visible area, so a spot
// survives a change of resolution. A panel past the left or top edge is stored as 0.
ReadingSpot savedSpot(quint32 display, const QRectF& panel, const QRectF& visible)
{
    return {display, spotFraction(panel.left() - visible.left(), visible.width()),
            spotFraction(panel.top() - visible.top(), visible.height())};
}

}  // namespace reading_frame

std::map<QString, ReadingSpot> InlineSettings::readingSpots()
{
    const QByteArray stored = defaults().read(SettingKeys::readingWindowSpots);
    if (stored.isEmpty())
        return {};
    try {
        const Json table = json::parse(stored);
        if (!table.is_object())
            return {};
        std::map<QString, ReadingSpot> spots;
        // An exception from a single entry leaves the whole function through the handler below, so
        // the result is the full table or an empty one, never a part.
        for (const auto& [bundleID, spot] : table.items())
            spots[json::fromStd(bundleID)] = spot.get<ReadingSpot>();
        return spots;
    } catch (const std::exception&) {
        return {};
    }
}

// Replaces the whole table, so callers that change one spot must start from readingSpots(). The
// signal goes out even when nothing differs.
void InlineSettings::setReadingSpots(const std::map<QString, ReadingSpot>& spots)
{
    Json table = Json::object();
    for (const auto& [bundleID, spot] : spots)
        table[json::toStd(bundleID)] = spot;
    defaults().write(SettingKeys::readingWindowSpots, json::serialize(table));
    Q_EMIT changed();
}

std::optional<ReadingSize> InlineSettings::readingSize()
{
    const QByteArray stored = defaults().read(SettingKeys::readingWindowSize);
    if (stored.isEmpty())
        return std::nullopt;
    try {
        const Json value = json::parse(stored);
        // null is what setReadingSize() writes for "no size", so it reads back as none, just like
        // a missing value.
        if (value.is_null())
            return std::nullopt;
        return value.get<ReadingSize>();
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

void InlineSettings::setReadingSize(const std::optional<ReadingSize>& size)
{
    // Compared before the write; afterwards the stored size would match the new one and the change
    // would go unnoticed.
    const bool same = readingSize() == size;
    defaults().write(SettingKeys::readingWindowSize, json::serialize(size ? Json(*size) : Json(nullptr)));
    if (!same)
        Q_EMIT changed();
}

ReadingFrame::ReadingFrame(std::optional<QString> bundleID, InlineSettings& settings, const Screens& screens, QObject* parent)
    : QObject(parent), m_bundleID(std::move(bundleID)), m_settings(settings), m_screens(screens)
{
    // The panel does not exist yet, so the main screen sets the limits. Without one, the default
    // size serves as the bounds.
    const std::optional<DisplayScreen> main = screens.mainScreen();
    const QRectF bounds = main ? main->visibleFrame : QRectF(0, 0, reading_frame::defaultWidth, reading_frame::defaultHeight);
    const QSizeF size = reading_frame::initialSize(settings.readingSize(), bounds);
    m_width = size.width();
    m_maxHeight = size.height();
}

void ReadingFrame::setWidth(double width)
{
    // Setting an equal value sends no signal, so a binding that writes the width back does not
    // loop.
    if (width == m_width)
        return;
    m_width = width;
    Q_EMIT widthChanged();
}

void ReadingFrame::setMaxHeight(double maxHeight)
{
    if (maxHeight == m_maxHeight)
        return;
    m_maxHeight = maxHeight;
    Q_EMIT maxHeightChanged();
}

void ReadingFrame::setSize(QSizeF size)
{
    setWidth(size.width());
    setMaxHeight(size.height());
}

// Tries the spot remembered for the bundle ID first and falls back to placing the panel beside the
// anchor, as when there is no ID, no spot or no matching screen.
void ReadingFrame::place(const std::optional<QRectF>& anchor)
{
    if (!m_panel)
        return;
    if (m_bundleID) {
        const std::map<QString, ReadingSpot> spots = m_settings.readingSpots();
        if (const auto found = spots.find(*m_bundleID); found != spots.end()) {
            for (const DisplayScreen& screen : m_screens.screens()) {
                if (reading_frame::screenNumber(screen.name) != found->second.display)
                    continue;
                // Only the origin comes from the spot; the panel keeps its present size, which
                // placedOrigin() needs to hold its edges on the screen.
                const QRectF frame = m_panel->frame();
                m_panel->setFrame(QRectF(reading_frame::placedOrigin(found->second, frame.size(), screen.visibleFrame), frame.size()));
                return;
            }
        }
    }
    // The remembered spot stays stored even when its screen is gone.
    m_panel->placeBeside(anchor);
}

// Pointer and frame are taken together, since a resize later measures the pointer's movement
// against this very frame.
void ReadingFrame::recordStart()
{
    if (m_panel)
        m_start = std::pair(m_screens.pointerLocation(), m_panel->frame());
}

void ReadingFrame::beginMove()
{
    recordStart();
}

void ReadingFrame::saveSpot()
{
    // Taken and cleared in one step, so that every early return below also ends the drag and a
    // later resize() does not measure from an old start.
    const std::optional<std::pair<QPointF, QRectF>> start = std::exchange(m_start, std::nullopt);
    if (!m_panel || !start || !m_bundleID)
        return;
    const QRectF frame = m_panel->frame();
    // A click without movement must not store a spot, or a window placed beside its anchor would
    // stick there from then on.
    if (frame.topLeft() == start->second.topLeft())
        return;
    std::optional<DisplayScreen> screen;
    const QList<DisplayScreen> screens = m_screens.screens();
    for (const DisplayScreen& candidate : screens) {
        // The centre decides, so a panel lying across two screens belongs to the one that holds
        // its middle. The full frame is used here, not the visible part, so a centre over a
        // reserved edge still counts.
        if (candidate.frame.contains(frame.center())) {
            screen = candidate;
            break;
        }
    }
    if (!screen) {
        // With the centre outside the screens, the one the panel itself reports is used.
        const std::optional<QString> own = m_panel->screenName();
        for (const DisplayScreen& candidate : screens) {
            if (own && candidate.name == *own) {
                screen = candidate;
                break;
            }
        }
    }
    // A screen without a name has no number to remember it by.
    if (!screen || screen->name.isEmpty())
        return;
    // The table is read afresh and written back whole, which keeps the spots of other bundle IDs.
    std::map<QString, ReadingSpot> spots = m_settings.readingSpots();
    spots[*m_bundleID] = reading_frame::savedSpot(reading_frame::screenNumber(screen->name), frame, screen->visibleFrame);
    m_settings.setReadingSpots(spots);
}

// Prefers the screen the panel is on and then the main one; none means that neither could be
// found, and callers bring their own bounds.
std::optional<QRectF> ReadingFrame::panelScreenVisibleFrame() const
{
    if (m_panel) {
        if (const std::optional<QString> own = m_panel->screenName()) {
            for (const DisplayScreen& screen : m_screens.screens())
                if (screen.name == *own)
                    return screen.visibleFrame;
        }
    }
    if (const std::optional<DisplayScreen> main = m_screens.mainScreen())
        return main->visibleFrame;
    return std::nullopt;
}

void ReadingFrame::resize(bool changesWidth, bool changesHeight)
{
    if (!m_panel)
        return;
    // The first call of a drag fixes the start, later ones reuse it until endResize(), resetSize()
    // or saveSpot() clears it.
    if (!m_start)
        recordStart();
    const QPointF movement = m_screens.pointerLocation() - m_start->first;
    const QRectF bounds = panelScreenVisibleFrame().value_or(m_panel->frame());
    // The new limits are set before the panel is fitted, because fitToContent() is given the
    // updated maximum height.
    setSize(reading_frame::resizedSize({m_width, m_maxHeight}, m_start->second, movement, changesWidth, changesHeight, bounds));
    m_panel->fitToContent(m_maxHeight);
}

// The size is written once, when the drag is over; resize() itself changes only the live values.
void ReadingFrame::endResize()
{
    m_start.reset();
    m_settings.setReadingSize(ReadingSize{m_width, m_maxHeight});
}

void ReadingFrame::resetSize()
{
    m_start.reset();
    // With no screen known, infinite bounds make the two-thirds rule drop out and resetSize()
    // returns the default size.
    constexpr double unbounded = std::numeric_limits<double>::infinity();
    setSize(reading_frame::resetSize(panelScreenVisibleFrame().value_or(QRectF(0, 0, unbounded, unbounded))));
    // Storing none instead of the size just set lets the next window start from the default for
    // its own screen.
    m_settings.setReadingSize(std::nullopt);
    if (m_panel)
        m_panel->fitToContent(m_maxHeight);
}
