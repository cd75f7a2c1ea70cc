#pragma once
// A QML view among the Write window's widgets that takes its part in the window's Tab chain: Tab
// and Shift+Tab walk the view's own stops and, past its last or before its first, go on to the
// window's next or previous widget; coming in by Tab starts at the first stop, by Shift+Tab at the
// last. (A plain QQuickWidget keeps Tab within its scene, round and round.)

#include <QQuickWidget>

class QQuickItem;

class WriteQuickView final : public QQuickWidget {
    Q_OBJECT
public:
    using QQuickWidget::QQuickWidget;

protected:
    bool focusNextPrevChild(bool next) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    // The scene's Tab stops in Tab order.
    QList<QQuickItem*> tabStops() const;
};
