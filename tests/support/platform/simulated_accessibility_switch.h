#pragma once
// The desktop's accessibility switch as a flag; `desktopAllowsRequest` plays a desktop on which a
// program may turn it on, `opensSettings` one whose settings open.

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

    bool openSettings() override
    {
        ++settingsOpened;
        return opensSettings;
    }

    bool enabled = false;
    bool busReachable = true;
    bool desktopAllowsRequest = true;
    int requests = 0;
    bool opensSettings = true;
    int settingsOpened = 0;
};
