#pragma once
// A rewrite or translate card's surroundings as a test sets them: the check answers an empty
// response and the translation nothing, at once; the answers are fields; it counts the
// suggestions seen. A test with a source of its own overrides the calls.

#include "cards/rewrite_card_environment.h"


class SettableRewriteEnvironment : public RewriteCardEnvironment {
public:
    QCoro::Task<SuggestionResponse> suggestions(SuggestionRequest, CheckObservers, std::stop_token) override
    {
        co_return SuggestionResponse{};
    }
    QCoro::Task<TranslationResult> translate(TranslationRequest, QUuid, TranslateClient::OnArrival, std::stop_token) override
    {
        co_return TranslationResult{};
    }
    QStringList preferredLanguages() const override { return languages; }
    std::optional<AccountTier> accountTier() const override { return tier; }
    void markSawSuggestion() override { ++sawSuggestion; }
    std::optional<QString> refusalMessage() const override { return refusal; }
    bool clientRefused() const override { return refused; }

    QStringList languages;
    std::optional<AccountTier> tier;
    std::optional<QString> refusal;
    bool refused = false;

    int sawSuggestion = 0;
};
