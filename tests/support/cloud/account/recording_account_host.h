#pragma once
// A double of the account model's host: records what the model opened, copied, announced and
// held, and answers what the test set.

#include "cloud/account/account_host.h"

#include <QStringList>
#include <QUrl>

class RecordingAccountHost final : public AccountHost {
public:
    bool openURL(const QUrl& url) override
    {
        opened.append(url);
        return browserOpens;
    }
    void copyText(const QString& text) override { copied.append(text); }
    void announce(const QString& text) override { announced.append(text); }
    QCoro::Task<> syncPredictHold() override
    {
        ++holdsSynced;
        co_return;
    }
    bool returnAfterSignIn() override { return setupAtSignIn; }
    QCoro::Task<SignOutLosses> signOutLosses() override { co_return losses; }

    QList<QUrl> opened;
    bool browserOpens = true;
    QStringList copied, announced;
    int holdsSynced = 0;
    bool setupAtSignIn = false;
    SignOutLosses losses;
};
