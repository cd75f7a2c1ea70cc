#pragma once
// The accessibility port and writer a test hands out; none until it sets them.

#include "capture/accessibility_source.h"

class SettableAccessibilitySource final : public AccessibilitySource {
public:
    SettableAccessibilitySource() = default;
    SettableAccessibilitySource(Accessibility* ax, AccessibilityWriter* writer) : port(ax), writerPort(writer) {}

    Accessibility* accessibility() override { return port; }
    AccessibilityWriter* writer() override { return writerPort; }

    Accessibility* port = nullptr;
    AccessibilityWriter* writerPort = nullptr;
};
