#pragma once
// The reset of this machine that a sign-out can ask for: it runs at the next launch, before any
// other store is made.

#include <QString>

class Defaults;

class DeviceReset {
public:
    virtual ~DeviceReset() = default;

    // Clears the app's preferences and the Drafts folder when a reset was requested.
    virtual void runIfNeeded(Defaults& defaults, const QString& draftsFolder) = 0;
    // Whether the reset ran in this launch.
    virtual bool ranThisLaunch() const = 0;
};
