/*
 * Turns the floor's refusal into a one-way flag: the signal and the first read both end in
 * setOutdated(), which emits changed() once.
 */
#include "review/client_refusal_state.h"

#include "cloud/client_floor.h"

void ClientRefusalState::follow(ClientFloor& floor)
{
    connect(&floor, &ClientFloor::clientRefused, this, &ClientRefusalState::setOutdated);
    if (floor.state())
        setOutdated();
}

void ClientRefusalState::setOutdated()
{
    if (m_isOutdated)
        return;
    m_isOutdated = true;
    Q_EMIT changed();
}
