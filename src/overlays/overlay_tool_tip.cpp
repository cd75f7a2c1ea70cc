/*
 * Shows a view's tip through Qt's own QToolTip, placed in global coordinates 4 units below the
 * item's bottom left corner.
 */
#include "overlays/overlay_tool_tip.h"

#include <QQuickItem>
#include <QToolTip>

void OverlayToolTip::show(QQuickItem* item, const QString& text)
{
    if (item == nullptr || text.isEmpty()) {
        hide();
        return;
    }
    QToolTip::showText(item->mapToGlobal(QPointF(0, item->height() + 4)).toPoint(), text);
}

void OverlayToolTip::hide()
{
    QToolTip::hideText();
}
