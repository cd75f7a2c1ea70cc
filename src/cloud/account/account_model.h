#pragma once
// The account model that every view observes, as the app shell uses it.

#include "model/account_values.h"

#include <QCoro/QCoroTask>
#include <QObject>

struct AccountStatus {
    enum class State { signedOut, signingIn, signedIn };
    State state = State::signedOut;
    // The summary's fields read here, present while signed in.
    AccountTier tier = AccountTier::free;
    std::optional<HostedCredits> credits;

    bool isSignedIn() const { return state == State::signedIn; }
    friend bool operator==(const AccountStatus&, const AccountStatus&) = default;
};

class AccountViewModel : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    virtual AccountStatus status() const = 0;
    // The account session's current status; never fails.
    virtual QCoro::Task<AccountStatus> sessionStatus() = 0;
    virtual void apply(const AccountStatus& status) = 0;
    // Refreshes plan and credits when the app becomes active and when credits change.
    virtual void startObserving() = 0;
    // Starts the browser sign-in; failures show in the account views.
    virtual QCoro::Task<> startSignIn(bool reauthenticate) = 0;
    // After "parlavent://signed-in": brings Setup or Settings forward, then reloads the account.
    virtual QCoro::Task<> handleSignedInLink() = 0;
    // The credits line of the account widget ("… credits today") for the current account.
    virtual QString allowanceText(const std::optional<HostedCredits>& credits) const = 0;
    // "Resets daily", or the reset time.
    virtual QString resetText(const std::optional<QDateTime>& resetsAt) const = 0;

Q_SIGNALS:
    void statusChanged();
};
