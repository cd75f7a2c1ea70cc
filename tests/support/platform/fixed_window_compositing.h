/*
 * Answers from a public field, so a test can switch compositing while it runs.
 */
#pragma once
// Compositing as the test says.

#include "platform/window_compositing.h"

class FixedWindowCompositing final : public WindowCompositing {
public:
    explicit FixedWindowCompositing(bool active) : active(active) {}
    bool isActive() const override { return active; }
    bool active;
};
