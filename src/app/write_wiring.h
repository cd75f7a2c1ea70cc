#pragma once
// The Write window: until it lands, a window that only logs that it was asked for. Its model is
// made with the window and is what the draft sync reaches of it.

#include "app/standin_services.h"
#include "write/write_window_model.h"

#include <optional>

class Clock;
class Defaults;
class DraftsWiring;

struct WriteWiring {
    standin::Write window;
    std::optional<WriteWindowModel> model;

    // Makes the model on the window's first showing; the same one after.
    WriteWindowModel& makeModel(DraftsWiring& drafts, Defaults& defaults, Clock& clock);
    // The model of the open window, for the draft sync; none before the window was made.
    WriteModel* openModel() { return model ? &*model : nullptr; }
};
