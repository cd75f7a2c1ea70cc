#pragma once
// Whether an item can be seen: it is in a window that is shown, not minimised and not covered
// (the platform's exposure). Endless animations run only while it holds, so that an item made
// ahead of its window, a hidden window or one under others costs no frames and no wake-ups:
//   SequentialAnimation on opacity { running: item.visible && item.OnScreen.shown; loops: Animation.Infinite }

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

class QQuickItem;
class QWindow;

class OnScreen final : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("OnScreen is an attached property")
    QML_ATTACHED(OnScreen)
    Q_PROPERTY(bool shown READ shown NOTIFY shownChanged)
public:
    explicit OnScreen(QQuickItem* item);
    static OnScreen* qmlAttachedProperties(QObject* object);

    bool shown() const { return m_shown; }

Q_SIGNALS:
    void shownChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void follow(QWindow* window);
    void update();

    QQuickItem* m_item = nullptr;
    QPointer<QWindow> m_window;
    bool m_shown = false;
};
