#pragma once
// The mascot drawn in Qt Quick: a painted item that owns a MascotScene, runs its layout pass as
// the item's polish, and draws the scene as it stands at the view clock's time. Clicks pass
// through it. AnimatedMarkItem (the QML `AnimatedMark`) hosts one; the flight makes its own.

#include "mascot/mascot_scene.h"

#include <QPointer>
#include <QQuickPaintedItem>
#include <QTimer>

class OnScreen;
class QQuickWindow;
class WindowCompositing;

class AnimatedMarkView : public QQuickPaintedItem {
    Q_OBJECT
public:
    // The blink's phase is drawn at random, so mascots shown together blink out of step.
    explicit AnimatedMarkView(double markSize, QQuickItem* parent = nullptr);
    AnimatedMarkView(const MascotDefinition& definition, double markSize, double blinkOffset, QQuickItem* parent = nullptr);

    void setMarkSize(double markSize);
    void setBadgeRing(const PaletteColor& ring);
    void setBadge(std::optional<AnimatedMark::Badge> badge);
    void setMood(std::optional<AnimatedMark::Mood> mood);
    // Read when the next mood is applied: set it before the mood it delays.
    void setMoodDelay(double seconds) { m_scene.setMoodDelay(seconds); }

    const MascotScene& scene() const { return m_scene; }
    // Runs the layout pass now instead of at the next frame.
    void layoutNow();
    void playFlight(const QRectF& from, const QRectF& to, double seconds);
    // How often frames are asked for now, in milliseconds; 0 while nothing moves or nothing can be seen.
    int frameInterval() const { return m_frameTimer.isActive() ? m_frameTimer.interval() : 0; }

    // Flies a mascot at rest from one screen rectangle to another (Qt's top-left coordinates) in
    // a click-through window of its own, which goes 0.3 seconds after the flight's move. Without
    // a compositing manager the window could not be transparent: nothing flies. Gives the window
    // while it exists.
    static QPointer<QQuickWindow> fly(const QRectF& from, const QRectF& to, double seconds, const WindowCompositing& compositing);

    void paint(QPainter* painter) override;

protected:
    void updatePolish() override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;

private:
    void requestLayout();
    void followFrames();
    // The wait for the next frame while only endless loops move, in milliseconds.
    int loopFrameInterval(double now) const;

    MascotScene m_scene;
    QTimer m_frameTimer;
    OnScreen* m_onScreen = nullptr;
};
