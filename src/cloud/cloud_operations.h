#pragma once
// The coordinator through which features reach the AI services, as the app shell uses it.

#include "cloud/check_sources.h"
#include "model/provider_catalog.h"

#include <QCoro/QCoroTask>

#include <optional>

class CloudOperations {
public:
    virtual ~CloudOperations() = default;

    // None when no provider configuration is stored; true when a provider other than the hosted
    // service is selected. Never fails.
    virtual QCoro::Task<std::optional<bool>> selectsOwnProvider() = 0;
    // The active AI source made from the provider catalog. Never fails.
    virtual QCoro::Task<CheckSources> activeSources() = 0;
    // Every provider with its connection and selection, and the account when signed in.
    // Never fails.
    virtual QCoro::Task<CloudProviderCatalogSnapshot> catalogSnapshot() = 0;
};
