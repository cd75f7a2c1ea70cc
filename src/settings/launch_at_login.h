#pragma once
// Start at login as start-up sees it: the first launch's default, applied once.

class Defaults;

class LaunchAtLogin {
public:
    virtual ~LaunchAtLogin() = default;
    // On the first launch, applies the start-at-login default and sets
    // SettingKeys::launchAtLoginDefaultApplied; start-up reads it just before to tell a first
    // launch from a later one.
    virtual void applyFirstLaunchDefault(Defaults& defaults) = 0;
};
