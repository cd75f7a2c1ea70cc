#pragma once
// Onboarding and the Setup window: until they land, the getting-started flags over the
// preferences and a Setup window that only logs the step it was asked for.

#include "app/standin_services.h"

struct SetupNeeds {
    Defaults& defaults;
};

struct SetupWiring {
    explicit SetupWiring(SetupNeeds needs) : onboarding(needs.defaults) {}

    standin::Onboarding onboarding;
    standin::Setup window;
};
