/*
 * Builds the errors that carry a payload and names each case: a factory constructs the error from
 * its case alone, then writes the one private field that case uses, which has no public setter.
 */
#include "model/cloud_check_error.h"

// With no retry time the result equals `CloudCheckError(Case::rateLimited)`, since the field then
// keeps its default.
CloudCheckError CloudCheckError::rateLimited(std::optional<Duration> retryAfter)
{
    CloudCheckError error(Case::rateLimited);
    error.m_retryAfter = retryAfter;
    return error;
}

CloudCheckError CloudCheckError::busy(std::optional<Duration> retryAfter)
{
    CloudCheckError error(Case::busy);
    error.m_retryAfter = retryAfter;
    return error;
}

CloudCheckError CloudCheckError::ownKeySignedOut(bool ended)
{
    CloudCheckError error(Case::ownKeySignedOut);
    error.m_ended = ended;
    return error;
}

// The amounts are copied into the error, so `spent` need only live for the call.
CloudCheckError CloudCheckError::creditsExhausted(const CreditsSpent& spent)
{
    CloudCheckError error(Case::creditsExhausted);
    error.m_creditsSpent = spent;
    return error;
}

CloudCheckError CloudCheckError::inlinePaused(std::optional<QDateTime> resetsAt)
{
    CloudCheckError error(Case::inlinePaused);
    error.m_resetsAt = std::move(resetsAt);
    return error;
}

// Returns string literals, so nothing is allocated that could throw, and the pointer stays valid
// after the error is destroyed.
const char* CloudCheckError::what() const noexcept
{
    switch (m_case) {
    case Case::rateLimited: return "rateLimited";
    case Case::busy: return "busy";
    case Case::ownKeySignedOut: return "ownKeySignedOut";
    case Case::creditsExhausted: return "creditsExhausted";
    case Case::inlinePaused: return "inlinePaused";
    case Case::noKey: return "noKey";
    case Case::invalidKey: return "invalidKey";
    case Case::billing: return "billing";
    case Case::modelNotFound: return "modelNotFound";
    case Case::network: return "network";
    case Case::signedOut: return "signedOut";
    case Case::signInEnded: return "signInEnded";
    case Case::tooLong: return "tooLong";
    case Case::alreadyAnswered: return "alreadyAnswered";
    case Case::declined: return "declined";
    case Case::providersUnreadable: return "providersUnreadable";
    case Case::clientOutdated: return "clientOutdated";
    case Case::unsafeAddress: return "unsafeAddress";
    case Case::adapterFailure: return "adapterFailure";
    }
    // Reached only if `m_case` holds a value outside the enumerators, as a cast could give.
    return "adapterFailure";
}
