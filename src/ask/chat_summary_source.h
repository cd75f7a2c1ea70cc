#pragma once
// What the look-up of a chat summary's AI source and agreement reads: the AI-service catalog
// (with the account's summary), and the account read anew. `CloudChatSummarySource` reads them
// through the cloud operations; it must outlive every look-up over it (a late read ends on its
// own, after the look-up has answered).

#include "model/account_values.h"
#include "model/provider_catalog.h"

#include <QCoro/QCoroTask>

#include <optional>

class CloudOperations;

class ChatSummarySource {
public:
    virtual ~ChatSummarySource() = default;
    virtual QCoro::Task<CloudProviderCatalogSnapshot> catalogSnapshot() = 0;
    // Reads the account anew; none when the read fails.
    virtual QCoro::Task<std::optional<AccountSummary>> refresh() = 0;
};

class CloudChatSummarySource final : public ChatSummarySource {
public:
    explicit CloudChatSummarySource(const CloudOperations& cloud) : m_cloud(cloud) {}
    QCoro::Task<CloudProviderCatalogSnapshot> catalogSnapshot() override;
    // Through the account session; the cloud operations then reconcile their prediction hold.
    QCoro::Task<std::optional<AccountSummary>> refresh() override;

private:
    const CloudOperations& m_cloud;
};
