#pragma once
// The "Update Parlavent" card's window, shown when the hosted service refuses this client version.

#include <QRect>

#include <optional>

class UpdateCardWindow {
public:
    virtual ~UpdateCardWindow() = default;
    // Shows the card, placed under the anchor (the status item) when there is one.
    virtual void show(std::optional<QRect> anchor) = 0;
};
