#pragma once
// The text rules of the credits widget, shared with the tray's credits line, the Account panel
// and the inline badge's menu. Credits are taken as they stand at `now`: once their reset time
// has passed, nothing is used.

#include "model/account_values.h"

#include <QString>

#include <optional>

namespace ChecksWidget {

// What the card shows; computed on every redraw.
struct Summary {
    QString title;  // "Free", "Velto" or "Signed out"
    QStringList lines;  // exactly two: the headline, then the detail
    bool isSignedOut = true;
    std::optional<double> share;
    friend bool operator==(const Summary&, const Summary&) = default;
};

// used / limit (a limit below 2 divides by 1), at most 1; none without credits.
std::optional<double> usedShare(const std::optional<HostedCredits>& credits, const QDateTime& now);
// "<used> of <limit> credits today", or the tier's daily allowance without credits.
QString allowanceText(const std::optional<HostedCredits>& credits, AccountTier tier, const std::optional<Plans>& plans,
                      const QDateTime& now);
// "Resets daily", or "Resets at" and the local short time.
QString resetText(const std::optional<QDateTime>& resetsAt);
Summary summary(const std::optional<AccountSummary>& account, bool signInEnded, const QDateTime& now);
// The card's summary for an account status: a pending sign-in shows the plain signed-out card.
Summary summary(const AccountStatus& status, const QDateTime& now);
QString accessibilityText(const Summary& summary);

}  // namespace ChecksWidget
