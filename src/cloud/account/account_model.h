#pragma once
// The observable model of the user's account that every view watches. It mirrors the account
// session's status, starts and follows the two kinds of sign-in attempt (opening the sign-in page
// in the browser and asking the session once a second while an attempt waits), keeps the plan
// and today's credits fresh (when the app becomes active, when the credits reset, when a hosted
// call reports new credits, after a sign-in), announces a finished sign-in, and signs out (which
// marks this machine for the device reset and relaunches the app). Main thread only.
//
// What it reaches in the layers above (the browser, the clipboard, Setup, the sync engines) comes
// in through the `AccountHost` port; Settings and the relaunch are asked by signals. The operations that the app
// shell calls are virtual, so that the shell's tests can use a double (made with the protected
// constructor, which overrides every operation it is asked).

#include "cloud/account/account_session.h"
#include "common/task_scope.h"
#include "model/account_values.h"

#include <QCoro/QCoroTask>
#include <QObject>

#include <chrono>
#include <functional>
#include <optional>

class AccountHost;
class AccountSessionSource;
class Clock;
class Defaults;

class AccountViewModel : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString codeInput READ codeInput WRITE setCodeInput NOTIFY codeInputChanged)
    Q_PROPERTY(bool actionFailed READ actionFailed NOTIFY flagsChanged)
    Q_PROPERTY(bool isStartingSignIn READ isStartingSignIn NOTIFY flagsChanged)
    Q_PROPERTY(bool isSubmittingCode READ isSubmittingCode NOTIFY flagsChanged)
    Q_PROPERTY(bool isSigningOut READ isSigningOut NOTIFY flagsChanged)
    Q_PROPERTY(bool planFailed READ planFailed NOTIFY flagsChanged)
    Q_PROPERTY(bool isReadingPlan READ isReadingPlan NOTIFY statusChanged)
    Q_PROPERTY(bool isPolling READ isPolling NOTIFY flagsChanged)
    Q_PROPERTY(bool browserFailed READ browserFailed NOTIFY flagsChanged)
public:
    struct Services {
        Clock* clock = nullptr;
        Defaults* defaults = nullptr;  // "resetOnNextLaunch"
        // None: the attempt's page counts as opened, and nothing is copied, announced, held,
        // brought forward or lost.
        AccountHost* host = nullptr;
    };

    static constexpr std::chrono::seconds pollInterval{1};
    static constexpr std::chrono::seconds planReadInterval{60};
    static constexpr std::chrono::seconds resetReadDelay{5};

    AccountViewModel(AccountSession& session, Services services, QObject* parent = nullptr);
    // The session is reached on first use: the app builds it once the start-up's device reset ran.
    AccountViewModel(AccountSessionSource& sessions, Services services, QObject* parent = nullptr);
    ~AccountViewModel() override;

    virtual AccountStatus status() const { return m_status; }
    // The session's current status; never fails.
    virtual QCoro::Task<AccountStatus> sessionStatus();
    // A status known now: it is newer than every read still on its way.
    virtual void apply(const AccountStatus& status);
    // Every read of the session's status takes a number when it starts and hands it to apply:
    // a read that started before the one applied last is dropped, so that an older answer that
    // arrives late never puts a stale status back.
    quint64 beginStatusRead() { return ++m_statusReads; }
    void apply(const AccountStatus& status, quint64 read);
    // Once: follows activations and credit changes from now on, and reads the plan unless the
    // recorded one is still current (then the first activation reads it).
    virtual void startObserving();
    // Starts the browser sign-in; failures set actionFailed.
    virtual QCoro::Task<> startSignIn(bool reauthenticate);
    // After "parlavent://signed-in": Setup at its sign-in step, else Settings at Account; then reload.
    virtual QCoro::Task<> handleSignedInLink();

    QCoro::Task<> startCodeSignIn();
    QCoro::Task<> cancelSignIn();
    void copySignInLink();
    QCoro::Task<> submitCode();
    QCoro::Task<> signOut();
    // What a sign-out would lose, for the Account panel to tell before it offers one.
    QCoro::Task<SignOutLosses> signOutLosses();
    QCoro::Task<> reload();
    QCoro::Task<> refresh();
    QCoro::Task<> refreshPlanIfDue(std::chrono::milliseconds now);
    QCoro::Task<std::optional<AccountSummary>> readPlan(std::chrono::milliseconds now);
    QCoro::Task<> readStatus();
    void retryPlanRead();
    // The app became active, and a hosted call reported new credits ("ParlaventCreditsChanged"):
    // acted on once observing.
    void applicationBecameActive();
    void creditsChanged();

    const QString& codeInput() const { return m_codeInput; }
    // Every assignment clears codeError.
    void setCodeInput(const QString& text);
    std::optional<AccountSignInError::Kind> codeError() const { return m_codeError; }
    bool actionFailed() const { return m_actionFailed; }
    bool isStartingSignIn() const { return m_isStartingSignIn; }
    bool isSubmittingCode() const { return m_isSubmittingCode; }
    bool isSigningOut() const { return m_isSigningOut; }
    bool planFailed() const { return m_planFailed; }
    bool isPolling() const { return m_polling; }
    // The browser did not open this attempt's page: the views offer its link to copy instead.
    bool browserFailed() const { return m_browserFailed; }
    // Signed in with the placeholder summary and the plan not failed: views show a placeholder.
    bool isReadingPlan() const;
    // The reset instant for which a re-read waits.
    std::optional<QDateTime> scheduledResetRead() const { return m_resetRead; }

