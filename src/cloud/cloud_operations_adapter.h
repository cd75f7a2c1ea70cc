#pragma once
// The app shell's questions of the cloud (CloudOperationsPort), answered by the cloud operations,
// which are built on first use (once the start-up's device reset has run).

#include "cloud/cloud_operations.h"
#include "cloud/cloud_operations_port.h"
#include "cloud/cloud_operations_source.h"

class CloudOperationsAdapter final : public CloudOperationsPort {
public:
    explicit CloudOperationsAdapter(CloudOperationsSource& operations) : m_operations(operations) {}
    QCoro::Task<std::optional<bool>> selectsOwnProvider() override { co_return m_operations.operations().selectsOwnProvider(); }
    QCoro::Task<CheckSources> activeSources() override
    {
        const CloudProviderCatalogSnapshot snapshot = co_await m_operations.operations().catalogSnapshot();
        co_return CheckSources::make(snapshot);
    }
    QCoro::Task<CloudProviderCatalogSnapshot> catalogSnapshot() override { return m_operations.operations().catalogSnapshot(); }
    QStringList recentCheckIDs() override
    {
        QStringList ids;
        for (const QString& id : m_operations.operations().recentChecks().ids())
            ids << id;
        return ids;
    }

private:
    CloudOperationsSource& m_operations;
};
