/*
 * Holds the mascot's mood, size and badge for QML and passes them to the child view that shows
 * them. A setter ignores an unchanged value; otherwise it stores the new one, updates the view and
 * only then signals, so handlers find the view up to date. updateView() sends the whole state each
 * time, so its callers need not track what changed.
 */
#include "mascot/animated_mark_item.h"

#include "mascot/animated_mark_view.h"
#include "mascot/mascot_definition.h"

#include <QtQml/qqml.h>
#include <QtQml/qqmlinfo.h>

AnimatedMarkItem::AnimatedMarkItem(QQuickItem* parent) : QQuickItem(parent)
{
    // The view must exist before the implicit size is set: that can resize the item, and
    // geometryChange() then uses m_view.
    m_view = new AnimatedMarkView(m_size, this);
    setImplicitSize(m_size, m_size);
    updateView();
}

double AnimatedMarkItem::hostedSide(double size, const AnimatedMark::Mood& mood, double burstRoom)
{
    return mood.kind == AnimatedMark::MoodKind::highFive ? size * burstRoom : size;
}

void AnimatedMarkItem::setMood(const AnimatedMark::Mood& mood)
{
    if (mood == m_mood)
        return;
    m_mood = mood;
    updateView();
    Q_EMIT moodChanged();
}

void AnimatedMarkItem::setMoodName(const QString& name)
{
    const auto mood = AnimatedMark::moodNamed(name);
    // An unknown name leaves the current mood in place.
    if (!mood) {
        qmlWarning(this) << "no mood named " << name;
        return;
    }
    // A name carries no count, so a nod keeps the current one: naming "nod" again at count 3
    // compares equal and does not restart it.
    AnimatedMark::Mood named = *mood;
    if (named.kind == AnimatedMark::MoodKind::nod)
        named.count = m_mood.count;
    setMood(named);
}

void AnimatedMarkItem::setNodCount(int count)
{
    AnimatedMark::Mood mood = m_mood;
    mood.count = count;
    setMood(mood);
}

void AnimatedMarkItem::setMarkSize(qreal size)
{
    if (size == m_size)
        return;
    m_size = size;
    // m_size is already stored, since this may reach updateView() through geometryChange(). With
    // an explicit width and height the geometry stays as it is, hence the direct call below.
    setImplicitSize(size, size);
    updateView();
    Q_EMIT markSizeChanged();
}

QString AnimatedMarkItem::badgeName() const
{
    return m_badge ? AnimatedMark::badgeName(*m_badge) : QString();
}

void AnimatedMarkItem::setBadgeName(const QString& name)
{
    // Any name other than "info", the empty one included, clears the badge.
    const std::optional<AnimatedMark::Badge> badge =
        name == AnimatedMark::badgeName(AnimatedMark::Badge::info) ? std::optional(AnimatedMark::Badge::info) : std::nullopt;
    if (badge == m_badge)
        return;
    m_badge = badge;
    updateView();
    Q_EMIT badgeChanged();
}

void AnimatedMarkItem::setBadgeRing(const QColor& ring)
{
    if (ring == m_badgeRing)
        return;
    m_badgeRing = ring;
    updateView();
    Q_EMIT badgeRingChanged();
}

qreal AnimatedMarkItem::moodDuration() const
{
    // In seconds with fractions, unlike AnimatedMark::moodDuration(), which gives whole
    // milliseconds.
    return AnimatedMark::moodDurationSeconds(m_mood, MascotDefinition::shared());
}

void AnimatedMarkItem::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    // The view's centred position depends on the item's width and height.
    updateView();
}

void AnimatedMarkItem::updateView()
{
    // The view spreads over S × S, centred on the s × s that the item takes.
    const double side = hostedSide(m_size, m_mood, MascotDefinition::shared().burst.room);
    m_view->setSize(QSizeF(side, side));
    // Negative when the view is wider than the item: a 28 item with a burst room of 3 has a side
    // of 84 and starts at -28.
    m_view->setPosition(QPointF((width() - side) / 2, (height() - side) / 2));
    m_view->setMarkSize(m_size);
    m_view->setBadgeRing(m_badgeRing.isValid() ? paletteColor(m_badgeRing, m_badgeRing)
                                               : paletteColor(PaletteToken::panelBackground));
    m_view->setBadge(m_badge);
    m_view->setMood(m_mood);
}

void registerMascotQmlTypes()
{
    // The static's initializer runs once, so later calls register nothing again.
    static const int registered = qmlRegisterType<AnimatedMarkItem>("Parlavent", 1, 0, "AnimatedMark");
    Q_UNUSED(registered);
}
