#pragma once
// The Write window: until it lands, a window that only logs that it was asked for.

#include "app/standin_services.h"

struct WriteWiring {
    standin::Write window;
};
