#pragma once
// A QML view among the Write window's widgets that takes its part in the window's Tab chain: Tab
// and Shift+Tab walk the view's own stops and, past its last or before its first, go on to the
// window's next or previous widget; coming in by Tab starts at the first stop, by Shift+Tab at the
// last. (A plain QQuickWidget keeps Tab within its scene, round and round.) While an item with
// `holdsTab: true` (a question) is shown around the focus, Tab comes round within it instead.

#include <QQuickWidget>

class QQuickItem;

class WriteQuickView final : public QQuickWidget {
    Q_OBJECT
public:
    WriteQuickView(QQmlEngine* engine, QWidget* parent);

Q_SIGNALS:
    // The item that held the keys went out of sight (a banner's button as its banner went) while
    // the view had them: the window gives them to a control that shows.
    void focusedItemHidden();

protected:
    bool focusNextPrevChild(bool next) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    // The scene's Tab stops in Tab order.
    QList<QQuickItem*> tabStops() const;
    // The shown item around `item` whose `holdsTab` is set (a question over the view), if any.
    static QQuickItem* questionHolding(QQuickItem* item);
    void watchFocusedItem();

    QMetaObject::Connection m_focusedVisibility;
};
