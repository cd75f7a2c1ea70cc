#pragma once
// Closes a demo's popover the way a popover closes: on a mouse press anywhere in the app outside
// the popover, or when the app stops being the active one. It watches; it grabs nothing.

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QWindow>

class DemoPopoverWatch : public QObject {
    Q_OBJECT
    Q_PROPERTY(QWindow* popover READ popover WRITE setPopover NOTIFY popoverChanged)
    // Presses on it (the button that opens the popover) are its own business.
    Q_PROPERTY(QQuickItem* anchor READ anchor WRITE setAnchor NOTIFY anchorChanged)
    Q_PROPERTY(bool active READ isActive WRITE setActive NOTIFY activeChanged)
public:
    explicit DemoPopoverWatch(QObject* parent = nullptr);
    ~DemoPopoverWatch() override;

    QWindow* popover() const { return m_popover; }
    void setPopover(QWindow* popover);
    QQuickItem* anchor() const { return m_anchor; }
    void setAnchor(QQuickItem* anchor);
    bool isActive() const { return m_active; }
    void setActive(bool active);

Q_SIGNALS:
    void popoverChanged();
    void anchorChanged();
    void activeChanged();
    // A press outside the popover, or the app lost the focus.
    void dismissed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void follow(bool on);

    QPointer<QWindow> m_popover;
    QPointer<QQuickItem> m_anchor;
    bool m_active = false;
    bool m_following = false;
};
