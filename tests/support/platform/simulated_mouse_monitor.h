#pragma once
// A mouse monitor whose clicks the test makes.

#include "platform/mouse_monitor.h"

class SimulatedMouseMonitor final : public MouseMonitor {
public:
    bool start() override { return granted; }
    std::optional<PointerShape> pointerShape() override { return shape; }
    void report(const MouseButtonEvent& event) { Q_EMIT leftButton(event); }
    void reportOther(QPointF at = {}, bool key = true) { Q_EMIT otherInput(at, key); }
    // A press of the right or middle button, as the desktop reports it.
    void reportOtherButton(QPointF at)
    {
        Q_EMIT otherButtonDown(at);
        Q_EMIT otherInput(at, false);
    }
    bool granted = true;
    std::optional<PointerShape> shape;
};
