/*
 * Narrows a stored exception to a cloud error and picks the user's wording by its kind. Both
 * public functions go through cloudErrorOf first and share no state, so they can be called in
 * either order. The title is never absent, while the detail often is, so a caller must cope with a
 * title that stands alone.
 */
#include "capture/check_failure_messages.h"

#include "cloud/check_sources.h"
#include "model/cloud_check_error.h"

#include <QCoreApplication>

namespace {

struct CheckFailureMessagesTexts {
    Q_DECLARE_TR_FUNCTIONS(CheckFailure)
};

// The error as a CloudCheckError, or none for an error of any other kind.
std::optional<CloudCheckError> cloudErrorOf(const std::exception_ptr& error)
{
    // Rethrowing a null exception pointer is undefined, so an absent error is answered before the
    // try.
    if (!error)
        return std::nullopt;
    try {
        // An exception_ptr shows its type only when rethrown. Both handlers end here, so nothing
        // escapes to the caller.
        std::rethrow_exception(error);
    } catch (const CloudCheckError& cloud) {
        return cloud;
    } catch (...) {
        return std::nullopt;
    }
}

}  // namespace

QString cloudCheckFailureMessage(const std::exception_ptr& error, const std::optional<QString>& providerName)
{
    using Case = CloudCheckError::Case;
    const auto cloud = cloudErrorOf(error);
    // Decided before the name is asked for, because this sentence names no service and must appear
    // without one too.
    if (cloud && cloud->kind() == Case::clientOutdated)
        return CheckFailureMessagesTexts::tr("Update Parlavent");
    // Without a name even a kind whose title needs none, such as tooLong, gets the general title.
    if (!cloud || !providerName)
        return CheckSources::failedTitle();
    const QString& p = *providerName;
    switch (cloud->kind()) {
    case Case::rateLimited: return CheckFailureMessagesTexts::tr("Too many requests to %1. Wait a moment, then try again.").arg(p);
    case Case::busy: return CheckFailureMessagesTexts::tr("%1 is busy. Try again soon.").arg(p);
    case Case::ownKeySignedOut:
        return cloud->ended() ? CheckSources::ownKeySignInEndedTitle() : CheckSources::ownKeySignInTitle();
    case Case::creditsExhausted: return CheckSources::creditsUsedTitle();
    case Case::inlinePaused: return CheckSources::autoCheckPausedDetail(cloud->resetsAt());
    case Case::noKey: return CheckFailureMessagesTexts::tr("%1 isn’t connected.").arg(p);
    case Case::invalidKey: return CheckFailureMessagesTexts::tr("%1 didn’t accept your key.").arg(p);
    case Case::billing: return CheckFailureMessagesTexts::tr("Your %1 credit has run out").arg(p);
    case Case::modelNotFound: return CheckFailureMessagesTexts::tr("%1 doesn’t offer this model.").arg(p);
    case Case::network: return CheckFailureMessagesTexts::tr("Couldn’t reach %1. Check your connection and try again.").arg(p);
    case Case::signedOut: return CheckSources::signInTitle();
    case Case::signInEnded: return CheckSources::signInEndedTitle();
    case Case::tooLong: return CheckSources::tooLongTitle();
    case Case::declined: return CheckFailureMessagesTexts::tr("This text wasn’t checked");
    case Case::providersUnreadable: return CheckFailureMessagesTexts::tr("Couldn’t read your AI service settings");
    case Case::clientOutdated: return CheckFailureMessagesTexts::tr("Update Parlavent");
    case Case::unsafeAddress: return CheckSources::unsafeAddressTitle();
    // These leave the switch for the general title below. With no default label, a compiler that
    // warns about unhandled enum values can point out a kind added later.
    case Case::alreadyAnswered:
    case Case::adapterFailure: break;
    }
    return CheckSources::failedTitle();
}

std::optional<QString> cloudCheckFailureDetail(const std::exception_ptr& error, const std::optional<QString>& providerName)
{
    using Case = CloudCheckError::Case;
    const auto cloud = cloudErrorOf(error);
    if (!cloud)
        return std::nullopt;
    // Needs no service name, so it precedes that check: creditsExhausted without a name gives the
    // general title together with this detail.
    if (cloud->kind() == Case::creditsExhausted)
        return CheckSources::creditsUsedDetail(cloud->creditsSpent());
    if (!providerName)
        return std::nullopt;
    switch (cloud->kind()) {
    case Case::noKey: return CheckFailureMessagesTexts::tr("Set it up in Settings › Models.");
    case Case::invalidKey: return CheckFailureMessagesTexts::tr("Add it again in Settings › Models.");
    case Case::billing: return CheckFailureMessagesTexts::tr("Add credit, then try again.");
    case Case::modelNotFound: return CheckFailureMessagesTexts::tr("Pick another in Settings › Models.");
    case Case::declined: return CheckFailureMessagesTexts::tr("%1 declined to check it.").arg(*providerName);
    // A kind added later lands here silently and shows its title alone.
    default: return std::nullopt;
    }
}
