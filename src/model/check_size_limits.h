#pragma once
// Estimates of a check's size, from the text alone (no tokenizer): the token budget of the text
// sent (5000) and the reply budget (8192 tokens). CheckTargets::sizeLimit (check_targets.h) gives
// callers a limit in UTF-16 units.

#include <QString>
#include <QStringView>

#include <optional>

// Characters per token for a language code (none: English's 3.0).
double charsPerToken(const std::optional<QString>& language);
// The sum of the weights of the text's Unicode scalars (1, 2 or 3).
qint64 estimatedTokenCount(QStringView text);
// The UTF-16 length of the longest prefix of whole characters within the token budget.
qint64 tokenBudgetPrefixLength(QStringView text);
// Whether the reply fits its budget with a margin for a tone element.
bool fitsReplyTokenBudget(QStringView text, bool whole, qint64 variationCount);
// The longest text length, a multiple of 100, whose reply fits the budget.
qint64 replyBudgetTextLimit(bool whole, qint64 variationCount, const std::optional<QString>& language);
