#pragma once
// Doubles of the accessibility ports the app shell calls;
// each records what it was asked and answers what the test set.

#include "accessibility/accessibility_trust.h"
#include "accessibility/hotkey_press_router.h"
#include "support/common/call_log.h"

class FakeAccessibilityTrust final : public AccessibilityTrust {
public:
    bool isGranted() const override { return granted; }
    bool granted = true;
};

class FakeRouter final : public HotkeyPressRouter {
public:
    explicit FakeRouter(CallLog& callLog) : log(callLog) {}
    void checkPress(std::optional<QString> profileId) override
    {
        log << (QStringLiteral("router.checkPress ") + profileId.value_or("default"));
    }
    std::optional<SelectionContext> read(SelectionAction action) override
    {
        log << QStringLiteral("router.read %1").arg(int(action));
        return readable ? std::optional(SelectionContext{0, 5}) : std::nullopt;
    }
    CallLog& log;
    bool readable = true;
};
