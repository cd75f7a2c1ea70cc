#include "ui/release_hold.h"

#include <QCoreApplication>
#include <QPointer>

ReleaseHold& ReleaseHold::instance()
{
    static QPointer<ReleaseHold> hold;
    if (!hold)
        hold = new ReleaseHold(QCoreApplication::instance());
    return *hold;
}

void ReleaseHold::hold()
{
    ++m_holds;
}

void ReleaseHold::letGo()
{
    if (m_holds > 0 && --m_holds == 0)
        Q_EMIT ended();
}

void ReleaseHold::runWhenFree(QObject* context, std::function<void()> work)
{
    ReleaseHold& hold = instance();
    if (!hold.isHeld()) {
        work();
        return;
    }
    // Queued: the work runs after whatever ended the hold has finished, and a hold taken again
    // meanwhile defers it once more.
    connect(
        &hold, &ReleaseHold::ended, context, [context, work = std::move(work)]() mutable { runWhenFree(context, std::move(work)); },
        Qt::ConnectionType(Qt::QueuedConnection | Qt::SingleShotConnection));
}
