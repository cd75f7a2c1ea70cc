#pragma once
// Doubles of the accessibility ports the app shell calls;
// each records what it was asked and answers what the test set.

#include "capture/accessibility_trust.h"
#include "capture/hotkey_press_router.h"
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
    // Logs 0 for a check, 1 for translate, 2 for pronounce.
    std::optional<SelectionContext> read(std::optional<SelectionAction> action) override
    {
        log << QStringLiteral("router.read %1").arg(action ? int(*action) + 1 : 0);
        return readable ? std::optional(SelectionContext{.text = QStringLiteral("hello")}) : std::nullopt;
    }
    CallLog& log;
    bool readable = true;
};
