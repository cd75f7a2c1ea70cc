#pragma once
// What a rewrite or translate card asks beyond its selection: the AI source's check and the
// translation, the user's languages, the account's tier, onboarding and the service's refusal
// of this version. Implemented by the app; doubled in tests by
// `SettableRewriteEnvironment`.

#include "model/account_values.h"
#include "model/check_observers.h"
#include "model/suggestion_request.h"
#include "model/translation.h"
#include "translate/translation_explainer.h"

#include <QCoro/QCoroTask>

#include <optional>
#include <stop_token>

class RewriteCardEnvironment {
public:
    virtual ~RewriteCardEnvironment() = default;

    // The AI source's check, streaming to the observers.
    virtual QCoro::Task<SuggestionResponse> suggestions(SuggestionRequest request, CheckObservers observers,
                                                        std::stop_token token) = 0;
    // The cloud's translation: a request, its idempotency key, the variations as they arrive.
    virtual QCoro::Task<TranslationResult> translate(TranslationRequest request, QUuid key, TranslateClient::OnArrival arrived,
                                                     std::stop_token token) = 0;
    // The user's languages, first preferred first.
    virtual QStringList preferredLanguages() const = 0;
    // The signed-in account's tier; none while signed out.
    virtual std::optional<AccountTier> accountTier() const = 0;
    // The user saw a suggestion (onboarding).
    virtual void markSawSuggestion() = 0;
    // Why the service refused this version; none when it did not.
    virtual std::optional<QString> refusalMessage() const = 0;
    // The service has refused this client version.
    virtual bool clientRefused() const = 0;
};
