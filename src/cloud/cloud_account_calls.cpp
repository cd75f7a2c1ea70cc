// The background calls of the cloud operations about the account: they answer failures with
// nothing or "later", never with an error.

#include "cloud/cloud_error_log_text.h"
#include "cloud/cloud_operations.h"
#include "cloud/hosted/languages_client.h"
#include "common/logging.h"

PARLAVENT_LOGGER(lcCloudAccountCalls, "CloudOperations")

QCoro::Task<std::optional<QStringList>> CloudOperations::devices() const
{
    const CloudOperations self = *this;
    try {
        const QString accessToken = co_await accountToken();
        co_return co_await authorized<QStringList>(accessToken, true, [self](QString token, CreditsReport::Sink credits) {
            return DevicesClient::devices(self.hostedCall(token, std::move(credits)));
        });
    } catch (...) {
    }
    co_return std::nullopt;
}

QCoro::Task<std::optional<QStringList>> CloudOperations::languages() const
{
    const auto configuration = providerConfigurationStore().current();
    if (!configuration || selection(*configuration).providerID != ProviderRegistry::hostedProviderID)
        co_return std::nullopt;
    if (!co_await hasAccountSession())
        co_return std::nullopt;
    std::exception_ptr failure;
    try {
        co_return co_await LanguagesClient::fetch(hostedCall({}));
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
        const QString accessToken = co_await accountToken();
        co_return co_await authorized<ProbesClient::Outcome>(accessToken, true, [self, lines](QString token, CreditsReport::Sink credits) {
            return ProbesClient::send(lines, self.hostedCall(token, std::move(credits)));
        });
    } catch (...) {
    }
    co_return ProbesClient::Outcome::later;
}

QCoro::Task<> CloudOperations::reportAutoCheckOn(AutoCheckSource source) const
{
    const CloudOperations self = *this;
    try {
        const QString accessToken = co_await accountToken();
        co_await authorizedRun(accessToken, true, [self, source](QString token, CreditsReport::Sink credits) {
            return EventsClient::autoCheckOn(source, self.hostedCall(token, std::move(credits)));
        });
    } catch (...) {
    }
}
