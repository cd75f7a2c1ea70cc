#include "write/write_quick_view.h"

#include <QFocusEvent>
#include <QQuickItem>
#include <QQuickWindow>

namespace {
// More stops than any of the window's views has: a chain that does not come round ends here.
constexpr int mostStops = 500;
}  // namespace

WriteQuickView::WriteQuickView(QQmlEngine* engine, QWidget* parent) : QQuickWidget(engine, parent)
{
    connect(quickWindow(), &QQuickWindow::activeFocusItemChanged, this, &WriteQuickView::watchFocusedItem);
}

void WriteQuickView::watchFocusedItem()
{
    disconnect(m_focusedVisibility);
    QQuickItem* item = quickWindow()->activeFocusItem();
    if (!item)
        return;
    m_focusedVisibility = connect(item, &QQuickItem::visibleChanged, this, [this] {
        // Looked at once the scene has settled (the keys may have moved on by then), and outside
        // its bindings' updates, which a change of the window's focus must not run into.
        QMetaObject::invokeMethod(
            this,
            [this] {
                const QQuickItem* held = quickWindow()->activeFocusItem();
                if (hasFocus() && held && !held->isVisible())
                    Q_EMIT focusedItemHidden();
            },
            Qt::QueuedConnection);
    });
}

QList<QQuickItem*> WriteQuickView::tabStops() const
{
    QList<QQuickItem*> stops;
    QQuickItem* content = quickWindow() ? quickWindow()->contentItem() : nullptr;
    if (!content)
        return stops;
    for (QQuickItem* item = content->nextItemInFocusChain(true); item && item != content && !stops.contains(item)
         && stops.size() < mostStops;
         item = item->nextItemInFocusChain(true))
        stops << item;
    return stops;
}

QQuickItem* WriteQuickView::questionHolding(QQuickItem* item)
{
    for (; item; item = item->parentItem())
        if (item->isVisible() && item->property("holdsTab").toBool())
            return item;
    return nullptr;
}

bool WriteQuickView::focusNextPrevChild(bool next)
{
    QList<QQuickItem*> stops = tabStops();
    QQuickItem* focused = quickWindow()->activeFocusItem();
    const Qt::FocusReason reason = next ? Qt::TabFocusReason : Qt::BacktabFocusReason;
    // A question open in the view keeps Tab among its own controls, round and round.
    QQuickItem* question = questionHolding(focused);
    if (question)
        stops.removeIf([question](QQuickItem* stop) { return !question->isAncestorOf(stop); });
    // The stop that holds the focus: the focused item, or the scope (a list) it lies in.
    QQuickItem* holder = focused;
    while (holder && !stops.contains(holder))
        holder = holder->parentItem();
    const qsizetype at = holder ? stops.indexOf(holder) : -1;
    qsizetype to = at < 0 ? (next ? 0 : stops.size() - 1) : at + (next ? 1 : -1);
    if (question && !stops.isEmpty())
        to = (to + stops.size()) % stops.size();
    if (to >= 0 && to < stops.size()) {
        stops[to]->forceActiveFocus(reason);
        return true;
    }
    const bool moved = QWidget::focusNextPrevChild(next);
    // The only view of its window (a sheet): Tab comes round within it.
    if (hasFocus() && !stops.isEmpty()) {
        (next ? stops.first() : stops.last())->forceActiveFocus(reason);
        return true;
    }
    return moved;
}

void WriteQuickView::focusInEvent(QFocusEvent* event)
{
    QQuickWidget::focusInEvent(event);
    const bool forward = event->reason() == Qt::TabFocusReason;
    if (!forward && event->reason() != Qt::BacktabFocusReason)
        return;
    const QList<QQuickItem*> stops = tabStops();
    if (stops.isEmpty()) {
        // Nothing here takes the keyboard: on to the widget after (or before) this one.
        QWidget::focusNextPrevChild(forward);
        return;
    }
    (forward ? stops.first() : stops.last())->forceActiveFocus(event->reason());
}
