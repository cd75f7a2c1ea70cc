#include "cloud/cloud_error_log_text.h"

#include "cloud/net/cloud_adapter_error.h"
#include "cloud/net/provider_registry_error.h"
#include "cloud/net/transport_error.h"
#include "cloud/providers/cloud_api_key_store.h"
#include "cloud/providers/provider_configuration_store.h"
#include "common/async.h"
#include "common/json.h"
#include "model/account_values.h"
#include "model/cloud_check_error.h"

#include <functional>

namespace {

template <typename T> QString loggedOptional(const std::optional<T>& value, const std::function<QString(const T&)>& text)
{
    return value ? text(*value) : QStringLiteral("nil");
}

// The case name, then the payload of the four cases that carry one.
QString adapterErrorLogText(const CloudAdapterError& failure)
{
    using Kind = CloudAdapterError::Kind;
    const QString name = QString::fromLatin1(failure.what());
    const auto milliseconds = [](const std::chrono::milliseconds& wait) { return QStringLiteral("%1ms").arg(wait.count()); };
    switch (failure.kind()) {
    case Kind::rateLimited:
    case Kind::busy:
        return name + QStringLiteral("(retryAfter: %1)").arg(loggedOptional<std::chrono::milliseconds>(failure.retryAfter(), milliseconds));
    case Kind::clientOutdated:
        return name + QStringLiteral("(message: %1)")
                          .arg(loggedOptional<QString>(failure.message(), [](const QString& text) { return u'"' + text + u'"'; }));
    case Kind::creditsExhausted: {
        const CreditsSpent& spent = failure.creditsSpent();
        return name + QStringLiteral("(resetsAt: %1, tier: %2, limit: %3)")
                          .arg(loggedOptional<QDateTime>(spent.resetsAt, [](const QDateTime& date) { return date.toString(Qt::ISODate); }),
                               loggedOptional<AccountTier>(spent.tier, [](const AccountTier& tier) {
                                   return tier == AccountTier::paid ? QStringLiteral("paid") : QStringLiteral("free");
                               }),
                               loggedOptional<qint64>(spent.limit, [](const qint64& limit) { return QString::number(limit); }));
    }
    default: return name;
    }
}

}  // namespace

QString cloudErrorLogText(const std::exception_ptr& error)
{
    if (!error)
        return QStringLiteral("none");
    try {
        std::rethrow_exception(error);
    } catch (const CloudAPIKeyStore::StoreError& failure) {
        return QStringLiteral("keychainFailure(%1)").arg(failure.status());
    } catch (const CloudAdapterError& failure) {
        return adapterErrorLogText(failure);
    } catch (const ProviderRegistryError& failure) {
        return QString::fromLatin1(failure.what());
    } catch (const ProviderConfigurationError& failure) {
        return QString::fromLatin1(failure.what());
    } catch (const CloudCheckError& failure) {
        // Any other error: its type, its domain and its number.
        return QStringLiteral("CloudCheckError(Parlavent.CloudCheckError %1)").arg(int(failure.kind()));
    } catch (const TransportError& failure) {
        return QStringLiteral("TransportError(%1)").arg(failure.socketError());
    } catch (const Cancelled&) {
        return QStringLiteral("cancelled");
    } catch (const JsonDecodeError& failure) {
        return QStringLiteral("JsonDecodeError(%1)").arg(int(failure.kind()));
    } catch (const std::exception&) {
        return QStringLiteral("error");
    } catch (...) {
        return QStringLiteral("unknown");
    }
}
