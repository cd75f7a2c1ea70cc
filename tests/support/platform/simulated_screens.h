#pragma once
// Screens a test lays out, with a pointer it moves.

#include "platform/screens.h"

class SimulatedScreens final : public Screens {
public:
    QList<DisplayScreen> screens() const override { return attached; }
    std::optional<DisplayScreen> mainScreen() const override
    {
        if (attached.isEmpty())
            return std::nullopt;
        return attached.first();
    }
    QPointF pointerLocation() const override { return pointer; }

    QList<DisplayScreen> attached;
    QPointF pointer;
};
