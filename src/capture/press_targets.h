#pragma once
// The windows and services of other subsystems that a shortcut press reaches.

#include "capture/selection_context.h"
#include "navigation/setup_window_controller.h"

#include <QPointF>
#include <QRectF>
#include <QString>

#include <optional>

class PressTargets {
public:
    virtual ~PressTargets() = default;

    // Takes the open Translate or Pronounce window away, fading it out over 0.2 s.
    virtual void closeActionWindow() = 0;
    virtual void closeReviewPopup() = 0;
    // Write's own selection while Write is the active main window.
    virtual std::optional<SelectionContext> readOwnSelection() = 0;
    virtual void showSetup(SetupStep step) = 0;
    virtual void showWrite(const std::optional<DraftArrival>& arrival) = 0;
    virtual void showTranslate(const SelectionContext& context) = 0;
    virtual void showPronounce(const SelectionContext& context) = 0;
    virtual void showTranslateEmpty(std::optional<qint64> processId, const QRectF& anchor) = 0;
    // The check of a read selection: opens the review popup in its loading state and starts the
    // check with the profile (none: the default one).
    virtual void startCheck(const SelectionContext& context, const std::optional<QString>& profileId) = 0;
    // The pointer in accessibility screen coordinates (origin top left).
    virtual QPointF pointerPosition() = 0;
};

// Where a press leads before the features it reaches are built: nowhere.
PressTargets& noPressTargets();
