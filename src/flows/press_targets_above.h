#pragma once
// The press targets that lie above the flows: Write's own selection and its window, Setup, and
// the pointer.

#include "capture/selection_context.h"
#include "navigation/setup_window_controller.h"

#include <QPointF>

#include <optional>

class PressTargetsAbove {
public:
    virtual ~PressTargetsAbove() = default;

    // Write's own selection while Write is the active main window.
    virtual std::optional<SelectionContext> readOwnSelection() = 0;
    virtual void showSetup(SetupStep step) = 0;
    virtual void showWrite(const std::optional<DraftArrival>& arrival) = 0;
    // The pointer in accessibility screen coordinates (origin top left).
    virtual QPointF pointerPosition() = 0;
};
