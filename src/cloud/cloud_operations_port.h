#pragma once
// What the app shell asks of the cloud operations: the share of the coordinator it needs, so that
// its tests can answer with a double.

#include "cloud/check_sources.h"
#include "model/provider_catalog.h"

#include <QCoro/QCoroTask>
#include <QStringList>

#include <optional>

class CloudOperationsPort {
public:
    virtual ~CloudOperationsPort() = default;

    // None when no provider configuration is stored; true when a provider other than the hosted
    // service is selected. Never fails.
    virtual QCoro::Task<std::optional<bool>> selectsOwnProvider() = 0;
    // The active AI source made from the provider catalog. Never fails.
    virtual QCoro::Task<CheckSources> activeSources() = 0;
    // Every provider with its connection and selection, and the account when signed in.
    // Never fails.
    virtual QCoro::Task<CloudProviderCatalogSnapshot> catalogSnapshot() = 0;
    // The identifiers of the most recent hosted checks, newest first.
    virtual QStringList recentCheckIDs() = 0;
};
