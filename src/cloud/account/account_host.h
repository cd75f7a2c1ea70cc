#pragma once
// What the account model reaches in the app around it: the browser, the clipboard, assistive
// technologies, the prediction hold, the Setup window and the account syncs. The app implements it.

#include "model/account_values.h"

#include <QCoro/QCoroTask>

class QUrl;

class AccountHost {
public:
    virtual ~AccountHost() = default;
    // The user's default browser; false when it did not open.
    virtual bool openURL(const QUrl& url) = 0;
    // The clipboard.
    virtual void copyText(const QString& text) = 0;
    // To assistive technologies, 0.2 s later (the app's announcer waits so long).
    virtual void announce(const QString& text) = 0;
    // After every read of the plan.
    virtual QCoro::Task<> syncPredictHold() = 0;
    // After "parlavent://signed-in": true when the Setup window, at its sign-in step, took the user back.
    virtual bool returnAfterSignIn() = 0;
    // One pass of every sync, then what is still not in the account.
    virtual QCoro::Task<SignOutLosses> signOutLosses() = 0;
};
