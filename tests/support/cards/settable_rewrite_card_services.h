#pragma once
// The services a test gives every rewrite or translate card it makes: `services` as set when the
// card is made (none by default).

#include "cards/rewrite_card_factory.h"

class SettableRewriteCardServices final : public RewriteCardServicesProvider {
public:
    SettableRewriteCardServices() = default;
    explicit SettableRewriteCardServices(RewriteCardServices given) : services(std::move(given)) {}

    RewriteCardServices rewriteCardServices() override { return services; }

    RewriteCardServices services;
};
