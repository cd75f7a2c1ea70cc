#pragma once
// `AnimatedMark` in QML: the mascot as the tray, the Setup window and popups place it.
//
//   AnimatedMark { size: 28; mood: "highFive"; badge: "info" }
//
// `mood` is a mood's name ("idle", "highFive", …) or a pose's ("rest", "snoozed", "failed") to
// hold it; a nod plays again whenever `nodCount` changes. The item takes size × size in the
// layout; while the mood throws confetti its mascot view spreads wider, centred, so the pieces fly
// outside the square. Call registerMascotQmlTypes() before loading views that use it.

#include "mascot/animated_mark.h"

#include <QColor>
#include <QQuickItem>

class AnimatedMarkView;

class AnimatedMarkItem : public QQuickItem {
    Q_OBJECT
    Q_PROPERTY(QString mood READ moodName WRITE setMoodName NOTIFY moodChanged)
    Q_PROPERTY(int nodCount READ nodCount WRITE setNodCount NOTIFY moodChanged)
    Q_PROPERTY(qreal size READ markSize WRITE setMarkSize NOTIFY markSizeChanged)
    Q_PROPERTY(QString badge READ badgeName WRITE setBadgeName NOTIFY badgeChanged)
    Q_PROPERTY(QColor badgeRing READ badgeRing WRITE setBadgeRing NOTIFY badgeRingChanged)
    Q_PROPERTY(qreal moodDuration READ moodDuration NOTIFY moodChanged)
public:
    explicit AnimatedMarkItem(QQuickItem* parent = nullptr);

    AnimatedMark::Mood mood() const { return m_mood; }
    void setMood(const AnimatedMark::Mood& mood);
    QString moodName() const { return m_mood.name(); }
    void setMoodName(const QString& name);
    int nodCount() const { return m_mood.count; }
    void setNodCount(int count);
    qreal markSize() const { return m_size; }
    void setMarkSize(qreal size);
    QString badgeName() const;
    void setBadgeName(const QString& name);
    // Unset (an invalid colour): the panel background of the current appearance.
    QColor badgeRing() const { return m_badgeRing; }
    void setBadgeRing(const QColor& ring);
    qreal moodDuration() const;

    AnimatedMarkView* view() const { return m_view; }
    // The side of the hosted view: the size, grown by the burst's room while confetti fly.
    static double hostedSide(double size, const AnimatedMark::Mood& mood, double burstRoom);

Q_SIGNALS:
    void moodChanged();
    void markSizeChanged();
    void badgeChanged();
    void badgeRingChanged();

protected:
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    void updateView();

    AnimatedMark::Mood m_mood = AnimatedMark::Mood::of(AnimatedMark::MoodKind::idle);
    qreal m_size = 28;
    std::optional<AnimatedMark::Badge> m_badge;
    QColor m_badgeRing;
    AnimatedMarkView* m_view = nullptr;
};

// Registers `AnimatedMark` in the Parlavent QML module; safe to call more than once.
void registerMascotQmlTypes();
