/*
 * Lets go of what a shown card holds and decides when another app in front closes it.
 */
#include "review/floating_card.h"

void FloatingCardHold::release(std::chrono::milliseconds fade)
{
    // Emptied before the call, so a second release finds nothing to run.
    if (layerOut)
        std::exchange(layerOut, {})();
    if (activation)
        QObject::disconnect(std::exchange(activation, {}));
    if (panel)
        panel->leave(fade);
    panel.clear();
}

bool FloatingCardHold::anotherAppInFront(const std::optional<RunningApplication>& front, qint64 own, bool hadFocus,
                                         const std::optional<RunningApplication>& before)
{
    if (!front || front->processIdentifier == own)
        return false;
    // With `before` 10 and no focus yet, front 10 keeps the card and front 30 closes it; after
    // focus, both close it.
    return hadFocus || (before && front->processIdentifier != before->processIdentifier);
}
