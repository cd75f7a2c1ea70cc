/*
 * Turns one count into the state of a badge model, next to a grip model that it leaves untouched.
 */
#include "demos/demo_badge_state.h"

#include "overlays/inline_badge_model.h"
#include "overlays/overlay_grip.h"

DemoBadgeState::DemoBadgeState(QObject* parent)
    : QObject(parent), m_badge(new InlineBadgeModel(this)), m_grip(new OverlayGrip(this))
{
}

void DemoBadgeState::setCount(int count)
{
    if (count == m_count)
        return;
    m_count = count;
    // Zero still goes through issues(); below zero the default state is used.
    m_badge->setState(count < 0 ? InlineBadgeModel::State{} : InlineBadgeModel::State::issues(count));
    Q_EMIT countChanged();
}

QObject* DemoBadgeState::badge() const
{
    return m_badge;
}

QObject* DemoBadgeState::grip() const
{
    return m_grip;
}
