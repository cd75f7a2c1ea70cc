/*
 * Makes the sync engines on first use; waiting at quit never makes them.
 */
#include "app/account_syncs.h"

QCoro::Task<> AccountSyncs::finishPending()
{
    if (m_made)
        co_await m_made->profiles.finishPending();
}

AccountSyncs::Made& AccountSyncs::made()
{
    if (!m_made)
        m_made.emplace(m_make());
    return *m_made;
}
