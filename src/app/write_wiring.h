#pragma once
// The Write window: until it lands, a window that only logs that it was asked for. Its model is
// made with the window and is what the draft sync reaches of it. Checking in Write: the editor
// model of a draft with its Auto-check engine, made over the services built after this wiring.

#include "app/standin_services.h"
#include "write/write_editor_model.h"
#include "write/write_window_model.h"

#include <memory>
#include <optional>

class Clock;
class CloudWiring;
class Defaults;
class DraftsWiring;
class OnboardingProgress;
class ParagraphMemory;
class ProfilesWiring;
struct DesktopPorts;
struct InlineWiring;
class ReviewWiring;

// What checking in Write reaches in the subsystems built after the Write wiring.
struct WriteCheckNeeds {
    DesktopPorts& desktop;
    CloudWiring& cloud;
    ProfilesWiring& profiles;
    InlineWiring& inlineChecking;
    ReviewWiring& review;
    OnboardingProgress& onboarding;
};

struct WriteWiring {
    standin::Write window;
    std::optional<WriteWindowModel> model;
    std::optional<WriteCheckNeeds> check;

    // Makes the model on the window's first showing; the same one after.
    WriteWindowModel& makeModel(DraftsWiring& drafts, Defaults& defaults, Clock& clock);
    // The model of the open window, for the draft sync; none before the window was made.
    WriteModel* openModel() { return model ? &*model : nullptr; }
    // The editor model of a loaded draft, with its Auto-check engine (a sample draft is checked
    // whole at once); `memory` is the window's typing memory. Needs `check`.
    std::unique_ptr<ManualInputViewModel> makeEditor(const QString& text, bool isSample, bool autoCheckOn,
                                                     ParagraphMemory& memory);
};
