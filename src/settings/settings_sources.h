#pragma once
// What the Settings window re-reads while it shows: the AI-service catalog (with the account's
// summary), the account's status, and the plan. Implemented by the app over the cloud operations
// and the account; tests use a double that records.

#include "model/provider_catalog.h"

#include <QCoro/QCoroTask>

#include <chrono>

class SettingsSources {
public:
    virtual ~SettingsSources() = default;
    virtual QCoro::Task<CloudProviderCatalogSnapshot> loadCatalog() = 0;
    // Re-reads the account status.
    virtual QCoro::Task<> reloadAccount() = 0;
    // Re-reads the plan unless it was read less than a minute before the uptime given.
    virtual QCoro::Task<> refreshPlanIfDue(std::chrono::milliseconds now) = 0;
};
