#include "write/write_quick_view.h"

#include <QFocusEvent>
#include <QQuickItem>
#include <QQuickWindow>

namespace {
// More stops than any of the window's views has: a chain that does not come round ends here.
constexpr int mostStops = 500;
}  // namespace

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

bool WriteQuickView::focusNextPrevChild(bool next)
{
    const QList<QQuickItem*> stops = tabStops();
    // The stop that holds the focus: the focused item, or the scope (a list) it lies in.
    QQuickItem* holder = quickWindow()->activeFocusItem();
    while (holder && !stops.contains(holder))
        holder = holder->parentItem();
    const qsizetype at = holder ? stops.indexOf(holder) : -1;
    const qsizetype to = at < 0 ? (next ? 0 : stops.size() - 1) : at + (next ? 1 : -1);
    const Qt::FocusReason reason = next ? Qt::TabFocusReason : Qt::BacktabFocusReason;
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
