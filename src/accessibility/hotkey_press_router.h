#pragma once
// The shortcut road: reads the front app's selection for a shortcut press (or a tray command)
// and handles every failure itself.

#include "accessibility/selection_context.h"

#include <QString>

#include <optional>

class HotkeyPressRouter {
public:
    virtual ~HotkeyPressRouter() = default;

    // Checks the front app's selection with a writing profile (none: the default profile).
    virtual void checkPress(std::optional<QString> profileId) = 0;
    // The read selection, or none after the failure has been handled.
    virtual std::optional<SelectionContext> read(SelectionAction action) = 0;
};
