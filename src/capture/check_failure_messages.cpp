#include "capture/check_failure_messages.h"

#include "cloud/check_sources.h"
#include "model/cloud_check_error.h"

#include <QCoreApplication>

namespace {

QString failureText(const char* source)
{
    return QCoreApplication::translate("CheckFailure", source);
}

// The error as a CloudCheckError, or none for an error of any other kind.
std::optional<CloudCheckError> cloudErrorOf(const std::exception_ptr& error)
{
    if (!error)
        return std::nullopt;
    try {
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
    if (cloud && cloud->kind() == Case::clientOutdated)
        return failureText("Update Parlavent");
    if (!cloud || !providerName)
        return CheckSources::failedTitle();
    const QString& p = *providerName;
    switch (cloud->kind()) {
    case Case::rateLimited: return failureText("Too many requests to %1. Wait a moment, then try again.").arg(p);
    case Case::busy: return failureText("%1 is busy. Try again soon.").arg(p);
    case Case::ownKeySignedOut:
        return cloud->ended() ? CheckSources::ownKeySignInEndedTitle() : CheckSources::ownKeySignInTitle();
    case Case::creditsExhausted: return CheckSources::creditsUsedTitle();
    case Case::inlinePaused: return CheckSources::autoCheckPausedDetail(cloud->resetsAt());
    case Case::noKey: return failureText("%1 isn’t connected.").arg(p);
    case Case::invalidKey: return failureText("%1 didn’t accept your key.").arg(p);
    case Case::billing: return failureText("Your %1 credit has run out").arg(p);
    case Case::modelNotFound: return failureText("%1 doesn’t offer this model.").arg(p);
    case Case::network: return failureText("Couldn’t reach %1. Check your connection and try again.").arg(p);
    case Case::signedOut: return CheckSources::signInTitle();
    case Case::signInEnded: return CheckSources::signInEndedTitle();
    case Case::tooLong: return CheckSources::tooLongTitle();
    case Case::declined: return failureText("This text wasn’t checked");
    case Case::providersUnreadable: return failureText("Couldn’t read your AI service settings");
    case Case::clientOutdated: return failureText("Update Parlavent");
    case Case::unsafeAddress: return CheckSources::unsafeAddressTitle();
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
    if (cloud->kind() == Case::creditsExhausted)
        return CheckSources::creditsUsedDetail(cloud->creditsSpent());
    if (!providerName)
        return std::nullopt;
    switch (cloud->kind()) {
    case Case::noKey: return failureText("Set it up in Settings › Models.");
    case Case::invalidKey: return failureText("Add it again in Settings › Models.");
    case Case::billing: return failureText("Add credit, then try again.");
    case Case::modelNotFound: return failureText("Pick another in Settings › Models.");
    case Case::declined: return failureText("%1 declined to check it.").arg(*providerName);
    default: return std::nullopt;
    }
}
