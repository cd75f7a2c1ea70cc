#pragma once
// The models behind a badge in a demo: a badge model, focused or with a count, and a grip with
// every flag off. They answer nothing: clicks and the menu do nothing.

#include <QObject>

class InlineBadgeModel;
class OverlayGrip;

class DemoBadgeState : public QObject {
    Q_OBJECT
    Q_PROPERTY(int count READ count WRITE setCount NOTIFY countChanged)
    Q_PROPERTY(QObject* badge READ badge CONSTANT)
    Q_PROPERTY(QObject* grip READ grip CONSTANT)
public:
    explicit DemoBadgeState(QObject* parent = nullptr);
    // Negative: focused.
    int count() const { return m_count; }
    void setCount(int count);
    QObject* badge() const;
    QObject* grip() const;

Q_SIGNALS:
    void countChanged();

private:
    InlineBadgeModel* m_badge;
    OverlayGrip* m_grip;
    int m_count = -1;
};
