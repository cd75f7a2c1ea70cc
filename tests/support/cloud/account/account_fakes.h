#pragma once
// A double of the account model the app shell shows;
// it records what it was asked and answers what the test set.

#include "cloud/account/account_model.h"
#include "support/common/call_log.h"

class FakeAccount final : public AccountViewModel {
public:
    AccountStatus status() const override { return current; }
    QCoro::Task<AccountStatus> sessionStatus() override
    {
        log << "account.sessionStatus";
        co_return session;
    }
    void apply(const AccountStatus& status) override
    {
        log << "account.apply";
        current = status;
        Q_EMIT statusChanged();
    }
    void startObserving() override { log << "account.startObserving"; }
    QCoro::Task<> startSignIn(bool reauthenticate) override
    {
        signIns.push_back(reauthenticate);
        co_return;
    }
    QCoro::Task<> handleSignedInLink() override
    {
        ++signedInLinks;
        co_return;
    }

    using AccountViewModel::setBrowserFailed;

    CallLog& log;
    explicit FakeAccount(CallLog& callLog) : log(callLog) {}
    AccountStatus current;
    AccountStatus session;
    std::vector<bool> signIns;
    int signedInLinks = 0;
};
