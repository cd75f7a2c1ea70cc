#pragma once
// The system's sleep for tests: the test sends the notices and reads whether sleep is held.

#include "platform/system_sleep.h"

#include <QList>

class SimulatedSystemSleep final : public SystemSleep {
    Q_OBJECT
public:
    void holdSleep(bool held) override
    {
        if (held != this->held)
            holds << held;
        this->held = held;
    }
    void sleep() { Q_EMIT willSleep(); }
    void wake() { Q_EMIT didWake(); }

    bool held = false;
    QList<bool> holds;  // each change of the hold, in order
};
