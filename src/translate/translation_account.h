#pragma once
// The account behind a Translate card's status offers: its tier, and why the service refused this
// version. Implemented by the app over the cloud; tests use a double that answers what they set.

#include "model/account_values.h"

#include <QString>

#include <optional>

class TranslationAccount {
public:
    virtual ~TranslationAccount() = default;
    // The signed-in account's; none signed out.
    virtual std::optional<AccountTier> tier() const = 0;
    // Why the service refused this version; none when it did not.
    virtual std::optional<QString> refusalMessage() const = 0;
};
