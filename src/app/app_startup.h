#pragma once
// Start-up in its fixed order: the preferences that must be right before anything reads them,
// the three global shortcuts with their handlers, then one start-up task on the main thread
// that brings every long-lived service up. What can wait (the account read and every step after
// it) waits until the app is idle after launching, or until something needs it first.

#include "capture/selection_context.h"

#include <QCoro/QCoroTask>
#include <QString>

#include <stop_token>

class AccountViewModel;
class Clock;
class CloudOperationsPort;
class Defaults;
class DeviceReset;
class DictionarySync;
class HotkeyCenter;
class HotkeyPressRouter;
class HotkeyStatus;
class InlineSettings;
class LaunchAtLogin;
class OnboardingProgress;
class ProfileSync;
class ActionWindowOpener;
class SetupWindowController;
class UpdatedNotice;

// The steps the start-up runs in the shell and the features, in the order of run().
class StartupSteps {
public:
    virtual ~StartupSteps() = default;
    virtual void installStatusItem() = 0;
    // Awaited right after the status item is installed, before the account is read: the app
    // lets the icon show and finishes launching there.
    virtual QCoro::Task<> afterStatusItem() = 0;
    // Awaited after that, before the account is read: returns once the app is idle after
    // launching, or at once when the token stops it (something needs the services first).
    virtual QCoro::Task<> untilIdle(std::stop_token token) = 0;
    virtual void startInlineAssistant() = 0;
    virtual void startSelectionPill() = 0;
    virtual void startProbeReporter() = 0;
    // Run last: makes ready what the user opens first (the tray's views), while nothing waits
    // for them.
    virtual void prepareViews() = 0;
};

struct AppStartupServices {
    Defaults& defaults;
    DeviceReset& deviceReset;
    InlineSettings& inlineSettings;
    HotkeyCenter& shortcuts;
    HotkeyStatus& hotkeyStatus;
    OnboardingProgress& onboarding;
    SetupWindowController& setup;
    HotkeyPressRouter& router;
    ActionWindowOpener& actionWindows;
    LaunchAtLogin& launchAtLogin;
    UpdatedNotice& updatedNotice;
    CloudOperationsPort& cloud;
    AccountViewModel& account;
    ProfileSync& profileSync;
    DictionarySync& dictionarySync;
    StartupSteps& steps;
    QString draftsFolder;
    // This build's short version ("" when unknown).
    QString version;
};

class AppStartup {
public:
    explicit AppStartup(AppStartupServices services);

    // Settles the preferences, registers the shortcuts, and starts the start-up task (without
    // waiting for it). Runs once, only in the one instance that may live.
    void initialize();
    // The start-up task; `done` is set when it has run its last step.
    QCoro::Task<> run();
    bool isDone() const { return m_done; }
    // Something needs the services now (the tray opens, a shortcut, a request of a later process):
    // the start-up task stops waiting for the app to be idle and goes on at the next turn.
    void markInUse() { m_idleWait.request_stop(); }

    // The shortcut handlers.
    void checkPressed();
    void selectionActionPressed(SelectionAction action);

private:
    QCoro::Task<> switchInlineOffOnceForOwnKey();
    QCoro::Task<> waitUntilIdle();

    AppStartupServices m_services;
    std::stop_source m_idleWait;
    bool m_done = false;
};
