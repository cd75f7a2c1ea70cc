#pragma once
// Where one translation stands: loading, a result, a failure, or signed out.

#include "model/translation.h"

#include <optional>

struct TranslationState {
    enum class Case { ready, failed, loading, signedOut };
    Case kind = Case::loading;
    std::optional<TranslationResult> result;  // ready
    std::optional<TranslateError> error;  // failed

    static TranslationState ready(TranslationResult result) { return {Case::ready, std::move(result), std::nullopt}; }
    static TranslationState failed(TranslateError error) { return {Case::failed, std::nullopt, std::move(error)}; }
    static TranslationState of(Case kind) { return {kind, std::nullopt, std::nullopt}; }
    friend bool operator==(const TranslationState&, const TranslationState&) = default;
};
