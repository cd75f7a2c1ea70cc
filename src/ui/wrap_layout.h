#pragma once
// A flow layout that lines its children up like words of text: left to right, a new line when
// the next child would pass the width, each line at the leading edge, children sharing the top
// edge of their line. A child wider than the width stands alone on its line and overflows it.
// Children keep their implicit sizes; the layout's implicit height follows its width.

#include <QList>
#include <QQuickItem>
#include <QRectF>
#include <QSizeF>
#include <QtQml/qqmlregistration.h>

class WrapLayout : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qreal horizontal READ horizontal WRITE setHorizontal NOTIFY spacingChanged)
    Q_PROPERTY(qreal vertical READ vertical WRITE setVertical NOTIFY spacingChanged)

public:
    explicit WrapLayout(QQuickItem* parent = nullptr);

    // One rectangle per size, in order, for lines at most `maxWidth` wide.
    static QList<QRectF> frames(const QList<QSizeF>& sizes, qreal maxWidth, qreal horizontal, qreal vertical);

    qreal horizontal() const { return m_horizontal; }
    void setHorizontal(qreal value);
    qreal vertical() const { return m_vertical; }
    void setVertical(qreal value);

Q_SIGNALS:
    void spacingChanged();

protected:
    void itemChange(ItemChange change, const ItemChangeData& data) override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    void updatePolish() override;
    void componentComplete() override;

private:
    void relayout();

    qreal m_horizontal = 0;
    qreal m_vertical = 0;
};
