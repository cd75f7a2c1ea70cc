/*
 * Drives a loaded view with synthetic input and looks up its items. While the harness lives, its
 * own clock and appearance replace the shared ones. Pointer input aimed at an item settles the
 * view first, so the position is current, and again afterwards, so a test can read the result
 * straight away. Named lookups walk the visual tree from the window's content item, and text() and
 * property() build on them.
 */
#include "support/ui/view_harness.h"

#include "ui/current_appearance.h"
#include "ui/motion.h"

#include <QPointer>
#include <QTest>

namespace {
// Visits a parent before its children and goes on below a match, so nested items of the same name
// are found too, outermost first.
void collect(QQuickItem* item, const QString& name, QList<QQuickItem*>& found)
{
    if (!item)
        return;
    if (item->objectName() == name)
        found.append(item);
    const auto children = item->childItems();
    for (auto* child : children)
        collect(child, name, found);
}
}  // namespace

ViewHarness::ViewHarness()
{
    m_previousClock = motion::setUiClock(&clock);
    CurrentAppearance::instance().setAppearance(&m_appearance);
}

ViewHarness::~ViewHarness()
{
    CurrentAppearance::instance().setAppearance(nullptr);
    // Puts back the clock found at construction, so harnesses that overlap must be destroyed in
    // reverse order of creation.
    motion::setUiClock(m_previousClock);
}

bool ViewHarness::load(const QString& typeOrQml, const QVariantMap& properties)
{
    if (!m_host.load(typeOrQml, properties))
        return false;
    // The pointer starts outside the view, wherever an earlier test left it.
    hoverAway();
    return true;
}

QList<QQuickItem*> ViewHarness::findAll(const QString& name) const
{
    QList<QQuickItem*> found;
    if (window())
        collect(window()->contentItem(), name, found);
    return found;
}

QQuickItem* ViewHarness::find(const QString& name) const
{
    const auto found = findAll(name);
    return found.isEmpty() ? nullptr : found.first();
}

QObject* ViewHarness::findObject(const QString& name) const
{
    if (auto* item = find(name))
        return item;
    // Objects that are not items, such as timers, are absent from the visual tree, so they are
    // sought among the root's QObject descendants.
    return rootObject() ? rootObject()->findChild<QObject*>(name) : nullptr;
}

QPoint ViewHarness::windowPoint(QQuickItem* item, std::optional<QPointF> at)
{
    Q_ASSERT(item);
    // Where the item is once its layouts have caught up with the last change, not where it was.
    const QPointer<QQuickItem> alive(item);
    settle();
    if (!alive)
        return QPoint(-1, -1);  // gone meanwhile: the event lands outside the window
    // Without a point, an 80 by 20 item whose corner is at (100, 50) gives the local centre (40,
    // 10) and the window point (140, 60).
    const QPointF local = at.value_or(QPointF(item->width() / 2, item->height() / 2));
    return item->mapToScene(local).toPoint();
}

void ViewHarness::click(QQuickItem* item, std::optional<QPointF> at)
{
    if (!item)
        return;
    const QPoint point = windowPoint(item, at);
    QTest::mouseMove(window(), point);
    QTest::mouseClick(window(), Qt::LeftButton, Qt::NoModifier, point);
    settle();
}

void ViewHarness::press(QQuickItem* item)
{
    QTest::mousePress(window(), Qt::LeftButton, Qt::NoModifier, windowPoint(item, std::nullopt));
    settle();
}

void ViewHarness::release(QQuickItem* item)
{
    // The position is worked out anew, since the press may have moved or resized the item.
    QTest::mouseRelease(window(), Qt::LeftButton, Qt::NoModifier, windowPoint(item, std::nullopt));
    settle();
}

void ViewHarness::hover(QQuickItem* item, std::optional<QPointF> at)
{
    if (!item)
        return;
    QTest::mouseMove(window(), windowPoint(item, at));
    settle();
}

void ViewHarness::hoverAway()
{
    // Outside every item: far past the window's edge.
    QTest::mouseMove(window(), QPoint(window()->width() + 50, window()->height() + 50));
    settle();
}

void ViewHarness::pressKey(int key, Qt::KeyboardModifiers modifiers)
{
    QTest::keyClick(window(), Qt::Key(key), modifiers);
    settle();
}

QString ViewHarness::text(const QString& name) const
{
    return property(name, "text").toString();
}

QVariant ViewHarness::property(const QString& name, const char* property) const
{
    QObject* object = findObject(name);
    return object ? object->property(property) : QVariant();
}

QRectF ViewHarness::geometry(QQuickItem* item) const
{
    // Reads the layout as it stands, without settling first; a null item gives an empty rectangle.
    return item ? item->mapRectToScene(QRectF(0, 0, item->width(), item->height())) : QRectF();
}

void ViewHarness::setColorScheme(ColorScheme scheme)
{
    m_appearance.setColorScheme(scheme);
    settle();
}
