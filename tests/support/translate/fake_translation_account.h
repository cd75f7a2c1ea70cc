#pragma once
// The account behind a Translate card's status, as the test sets it: signed out, nothing refused.

#include "translate/translation_account.h"

class FakeTranslationAccount final : public TranslationAccount {
public:
    std::optional<AccountTier> tier() const override { return signedInTier; }
    std::optional<QString> refusalMessage() const override { return refusal; }
    std::optional<AccountTier> signedInTier;
    std::optional<QString> refusal;
};
