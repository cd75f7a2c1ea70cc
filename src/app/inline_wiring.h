#pragma once
// Inline checking (the engine, its overlays, predictions, the selection pill, its cards and Ask):
// until it lands, its settings alone, over the preferences, and start-up steps that do nothing.

#include "app/standin_services.h"
#include "inline/shared_inline_checks.h"

struct InlineNeeds {
    Defaults& defaults;
};

struct InlineWiring {
    explicit InlineWiring(InlineNeeds needs) : settings(needs.defaults) {}

    // The start-up's steps after the account is read.
    void startAssistant() {}
    void startSelectionPill() {}
    void startProbeReporter() {}

    standin::Inline settings;
    // The back-off, superseded keys and last answer form that every editor session (and Write's
    // as-you-type checking) shares.
    SharedInlineChecks checks;
};
