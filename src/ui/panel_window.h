#pragma once
// A floating panel window that knows when it is leaving. From the moment its fade-out starts
// (WindowFader sets isLeaving) it refuses focus, drops key presses and releases, and swallows
// shortcuts, so that no key reaches a panel on its way out. Showing it again, by WindowFader's
// arrival or a plain show(), clears isLeaving and restores key handling. The review popup's
// panel builds on it.

#include <QQuickWindow>
#include <QtQml/qqmlregistration.h>

class PanelWindow : public QQuickWindow {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool isLeaving READ isLeaving WRITE setLeaving NOTIFY isLeavingChanged)
public:
    explicit PanelWindow(QWindow* parent = nullptr);

    bool isLeaving() const { return m_leaving; }
    void setLeaving(bool leaving);

Q_SIGNALS:
    void isLeavingChanged();

protected:
    bool event(QEvent* event) override;

private:
    bool m_leaving = false;
    bool m_refusedFocus = false;
};
