/*
 * Hands the look-up the cloud's catalog snapshot and a fresh account summary, turning every read
 * failure except cancellation into an empty result.
 */
#include "ask/chat_summary_source.h"

#include "cloud/cloud_operations.h"
#include "common/async.h"

QCoro::Task<CloudProviderCatalogSnapshot> CloudChatSummarySource::catalogSnapshot()
{
    return m_cloud.catalogSnapshot();
}

QCoro::Task<std::optional<AccountSummary>> CloudChatSummarySource::refresh()
{
    std::optional<AccountSummary> summary;
    try {
        summary = co_await m_cloud.account().readSummary();
    } catch (const Cancelled&) {
        // Rethrown so that the catch-all below cannot turn a cancelled read into an answer.
        throw;
    } catch (...) {
        // A failed read counts as no account: the notice is shown.
        co_return std::nullopt;
    }
    m_cloud.syncPredictHold();
    co_return summary;
}
