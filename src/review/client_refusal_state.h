#pragma once
// Whether the hosted service has refused this client version, for every view that offers hosted
// work: set by the client floor's refusal and never cleared for the rest of the process.

#include "review/update_required.h"

class ClientFloor;

class ClientRefusalState final : public UpdateRequired {
    Q_OBJECT
public:
    // Follows the floor's refusal. A floor that refused already counts at once; the refusal is
    // followed before the floor is read, so one recorded in between is not missed.
    void follow(ClientFloor& floor);
    bool isOutdated() const override { return m_isOutdated; }

private:
    void setOutdated();

    bool m_isOutdated = false;
};
