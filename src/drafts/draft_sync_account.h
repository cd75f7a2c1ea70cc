#pragma once
// The account as the draft sync sees it: whether draft sync is switched on, who is signed in, and
// the plan's room for images. The app implements it over the settings and the account model.

#include <QCoro/QCoroTask>
#include <QString>

#include <optional>

class DraftSyncAccount {
public:
    virtual ~DraftSyncAccount() = default;

    // Whether draft sync is switched on.
    virtual bool syncsDrafts() const = 0;
    // Whether the account model shows a signed-in account.
    virtual bool signedIn() const = 0;
    // The signed-in account's e-mail; none when signed out.
    virtual QCoro::Task<std::optional<QString>> email() = 0;
    // Whether the account is on the free plan, and its image room in bytes (none: unknown).
    virtual bool isFree() const = 0;
    virtual std::optional<qint64> freeStorage() const = 0;

protected:
    DraftSyncAccount() = default;
    DraftSyncAccount(const DraftSyncAccount&) = default;
    DraftSyncAccount& operator=(const DraftSyncAccount&) = default;
};
