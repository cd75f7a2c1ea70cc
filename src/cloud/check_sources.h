#pragma once
// The active AI source as features show it.

#include "model/account_values.h"

#include <QString>

#include <optional>

struct CheckSources {
    struct Cloud {
        QString provider;
        QString model;
        QString credential;
        bool isHosted = false;
        bool needsSignIn = false;
        std::optional<HostedCredits> credits;
        friend bool operator==(const Cloud&, const Cloud&) = default;
    };
    std::optional<Cloud> cloud;
    friend bool operator==(const CheckSources&, const CheckSources&) = default;
};

namespace check_sources {
inline QString hostedSignInText()
{
    return QStringLiteral("Sign in to check with Parlavent");
}
inline QString freePlanLine()
{
    return QStringLiteral("Free: 1,000 credits a day.");
}
inline QString ownKeySignInText()
{
    return QStringLiteral("Sign in to use your own key");
}
}  // namespace check_sources
