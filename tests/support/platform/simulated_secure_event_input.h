#pragma once
// Secure input switched on and off by the test.

#include "platform/secure_event_input.h"

class SimulatedSecureEventInput final : public SecureEventInput {
public:
    bool isEnabled() override { return enabled; }
    bool enabled = false;
};
