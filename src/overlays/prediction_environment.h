#pragma once
// What the prediction controller reaches beyond the followed field's reports: the switches, the
// AI service, the field's geometry and writes, and the desktop. Implemented by the app; doubled in
// tests by `SettablePredictionEnvironment`.

#include "inline/editor_geometry.h"
#include "model/prediction.h"

#include <QCoro/QCoroTask>

#include <functional>
#include <optional>

class PredictionEnvironment {
public:
    virtual ~PredictionEnvironment() = default;

    // The predictions switches of the hosted service and of an own key.
    virtual bool hostedOn() const = 0;
    virtual bool ownKeyOn() const = 0;
    virtual bool secureInputOn() const = 0;
    // Only pills (the rewrite pill, the selection pill) are open among our overlays.
    virtual bool onlyPillsOpen() const = 0;
    virtual SuggestionSteeringContext steering() const = 0;
    // The offered languages, after a refresh when one is due.
    virtual std::optional<QStringList> languages() = 0;
    virtual QCoro::Task<PredictReply> ask(PredictRequest request) = 0;

    // The followed field's geometry, in screen points (`PredictionController::spotInPoints`).
    virtual std::optional<EditorGeometry::CaretSpot> caretSpot(qint64 location, const QString& text) = 0;
    virtual std::optional<QRectF> visibleFrame() = 0;
    // The field's live caret, in the session's text; none when it cannot be read.
    virtual std::optional<qint64> liveCaret() = 0;
    // An input method composes in the followed field now (its text is not the field's yet).
    virtual bool composing() = 0;
    // Inserts the text at the location and puts the caret after it; true when written.
    virtual QCoro::Task<bool> write(qint64 location, QString text) = 0;

    // Sends the app a Tab of our own (after the keys were given back), for Alt+Tab.
    virtual void postTab() = 0;
    // Announces the text to assistive technologies while `still` holds.
    virtual void announce(const QString& text, std::function<bool()> still) = 0;
    virtual bool darkAppearance() const = 0;
};
