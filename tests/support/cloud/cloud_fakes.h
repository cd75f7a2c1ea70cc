#pragma once
// A double of the cloud operations the app shell asks;
// it records what it was asked and answers what the test set.

#include "cloud/cloud_operations_port.h"

class FakeCloudOperations final : public CloudOperationsPort {
public:
    QCoro::Task<std::optional<bool>> selectsOwnProvider() override
    {
        ++ownProviderQuestions;
        co_return ownProvider;
    }
    QCoro::Task<CheckSources> activeSources() override { co_return sources; }
    QCoro::Task<CloudProviderCatalogSnapshot> catalogSnapshot() override { co_return snapshot; }
    QStringList recentCheckIDs() override { return recentChecks; }
    std::optional<bool> ownProvider;
    int ownProviderQuestions = 0;
    CheckSources sources;
    CloudProviderCatalogSnapshot snapshot;
    QStringList recentChecks;
};
