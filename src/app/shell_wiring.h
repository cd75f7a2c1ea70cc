#pragma once
// The app shell: the tray (menu bar model and controller, the status item), the family's other
// apps, the feedback link, the app's delegate with its quit paths, the requests of later
// processes, and the start-up task with the steps it runs once the status item is installed.
// It reaches every subsystem below it; they are built before it, in the order of AppServices.

#include "app/app_delegate.h"
#include "app/app_startup.h"
#include "app/feedback_link.h"
#include "app/instance_channel.h"
#include "app/launch_handover.h"
#include "app/menu_bar_controller.h"
#include "app/menu_bar_model.h"
#include "app/other_apps.h"
#include "app/status_item.h"
#include "app/termination_signals.h"

#include <QCoro/QCoroTask>

#include <chrono>
#include <stop_token>
#include <vector>

class CaptureWiring;
class CloudWiring;
class ProfilesWiring;
class ReviewWiring;
struct DesktopPorts;
struct DraftsWiring;
class InlineWiring;
struct SettingsWiring;
struct SetupWiring;
struct UpdatesWiring;
struct WriteWiring;

struct ShellNeeds {
    InstanceChannel& channel;
    InstanceRequest launchRequest;
    DesktopPorts& desktop;
    UpdatesWiring& updates;
    InlineWiring& inlineChecking;
    SettingsWiring& settings;
    SetupWiring& setup;
    DraftsWiring& drafts;
    WriteWiring& write;
    ProfilesWiring& profiles;
    CloudWiring& cloud;
    CaptureWiring& capture;
    ReviewWiring& review;
};

class ShellWiring {
public:
    explicit ShellWiring(ShellNeeds needs);
    ~ShellWiring();
    ShellWiring(const ShellWiring&) = delete;
    ShellWiring& operator=(const ShellWiring&) = delete;

    // Settles the preferences, registers the shortcuts and starts the start-up task.
    void start() { startup.initialize(); }

    // How long after launching the app counts as idle: the desktop session's other programs have
    // started, and the account read and the syncs no longer compete with them.
    static constexpr std::chrono::seconds idleAfterLaunch = launch::idleAfterLaunch;

    // Before start(): what the launcher made and why it loaded the app. The icon is taken over
    // as it shows; nothing waits for idle (the launcher did), and a click or shortcut that loaded
    // the app is acted on once launching finishes.
    void takeOver(QSystemTrayIcon* icon, launch::FirstUse use, QString shortcut);

private:
    // The start-up's steps over the shell and the inline wiring.
    class Steps final : public StartupSteps {
    public:
        explicit Steps(ShellWiring& shell) : m_shell(shell) {}
        void installStatusItem() override { m_shell.installStatusItem(); }
        QCoro::Task<> afterStatusItem() override { return m_shell.finishLaunching(); }
        QCoro::Task<> untilIdle(std::stop_token token) override { return m_shell.untilIdle(std::move(token)); }
        void startInlineAssistant() override;
        void startSelectionPill() override;
        void startProbeReporter() override;
        void prepareViews() override;

    private:
        ShellWiring& m_shell;
    };

    MenuBarInputs menuBarInputs();
    TrayCommandTargets trayCommandTargets();
    AppDelegateTargets delegateTargets();
    AppStartupServices startupServices();
    void wireQuitPaths();
    void wireOtherApps();
    void handleRequest(const InstanceRequest& request);
    void installStatusItem();
    QCoro::Task<> finishLaunching();
    QCoro::Task<> untilIdle(std::stop_token token);
    void actOnFirstUse();

    ShellNeeds m_needs;
    bool m_loadedByLauncher = false;
    bool m_launched = false;
    std::vector<InstanceRequest> m_earlyRequests;
    QSystemTrayIcon* m_launcherIcon = nullptr;
    launch::FirstUse m_firstUse = launch::FirstUse::idle;
    QString m_firstShortcut;
    Steps m_steps{*this};

public:
    ConfiguredFeedbackLink feedback;
    OtherApps otherApps;
    MenuBarModel menuBarModel;
    MenuBarController menuBarController;
    StatusItem statusItem;
    MenuBarAppDelegate delegate;
    TerminationSignals termination;
    AppStartup startup;
};
