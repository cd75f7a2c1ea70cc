#pragma once
// What an open card tells its keys, as a test sets it.

#include "cards/inline_key_tap.h"

struct SettableCardKeyState final : CardKeyState {
    bool isComposing() const override { return composing; }
    bool asksAutoCheck() const override { return asks; }

    bool composing = false;
    bool asks = false;
};
