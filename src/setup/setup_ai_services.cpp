/*
 * Keeps the last catalog read and the set of providers whose activation failed. Both coroutines
 * suspend at the cloud calls, so calls can overlap. They log a std::exception instead of passing
 * it on, and activate ends with a load so that the catalog can follow the selection.
 */
#include "setup/setup_ai_services.h"

#include "cloud/cloud_operations.h"
#include "common/logging.h"

PARLAVENT_LOGGER(lcSetupAIServices, "SetupWindow")

CloudSetupAIServices::CloudSetupAIServices(std::function<CloudOperations&()> operations, QObject* parent)
    : SetupAIServices(parent), m_operations(std::move(operations))
{
}

QCoro::Task<> CloudSetupAIServices::load()
{
    const quint64 load = ++m_loads;
    CloudProviderCatalogSnapshot snapshot;
    try {
        snapshot = co_await m_operations().catalogSnapshot();
    } catch (const std::exception& failure) {
        qCWarning(lcSetupAIServices) << "load: the catalog could not be read:" << failure.what();
        co_return;
    }
    // Example: loads 1 and 2 overlap, so m_loads is 2; when load 1 resumes, 1 differs from 2 and
    // its snapshot is dropped.
    if (load != m_loads || snapshot == m_catalog)
        co_return;  // a newer load is on its way, or nothing changed
    m_catalog = std::move(snapshot);
    Q_EMIT changed();
}

QCoro::Task<> CloudSetupAIServices::activate(QString providerID, QString modelID)
{
    bool failed = false;
    try {
        co_await m_operations().select(providerID, modelID);
        qCInfo(lcSetupAIServices) << "activate: active service" << providerID;
    } catch (const std::exception& failure) {
        qCWarning(lcSetupAIServices) << "activate: failed for" << providerID << failure.what();
        failed = true;
    }
    const bool wasFailed = m_failed.contains(providerID);
    if (failed)
        m_failed.insert(providerID);
    else
        m_failed.remove(providerID);
    // Only a flip of the failure mark is signalled here; the load below signals for itself if the
    // catalog differs.
    if (wasFailed != failed)
        Q_EMIT changed();
    co_await load();
}
