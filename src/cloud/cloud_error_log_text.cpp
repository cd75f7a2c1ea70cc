#include "cloud/cloud_error_log_text.h"

#include "cloud/net/cloud_adapter_error.h"
#include "cloud/net/provider_registry_error.h"
#include "cloud/net/transport_error.h"
#include "cloud/providers/cloud_api_key_store.h"
#include "cloud/providers/provider_configuration_store.h"
#include "common/async.h"
#include "common/json.h"
#include "model/cloud_check_error.h"

QString cloudErrorLogText(const std::exception_ptr& error)
{
    if (!error)
        return QStringLiteral("none");
    try {
        std::rethrow_exception(error);
    } catch (const CloudAPIKeyStore::StoreError& failure) {
        return QStringLiteral("keychainFailure(%1)").arg(failure.status());
    } catch (const CloudAdapterError& failure) {
        return QString::fromLatin1(failure.what());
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
