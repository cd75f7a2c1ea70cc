#pragma once
// The app's delegate duties: reopening Settings after a relaunch for a language change,
// answering a reopen request and the sign-in link, publishing the system services, and
// guarding quitting (unsaved Write text, pending profile and draft uploads). Quit, SIGTERM and
// the end of the desktop session all go through the same checks.

#include <QCoro/QCoroTask>
#include <QObject>
#include <QStringList>

class Accessibility;
class AccountViewModel;
class Defaults;
class DraftSync;
class ManualInputWindowController;
class ProfileSync;
class QSessionManager;
class SettingsOpener;

struct AppDelegateTargets {
    Defaults& defaults;
    SettingsOpener& settings;
    AccountViewModel& account;
    ManualInputWindowController& write;
    ProfileSync& profileSync;
    DraftSync& draftSync;
    // Other apps' accessibility; the delegate bounds every call on it at launch.
    Accessibility* accessibility = nullptr;
};

class MenuBarAppDelegate : public QObject {
    Q_OBJECT
public:
    explicit MenuBarAppDelegate(AppDelegateTargets targets, QObject* parent = nullptr);

    enum class TerminateReply { now, cancel, later };

    // After start-up: bounds every accessibility call at one second (an app that hangs must not
    // hang us), and reopens Settings at General after a relaunch for a language change.
    void didFinishLaunching();
    // The accessibility port, when it is made after the delegate (before didFinishLaunching).
    void setAccessibility(Accessibility* accessibility) { m_targets.accessibility = accessibility; }
    // The app was launched again while running: with no visible window, Settings opens.
    void handleReopen(bool hasVisibleWindows);
    // Only the exact "parlavent://signed-in" is acted on; two of them act twice.
    void openUrls(const QStringList& urls);

    // The quit checks. `later` means the pending uploads are being finished; terminationReplied
    // follows when they have (at most about 3 seconds).
    TerminateReply shouldTerminate(bool allowInteraction = true);
    // Quits through the quit checks (the Quit command and SIGTERM). A quit already waiting for
    // uploads is not started twice. Returns whether the quit is under way.
    bool terminate();
    // The desktop session is ending: the same checks, waiting in place, cancelling the logout
    // when the user keeps the app open.
    void commitData(QSessionManager& manager);

    static constexpr auto signedInLink = "parlavent://signed-in";
    static constexpr double accessibilityMessagingTimeout = 1.0;

Q_SIGNALS:
    void terminationReplied(bool proceed);
    // The quit checks let the app go: the event loop ends.
    void quitApproved();

private:
    QCoro::Task<> finishPushesThenReply();

    AppDelegateTargets m_targets;
    bool m_terminationPending = false;
};
