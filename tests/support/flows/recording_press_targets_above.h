#pragma once
// The press targets above the flows, as a test sees them: Setup and Write go to the log by name;
// Write's own selection and the pointer answer what the test set.

#include "flows/press_targets_above.h"
#include "support/common/call_log.h"

class RecordingPressTargetsAbove final : public PressTargetsAbove {
public:
    explicit RecordingPressTargetsAbove(CallLog& callLog) : log(callLog) {}

    std::optional<SelectionContext> readOwnSelection() override { return ownSelection; }
    void showSetup(SetupStep) override { log << "showSetup"; }
    void showWrite(const std::optional<DraftArrival>&) override { log << "showWrite"; }
    QPointF pointerPosition() override { return pointer; }

    CallLog& log;
    std::optional<SelectionContext> ownSelection;
    QPointF pointer;
};
