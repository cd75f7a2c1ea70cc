/*
 * Replaces the updater, feedback link and launch at login with plain fields: a test sets what the
 * getters answer and reads the counters, while launch-at-login calls go to a log that must outlive
 * the double.
 */
#pragma once
// Doubles of the app shell's own ports;
// each records what it was asked and answers what the test set.

#include "app/app_updater.h"
#include "app/feedback_link.h"
#include "settings/launch_at_login.h"
#include "platform/settings_keys.h"
#include "support/common/call_log.h"

class FakeAppUpdater final : public AppUpdater {
public:
    bool updateAvailable() const override { return available; }
    std::optional<QString> availableVersion() const override { return version; }
    void checkForUpdates() override { ++checks; }
    bool available = false;
    std::optional<QString> version;
    int checks = 0;
};

class FakeFeedbackLink final : public FeedbackLink {
public:
    bool isConfigured() const override { return configured; }
    void open() override { ++opens; }
    bool configured = false;
    int opens = 0;
};

class FakeLaunchAtLogin final : public LaunchAtLogin {
public:
    explicit FakeLaunchAtLogin(CallLog& callLog) : log(callLog) {}
    void applyFirstLaunchDefault(Defaults& defaults) override
    {
        log << "launchAtLogin.applyFirstLaunchDefault";
        // Writes the flag alone, with no login item registered, so later reads of these settings
        // find the default applied.
        defaults.write(SettingKeys::launchAtLoginDefaultApplied, true);
    }
    CallLog& log;
};
