#include "capture/write_activity.h"

WriteActivity::Scope::Scope(WriteActivity* activity) : m_activity(activity)
{
    if (m_activity != nullptr && m_activity->m_writes++ == 0)
        Q_EMIT m_activity->began();
}

WriteActivity::Scope::~Scope()
{
    if (m_activity != nullptr && --m_activity->m_writes == 0)
        Q_EMIT m_activity->settled();
}
