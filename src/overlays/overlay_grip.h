#pragma once
// The drag grip of the badge (and, later, the pills): a strip of dots that slides in on the left
// while the pointer is over the view, and the lift of the view while it is dragged. The owner
// widens its panel by the strip (roomChanged) and grows it by the lift margin (liftRoomChanged);
// the room is given back 0.1 s after the grip hides, so a pointer that comes straight back does
// not make the panel shrink and grow again. Main thread only.

#include <QObject>
#include <QTimer>

class OverlayGrip : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool hasRoom READ hasRoom NOTIFY hasRoomChanged)
    Q_PROPERTY(bool isShown READ isShown NOTIFY isShownChanged)
    Q_PROPERTY(bool isLifted READ isLifted NOTIFY isLiftedChanged)
    Q_PROPERTY(bool hasLiftRoom READ hasLiftRoom NOTIFY hasLiftRoomChanged)
public:
    static constexpr std::chrono::milliseconds roomRelease{100};

    explicit OverlayGrip(QObject* parent = nullptr);

    bool hasRoom() const { return m_hasRoom; }
    bool isShown() const { return m_isShown; }
    bool isLifted() const { return m_isLifted; }
    bool hasLiftRoom() const { return m_hasLiftRoom; }
    bool isDragging() const { return m_isDragging; }
    void setDragging(bool dragging) { m_isDragging = dragging; }
    void setLifted(bool lifted);

    // The pointer entered or left the view.
    Q_INVOKABLE void hover(bool hovered);
    // A drag begins: the view lifts, with room around it.
    void lift();
    // A drag ended: the grip hides unless the pointer is over the view.
    void settle();
    // The lift margin goes once the view is down.
    void dropLiftRoom();
    // Back to rest at once.
    void reset();

Q_SIGNALS:
    void hasRoomChanged();
    void isShownChanged();
    void isLiftedChanged();
    void hasLiftRoomChanged();
    // After the view has heard of the change: the owner fits its panel to the strip's room, or to
    // the lift margin.
    void roomChanged();
    void liftRoomChanged();

private:
    void setShown(bool shown);
    void setRoom(bool room);
    void hideAndReleaseRoom();

    bool m_hasRoom = false;
    bool m_isShown = false;
    bool m_isLifted = false;
    bool m_hasLiftRoom = false;
    bool m_isDragging = false;
    bool m_isHovered = false;
    QTimer m_release;
};
