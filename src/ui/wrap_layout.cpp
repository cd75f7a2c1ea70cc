/*
 * Places visible children in lines and reports the size they need. Changes to spacing, children or
 * width only request a polish, so several of them before a frame end in a single relayout;
 * completion of the component lays out at once. relayout measures with the static function frames,
 * first on one endless line for the implicit width, then against the real width for positions and
 * implicit height.
 */
#include "ui/wrap_layout.h"

#include <algorithm>
#include <limits>

WrapLayout::WrapLayout(QQuickItem* parent) : QQuickItem(parent) {}

QList<QRectF> WrapLayout::frames(const QList<QSizeF>& sizes, qreal maxWidth, qreal horizontal, qreal vertical)
{
    // With maxWidth 100, horizontal 8, vertical 4 and sizes 40x10, 50x10 and 30x10, the second
    // starts at 48 and ends at 98; the third would end at 136, so it goes to (0, 14).
    QList<QRectF> placed;
    placed.reserve(sizes.size());
    qreal x = 0;
    qreal y = 0;
    qreal lineHeight = 0;
    for (const QSizeF& size : sizes) {
        // The first child of a line is never moved.
        if (x > 0 && x + size.width() > maxWidth) {
            y += lineHeight + vertical;
            x = 0;
            lineHeight = 0;
        }
        placed.append(QRectF(QPointF(x, y), size));
        x += size.width() + horizontal;
        lineHeight = std::max(lineHeight, size.height());
    }
    return placed;
}

void WrapLayout::setHorizontal(qreal value)
{
    if (qFuzzyCompare(value, m_horizontal))
        return;
    m_horizontal = value;
    Q_EMIT spacingChanged();
    polish();
}

void WrapLayout::setVertical(qreal value)
{
    if (qFuzzyCompare(value, m_vertical))
        return;
    m_vertical = value;
    Q_EMIT spacingChanged();
    polish();
}

void WrapLayout::itemChange(ItemChange change, const ItemChangeData& data)
{
    if (change == ItemChildAddedChange) {
        connect(data.item, &QQuickItem::implicitWidthChanged, this, &QQuickItem::polish);
        connect(data.item, &QQuickItem::implicitHeightChanged, this, &QQuickItem::polish);
        connect(data.item, &QQuickItem::visibleChanged, this, &QQuickItem::polish);
        polish();
    } else if (change == ItemChildRemovedChange) {
        // Without this a child moved to another parent would still trigger a polish here, and one
        // added back would be connected twice.
        disconnect(data.item, nullptr, this, nullptr);
        polish();
    }
    QQuickItem::itemChange(change, data);
}

void WrapLayout::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    // Height is left out: the lines depend on the width alone, and relayout itself changes the
    // implicit height.
    if (newGeometry.width() != oldGeometry.width())
        polish();
}

void WrapLayout::componentComplete()
{
    QQuickItem::componentComplete();
    relayout();
}

void WrapLayout::updatePolish()
{
    relayout();
}

void WrapLayout::relayout()
{
    QList<QQuickItem*> children;
    QList<QSizeF> sizes;
    for (QQuickItem* child : childItems()) {
        // A Repeater sits among the children it makes but takes no place.
        if (!child->isVisible() || child->inherits("QQuickRepeater"))
            continue;
        children.append(child);
        sizes.append(QSizeF(child->implicitWidth(), child->implicitHeight()));
    }
    // Without a width of its own the layout measures one line.
    const bool hasWidth = widthValid() && width() > 0;
    const QList<QRectF> lineUp = frames(sizes, std::numeric_limits<qreal>::infinity(), m_horizontal, m_vertical);
    qreal oneLineWidth = 0;
    for (const QRectF& frame : lineUp)
        oneLineWidth = std::max(oneLineWidth, frame.right());
    // hasWidth was read before this, since an unset width follows the implicit width.
    setImplicitWidth(oneLineWidth);
    const QList<QRectF> placed = hasWidth ? frames(sizes, width(), m_horizontal, m_vertical) : lineUp;
    qreal bottom = 0;
    for (qsizetype i = 0; i < children.size(); ++i) {
        children[i]->setPosition(placed[i].topLeft());
        children[i]->setSize(placed[i].size());
        bottom = std::max(bottom, placed[i].bottom());
    }
    setImplicitHeight(bottom);
}
