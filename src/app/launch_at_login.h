#pragma once
// Start at login, as start-up uses it.

class Defaults;

class LaunchAtLogin {
public:
    virtual ~LaunchAtLogin() = default;
    // On the first launch, applies the start-at-login default and sets `appliedKey`; start-up
    // reads the key just before to tell a first launch from a later one.
    virtual void applyFirstLaunchDefault(Defaults& defaults) = 0;

    static constexpr auto appliedKey = "launchAtLoginDefaultApplied";
};
