#pragma once
// Start at login, as start-up uses it.

class Defaults;

class LaunchAtLogin {
public:
    virtual ~LaunchAtLogin() = default;
    // On the first launch, applies the start-at-login default and sets
    // "launchAtLoginDefaultApplied".
    virtual void applyFirstLaunchDefault(Defaults& defaults) = 0;
};
