#include "review/suggestions_panel.h"

#include <QPainterPath>
#include <QRegion>

SuggestionsPanel::SuggestionsPanel(QWindow* parent) : PanelWindow(parent)
{
    setFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setColor(Qt::transparent);
    setGeometry(0, 0, 400, 300);
}

void SuggestionsPanel::setContentSize(QSize size)
{
    resize(size);
    QPainterPath path;
    path.addRoundedRect(QRectF(QPointF(0, 0), QSizeF(size)), cornerRadius, cornerRadius);
    setMask(QRegion(path.toFillPolygon().toPolygon()));
}
