#pragma once
// The mouse monitor port: the left button's presses and releases anywhere on the desktop, and
// the presses of the other buttons, in whichever app they land, without taking them from it. Positions are screen positions in
// physical pixels with the origin at the top left, as accessibility rectangles are. The Linux
// one reads the X server's device events (X11MouseMonitor); tests use SimulatedMouseMonitor.

#include <QObject>
#include <QPointF>
#include <QSize>
#include <QString>

#include <optional>

struct MouseButtonEvent {
    bool down = false;
    QPointF at;
    // Presses of the same button in a row, each within the double-click interval and 4 pixels
    // of the one before (1 for a single click); a release carries its press's count.
    int clickCount = 1;
    Qt::KeyboardModifiers modifiers;
    friend bool operator==(const MouseButtonEvent&, const MouseButtonEvent&) = default;
};

// The pointer's shape as the desktop shows it: the cursor theme's name for it when it has one
// ("xterm", "left_ptr"), its image's size and hot spot in pixels.
struct PointerShape {
    QString name;
    QSize size;
    QPointF hotSpot;
};

class MouseMonitor : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    // False when the desktop does not grant it: nothing is reported then.
    virtual bool start() = 0;
    // The pointer's shape now; none when the desktop does not tell.
    virtual std::optional<PointerShape> pointerShape() { return std::nullopt; }

Q_SIGNALS:
    void leftButton(const MouseButtonEvent& event);
    // The right, middle or another button (not the wheel) was pressed at `at`.
    void otherButtonDown(QPointF at);
    // Another button was pressed, the wheel turned or (key true) a key was pressed, anywhere,
    // with the pointer at `at`; what was pressed is not told.
    void otherInput(QPointF at, bool key);
};
