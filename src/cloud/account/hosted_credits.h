#pragma once
// How today's credits of the hosted service read in the menu and the account widget.

#include "model/account_values.h"

#include <QDateTime>
#include <QString>

#include <optional>

namespace hosted_credits {
// used / limit (the limit at least 1, the share at most 1), counting from 0 after the reset.
std::optional<double> usedShare(const std::optional<HostedCredits>& credits, const QDateTime& now);
// The credits line of the account widget: "<used> of <limit> credits today", or the free
// tier's daily allowance without credits.
QString allowanceText(const std::optional<HostedCredits>& credits);
}  // namespace hosted_credits