Q_SIGNALS:
    void statusChanged();
    void codeInputChanged();
    void codeErrorChanged();
    void flagsChanged();
    // The signed-in account's plan was read: the profiles sync now.
    void planRead();
    // The sign-in link came back and Setup did not take the user back: Settings shows the account.
    void accountSettingsRequested();
    // Signed out for a reset at the next launch: the app quits and starts again.
    void relaunchRequested();

protected:
    // For doubles of the app shell's tests.
    explicit AccountViewModel(QObject* parent = nullptr);
    void setBrowserFailed(bool failed) { setFlag(m_browserFailed, failed); }

private:
    void setStatus(const AccountStatus& status);
    void scheduleResetRead(const QDateTime& now);
    // Starts an attempt of either kind, one start at a time; a failed start sets actionFailed.
    QCoro::Task<> startAttempt(std::function<QCoro::Task<AccountSignInAttempt>()> start, bool clearsCode);
    void followAttempt(const AccountSignInAttempt& attempt);
    void startPolling();
    QCoro::Task<> pollAttempt(std::stop_token token);
    void setFlag(bool& flag, bool value);
    void setCodeError(std::optional<AccountSignInError::Kind> error);
    std::chrono::milliseconds uptime() const;

    struct PlanRead {
        AsyncEvent finished;
        std::optional<AccountSummary> summary;
    };

    AccountSession& session() const;

    // One of the two: the session given, or where it is reached.
    AccountSession* m_session = nullptr;
    AccountSessionSource* m_sessions = nullptr;
    Services m_services;
    AccountStatus m_status = AccountStatus::signedOut(false);
    QString m_codeInput;
    std::optional<AccountSignInError::Kind> m_codeError;
    bool m_actionFailed = false;
    bool m_isStartingSignIn = false;
    bool m_isSubmittingCode = false;
    bool m_isSigningOut = false;
    bool m_planFailed = false;
    bool m_polling = false;
    bool m_browserFailed = false;
    bool m_observing = false;
    quint64 m_statusReads = 0;
    quint64 m_appliedRead = 0;
    std::optional<std::chrono::milliseconds> m_planReadAt;
    std::shared_ptr<PlanRead> m_planRead;
    std::optional<QDateTime> m_resetRead;
    TaskScope m_resetTask;
    TaskScope m_tasks;
};
