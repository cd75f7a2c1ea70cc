/*
 * Keeps the pill's two state flags and signals a change only when a value differs.
 */
#include "overlays/inline_pill_model.h"

void InlinePillModel::setSpeaking(bool speaking)
{
    if (m_speaking == speaking)
        return;
    m_speaking = speaking;
    Q_EMIT speakingChanged();
}

void InlinePillModel::setBusy(bool busy)
{
    if (m_busy == busy)
        return;
    m_busy = busy;
    Q_EMIT busyChanged();
}
