#pragma once
// The app shell's questions of the cloud (CloudOperationsPort), answered by the cloud operations,
// which are built on first use (once the start-up's device reset has run).

#include "cloud/cloud_operations.h"
#include "cloud/cloud_operations_port.h"

#include <functional>

class CloudOperationsAdapter final : public CloudOperationsPort {
public:
    explicit CloudOperationsAdapter(std::function<CloudOperations&()> operations) : m_operations(std::move(operations)) {}
    QCoro::Task<std::optional<bool>> selectsOwnProvider() override { co_return m_operations().selectsOwnProvider(); }
    QCoro::Task<CheckSources> activeSources() override
    {
        const CloudProviderCatalogSnapshot snapshot = co_await m_operations().catalogSnapshot();
        co_return CheckSources::make(snapshot);
    }
    QCoro::Task<CloudProviderCatalogSnapshot> catalogSnapshot() override { return m_operations().catalogSnapshot(); }

private:
    std::function<CloudOperations&()> m_operations;
};
