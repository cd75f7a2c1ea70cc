#pragma once
// The desktop's accessibility switch as a flag; `desktopAllowsRequest` plays a desktop on which a
// program may turn it on.

#include "platform/accessibility_switch.h"

class SimulatedAccessibilitySwitch final : public AccessibilitySwitch {
    Q_OBJECT
public:
    bool isTrusted() override { return enabled && busReachable; }
    bool requestAccess() override
    {
        ++requests;
        if (!desktopAllowsRequest)
            return false;
        enabled = true;
        return true;
    }

    bool enabled = false;
    bool busReachable = true;
    bool desktopAllowsRequest = true;
    int requests = 0;
};
