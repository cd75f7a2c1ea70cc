#pragma once
// Today's credits of the hosted service.

#include <QDateTime>

#include <optional>

struct HostedCredits {
    int used = 0;
    int limit = 0;
    std::optional<QDateTime> resetsAt;

    // Whether the credits are used up at `date`: never with a limit below 1; the used count
    // starts again from 0 once the reset time has passed.
    static bool asOf(const HostedCredits& credits, const QDateTime& date);
    // used / limit (the limit at least 1, the share at most 1), counting from 0 after the reset.
    static std::optional<double> usedShare(const std::optional<HostedCredits>& credits, const QDateTime& now);
    // The credits line of the account widget: "<used> of <limit> credits today", or the free
    // tier's daily allowance without credits.
    static QString allowanceText(const std::optional<HostedCredits>& credits);

    friend bool operator==(const HostedCredits&, const HostedCredits&) = default;
};
