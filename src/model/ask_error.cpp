/*
 * Builds the errors that carry details, each from its bare case with the matching members then
 * filled in, and gives each case a fixed name as its what() text.
 */
#include "model/ask_error.h"

AskError AskError::creditsExhausted(const CreditsSpent& spent)
{
    AskError error(Case::creditsExhausted);
    error.m_creditsSpent = spent;
    return error;
}

AskError AskError::paused(qint64 retryAfterSeconds)
{
    AskError error(Case::paused);
    error.m_retryAfter = retryAfterSeconds;
    return error;
}

AskError AskError::ownKey(const CloudCheckError& cloudError, const QString& provider)
{
    AskError error(Case::ownKey);
    error.m_cloudError = cloudError;
    error.m_provider = provider;
    return error;
}

// Returns string literals, so nothing is allocated and the pointer stays valid after the error is
// gone. The payload is not part of the text.
const char* AskError::what() const noexcept
{
    switch (m_case) {
    case Case::creditsExhausted: return "creditsExhausted";
    case Case::paused: return "paused";
    case Case::ownKey: return "ownKey";
    case Case::signedOut: return "signedOut";
    case Case::signInEnded: return "signInEnded";
    case Case::nothingToAsk: return "nothingToAsk";
    case Case::tooLong: return "tooLong";
    case Case::clientOutdated: return "clientOutdated";
    case Case::rateLimited: return "rateLimited";
    case Case::busy: return "busy";
    case Case::offTopic: return "offTopic";
    case Case::declined: return "declined";
    case Case::network: return "network";
    case Case::failed: return "failed";
    }
    // Reached only by a value outside the enumeration.
    return "unknown";
}
