#include "cloud/client_floor.h"

void ClientFloor::refuse(std::optional<QString> message)
{
    if (m_state)
        return;
    m_state = Refusal{std::move(message)};
    Q_EMIT clientRefused();
}
