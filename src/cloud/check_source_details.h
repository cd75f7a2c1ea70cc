#pragma once
// The second lines that the check sources give for used-up credits and paused automatic checking.

#include "model/account_values.h"

#include <QDateTime>
#include <QString>

#include <optional>

namespace check_sources {
// "Auto-check is paused until <time>, when your credits come back." (or "until tomorrow").
QString autoCheckPausedDetail(const std::optional<QDateTime>& resetsAt);
// How many of today's credits were used, then when they come back.
QString creditsUsedDetail(const CreditsSpent& spent);
}  // namespace check_sources
