/*
 * Holds one record for a limited time. open() stores it and starts the wait, and the window ends
 * either through that wait, which emits expired(), or through close(), which does not.
 */
#include "review/accept_all_undo.h"

#include "common/clock.h"
#include "common/field_change.h"
#include "common/logging.h"

PARLAVENT_DECLARE_LOGGER(lcSuggestionsViewModel)

AcceptAllUndo::AcceptAllUndo(Clock* clock, QObject* parent)
    : QObject(parent), m_clock(clock), m_undoExpiry(lcSuggestionsViewModel)
{
}

AcceptAllUndo::~AcceptAllUndo() = default;

void AcceptAllUndo::open(AcceptedAll record)
{
    if (assignChanged(m_acceptedAll, std::optional<AcceptedAll>(std::move(record))))
        Q_EMIT changed();
    m_undoExpiry.restart([this](std::stop_token token) -> QCoro::Task<> {
        co_await m_clock->sleep(undoTime, token);
        // A cancelled wait leaves here, before it can clear a record or emit expired().
        throwIfCancelled(token);
        // The record is gone before expired() is emitted, so its listeners find nothing left to
        // undo.
        if (assignChanged(m_acceptedAll, std::optional<AcceptedAll>()))
            Q_EMIT changed();
        Q_EMIT expired();
    });
}

void AcceptAllUndo::close()
{
    m_undoExpiry.cancelAll();
    if (assignChanged(m_acceptedAll, std::optional<AcceptedAll>()))
        Q_EMIT changed();
}
