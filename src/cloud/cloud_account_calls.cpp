// The account calls of the cloud operations: background ones that answer failures with nothing
// or "later", and the one account-sync call of the profile, dictionary and draft sync engines.

#include "cloud/cloud_error_log_text.h"
#include "cloud/cloud_operations.h"
#include "cloud/hosted/draft_sync_client.h"
#include "cloud/hosted/languages_client.h"
#include "cloud/hosted/profile_sync_client.h"
#include "common/logging.h"

PARLAVENT_LOGGER(lcCloudAccountCalls, "CloudOperations")

QCoro::Task<std::optional<QStringList>> CloudOperations::devices() const
{
    const CloudOperations self = *this;
    try {
        const Operation<QStringList> request = [self](QString token, CreditsReport::Sink credits) {
            return DevicesClient::devices(self.hostedCall(token, std::move(credits)));
        };
        const QString accessToken = co_await accountToken();
        co_return co_await authorized<QStringList>(accessToken, true, request);
    } catch (...) {
    }
    co_return std::nullopt;
}

QCoro::Task<std::optional<QStringList>> CloudOperations::languages() const
{
    const auto configuration = providerConfigurationStore().current();
    if (!configuration || selection(*configuration).providerID != ProviderRegistry::hostedProviderID)
        co_return std::nullopt;
    const bool signedIn = co_await hasAccountSession();  // named: never awaited in a condition
    if (!signedIn)
        co_return std::nullopt;
    std::exception_ptr failure;
    try {
        HostedCall call = hostedCall(QString());
        co_return co_await LanguagesClient::fetch(std::move(call));
    } catch (...) {
        failure = std::current_exception();
    }
    qCCritical(lcCloudAccountCalls).noquote() << "Languages unavailable:" << cloudErrorLogText(failure);
    co_return std::nullopt;
}

QCoro::Task<ProbesClient::Outcome> CloudOperations::sendAppResults(std::vector<AppResultLine> lines) const
{
    const CloudOperations self = *this;
    try {
        const Operation<ProbesClient::Outcome> request = [self, lines](QString token, CreditsReport::Sink credits) {
            return ProbesClient::send(lines, self.hostedCall(token, std::move(credits)));
        };
        const QString accessToken = co_await accountToken();
        co_return co_await authorized<ProbesClient::Outcome>(accessToken, true, request);
    } catch (...) {
    }
    co_return ProbesClient::Outcome::later;
}

QCoro::Task<> CloudOperations::reportAutoCheckOn(AutoCheckSource source) const
{
    // Only the hosted service hears of it, once: no renewal of a refused token.
    if (selection(configurationOrDefault()).providerID != ProviderRegistry::hostedProviderID)
        co_return;
    try {
        const QString accessToken = co_await accountToken();
        co_await EventsClient::autoCheckOn(source, hostedCall(accessToken));
    } catch (...) {
    }
}

QCoro::Task<QString> CloudOperations::syncToken() const
{
    const std::optional<QString> accessToken = co_await account().validAccessToken();
    if (!accessToken)
        throw AccountSyncError(AccountSyncError::Case::signedOut);
    co_return *accessToken;
}

void CloudOperations::throwSyncFailure(const std::exception_ptr& failure)
{
    try {
        std::rethrow_exception(failure);
    } catch (const AccountSyncError&) {
        throw;
    } catch (const DraftImageRefusal&) {
        throw;
    } catch (const CloudCheckError& error) {
        if (error.kind() == CloudCheckError::Case::signInEnded)
            throw AccountSyncError(AccountSyncError::Case::signInEnded);
    } catch (...) {
    }
    qCCritical(lcCloudAccountCalls).noquote() << "Profile sync failed:" << cloudErrorLogText(failure);
    throw AccountSyncError(AccountSyncError::Case::offline);
}
