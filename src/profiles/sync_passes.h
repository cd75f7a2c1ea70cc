#pragma once
// One pass of each account sync, as the profile sync's cycles and the sign-out ask for them, and
// what the draft sync holds back. The draft sync lives above this library: the app implements it.

#include <QCoro/QCoroTask>

#include <QStringList>

class SyncPasses {
public:
    virtual ~SyncPasses() = default;
    virtual QCoro::Task<> syncProfiles() = 0;
    virtual QCoro::Task<> syncDrafts() = 0;
    virtual QCoro::Task<> syncDictionary() = 0;
    // The draft sync's delayed push, run at once when one is pending.
    virtual void flushDrafts() = 0;
    // The titles of the drafts the account does not hold.
    virtual QStringList draftsNotInAccount() = 0;
};
