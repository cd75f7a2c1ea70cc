#pragma once
// The inline road's parts over time: the overlays, the mouse monitor they and the cards listen to,
// the cards and the predictions are made when the assistant first attaches to a field (an idle
// app makes no window) and handed to the flow. Once no session has needed them for a while, and
// no card is open, they go with their windows, each before what it uses, and are made again at
// the next followed field. The badge menu's settings (pause, turn off, predictions off, reset
// position, sign in later) are written here. Main thread only.

#include "overlays/inline_overlays.h"
#include "overlays/prediction_controller.h"
#include "ui/hidden_window_release.h"

#include <QObject>
#include <QTimer>

#include <chrono>
#include <memory>
#include <optional>

class Clock;
class InlineAssistant;
class InlineCards;
class InlineFlow;
class KeyTap;
class MouseMonitor;
class StoredInlineSettings;
struct AccountStatus;

// The predictions and what they use: their key tap and the ghost text's view.
struct InlinePredictions {
    std::unique_ptr<KeyTap> keys;
    std::unique_ptr<PredictionView> ghost;
    std::unique_ptr<PredictionController> controller;
};

// Makes the parts: the app's over the desktop, a test's over doubles.
class InlinePartsMaker {
public:
    virtual ~InlinePartsMaker() = default;
    virtual std::unique_ptr<MouseMonitor> makeMouse() = 0;
    virtual std::unique_ptr<InlineOverlays> makeOverlays() = 0;
    // None while what the cards reach is not built yet.
    virtual std::unique_ptr<InlineCards> makeCards(MouseMonitor& mouse) = 0;
    virtual InlinePredictions makePredictions() = 0;
};

struct InlinePartsInputs {
    InlineAssistant& assistant;
    // Handed each set of parts as it is made, and none before they go; outlives the parts.
    InlineFlow& flow;
    InlinePartsMaker& maker;
    // The badge menu's switches, the sign-in prompt put off and the reading window's spots.
    StoredInlineSettings& settings;
    const Clock& clock;
    std::chrono::milliseconds releaseAfter = HiddenWindowRelease::defaultAfter;
};

class InlineParts : public QObject {
    Q_OBJECT
public:
    // Follows the assistant's sessions from now on.
    explicit InlineParts(InlinePartsInputs inputs, QObject* parent = nullptr);
    ~InlineParts() override;

    InlineOverlays* overlays() const { return m_overlays.get(); }
    InlineCards* cards() const { return m_cards.get(); }
    PredictionController* predictions() const { return m_predictions.controller.get(); }

    // The badge menu's "Turn Off Predictions": in the field until the session changes, or in the app.
    void predictionsOff(bool inApp);
    // Reset Position: the reading window's places for the followed app go too.
    void resetOtherSpots();
    // The badge menu's line of hosted credits, after an answer of the hosted service while
    // signed in with credits.
    static std::optional<QString> creditsLine(bool lastAnswerWasHosted, const AccountStatus& status, const QDateTime& now);

Q_SIGNALS:
    // The badge menu's Sign In.
    void signInRequested();

private:
    void sessionChanged();
    void make();
    // Lets the parts go while no session needs them and no card is open.
    void release();
    void takeApart();
    // The badge shows the predictions' note once they pause or turn off.
    void predictionsQuieted();

    InlinePartsInputs m_inputs;
    std::unique_ptr<MouseMonitor> m_mouse;
    std::unique_ptr<InlineOverlays> m_overlays;
    std::unique_ptr<InlineCards> m_cards;
    InlinePredictions m_predictions;
    QTimer m_release;
    QMetaObject::Connection m_following;
};
