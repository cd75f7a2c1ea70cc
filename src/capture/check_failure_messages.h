#pragma once
// The two lines a failed cloud operation shows: what went wrong (naming the AI service when it is
// known) and, for some failures, what to do. Total: any other error gives the general sentence.

#include <QString>

#include <exception>
#include <optional>

QString cloudCheckFailureMessage(const std::exception_ptr& error, const std::optional<QString>& providerName);
std::optional<QString> cloudCheckFailureDetail(const std::exception_ptr& error, const std::optional<QString>& providerName);
