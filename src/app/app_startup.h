#pragma once
// Start-up in its fixed order: the preferences that must be right before anything reads them,
// the three global shortcuts with their handlers, then one start-up task on the main thread
// that brings every long-lived service up.

#include "capture/selection_context.h"

#include <QCoro/QCoroTask>
#include <QString>

#include <functional>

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
    std::function<void()> installStatusItem;
    std::function<void()> startInlineAssistant;
    std::function<void()> startSelectionPill;
    std::function<void()> startProbeReporter;
    QString draftsFolder;
    // This build's short version ("" when unknown).
    QString version;
    // Awaited right after the status item is installed, before the account is read: the app
    // lets the icon show and finishes launching there. Empty: nothing is awaited.
    std::function<QCoro::Task<>()> afterStatusItem = {};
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

    // The shortcut handlers.
    void checkPressed();
    void selectionActionPressed(SelectionAction action);

private:
    QCoro::Task<> switchInlineOffOnceForOwnKey();

    AppStartupServices m_services;
    bool m_done = false;
};
