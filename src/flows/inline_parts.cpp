/*
 * Builds the overlays, the mouse monitor, the cards and the predictions when a session first needs
 * them, and drops them after a time without one. Each session change comes through
 * `sessionChanged`, which makes missing parts, tells the flow and starts or stops a single-shot
 * timer. The timer's end leads to `release`, which looks at the session and the open card again
 * before anything goes. `make` and `takeApart` mirror each other: the flow gets the pointers last
 * and loses them first.
 */
#include "flows/inline_parts.h"

#include "cards/inline_cards.h"
#include "cloud/account/checks_widget_texts.h"
#include "common/logging.h"
#include "flows/inline_flow.h"
#include "inline/editor_session.h"
#include "inline/inline_assistant.h"
#include "inline/stored_inline_settings.h"
#include "model/account_values.h"
#include "common/clock.h"
#include "platform/key_tap.h"
#include "platform/mouse_monitor.h"
#include "ui/layers.h"
#include "ui/release_hold.h"

#include <QMenu>

PARLAVENT_LOGGER(lcInlineParts, "InlineOverlays")

InlineParts::InlineParts(InlinePartsInputs inputs, QObject* parent) : QObject(parent), m_inputs(inputs)
{
    m_release.setSingleShot(true);
    m_release.setInterval(m_inputs.releaseAfter);
    connect(&m_release, &QTimer::timeout, this, &InlineParts::release);
    m_following = connect(&m_inputs.assistant, &InlineAssistant::sessionChanged, this, &InlineParts::sessionChanged);
    // A session may be followed already, and the signal tells of later changes alone, so the
    // present state is read once here.
    sessionChanged();
}

InlineParts::~InlineParts()
{
    // Cut off before the parts go: a session change arriving in between would make new ones or
    // start the timer in an object being destroyed.
    disconnect(m_following);
    takeApart();
}

void InlineParts::sessionChanged()
{
    EditorSession* session = m_inputs.assistant.session();
    if (!m_overlays) {
        if (session == nullptr)
            return;
        // Comes before the flow is told of the session, so the flow already holds the parts that
        // are to follow it.
        make();
    }
    m_inputs.flow.sessionChanged();
    // Starting a running timer restarts it, so the wait counts from the latest change to no
    // session.
    if (session == nullptr)
        m_release.start();
    else
        m_release.stop();
}

void InlineParts::make()
{
    InlinePartsMaker& maker = m_inputs.maker;
    m_overlays = maker.makeOverlays();
    InlineOverlays* overlays = m_overlays.get();
    StoredInlineSettings& settings = m_inputs.settings;
    const Clock& clock = m_inputs.clock;
    connect(overlays, &InlineOverlays::pauseRequested, this, [&settings, &clock] { settings.pauseForAnHour(clock.now()); });
    connect(overlays, &InlineOverlays::turnOffRequested, this,
            [&settings, &clock](const QString& bundleID, const QString& name, bool forAnHour) {
                settings.turnOff(bundleID, name, forAnHour, clock.now());
            });
    connect(overlays, &InlineOverlays::signInLaterChosen, this, [&settings, &clock] { settings.setSignInLaterAt(clock.now()); });
    connect(overlays, &InlineOverlays::badgeMenuShown, this,
            [](QMenu* menu) { MenuTracker::track(menu, Layers::Kind::badgeMenu, Layers::shared()); });
    connect(overlays, &InlineOverlays::signInRequested, this, &InlineParts::signInRequested);
    connect(overlays, &InlineOverlays::predictionsOffRequested, this, &InlineParts::predictionsOff);
    connect(overlays, &InlineOverlays::otherSpotsResetRequested, this, &InlineParts::resetOtherSpots);
    m_mouse = maker.makeMouse();
    m_cards = maker.makeCards(*m_mouse);
    m_overlays->listen(*m_mouse);
    m_predictions = maker.makePredictions();
    if (m_predictions.controller)
        connect(m_predictions.controller.get(), &PredictionController::quieted, this, &InlineParts::predictionsQuieted);
    m_inputs.flow.setParts(m_overlays.get(), m_cards.get(), m_predictions.controller.get());
    qCInfo(lcInlineParts) << "overlays: made for a followed field";
}

void InlineParts::release()
{
    if (ReleaseHold::instance().isHeld()) {
        // Runs the whole method again later, so a session or card that appeared during the hold
        // still keeps the parts.
        ReleaseHold::runWhenFree(this, [this] { release(); });
        return;
    }
    if (!m_overlays || m_inputs.assistant.session() != nullptr)
        return;
    // A card the user still has open (one outlives its session until it is closed) keeps them.
    if (m_cards && m_cards->panel() != nullptr) {
        // The timer fires once, so without a new start nothing would try again until the next
        // session change.
        m_release.start();
        return;
    }
    takeApart();
    qCInfo(lcInlineParts) << "overlays: released, no field followed for a while";
    HiddenWindowRelease::returnFreedMemorySoon();
}

// Each part goes before what it uses: the flow lets go of all of them first, the cards and
// predictions use the mouse, the ghost and the key tap, the overlays the mouse.
void InlineParts::takeApart()
{
    m_inputs.flow.setParts(nullptr, nullptr, nullptr);
    m_cards.reset();
    m_predictions.controller.reset();
    m_predictions.ghost.reset();
    m_predictions.keys.reset();
    m_overlays.reset();
    m_mouse.reset();
}

void InlineParts::predictionsOff(bool inApp)
{
    PredictionController* predictions = m_predictions.controller.get();
    const auto& target = m_inputs.assistant.target();
    if (predictions == nullptr || !target)
        return;
    // In the app, the choice is stored under the app's identifier. In the field, it is made by
    // setting the Escape count to the one at which predictions go off, and the settings stay as
    // they are.
    if (inApp) {
        m_inputs.settings.turnOffPredictions(target->app.bundleIdentifier);
        predictions->hide(false);
        return;
    }
    predictions->hide(false);
    predictions->setEscapes(PredictionController::escapesBeforeOff);
    predictionsQuieted();
}

void InlineParts::predictionsQuieted()
{
    if (EditorSession* session = m_inputs.assistant.session(); session && m_overlays)
        m_overlays->refresh(*session);
}

void InlineParts::resetOtherSpots()
{
    const auto& target = m_inputs.assistant.target();
    if (!target)
        return;
    // Works on a copy and writes it back when an entry was removed, so an app with no stored place
    // causes no write.
    auto spots = m_inputs.settings.readingSpots();
    if (spots.erase(target->app.bundleIdentifier) > 0)
        m_inputs.settings.setReadingSpots(spots);
}

std::optional<QString> InlineParts::creditsLine(bool lastAnswerWasHosted, const AccountStatus& status, const QDateTime& now)
{
    if (!lastAnswerWasHosted)
        return std::nullopt;
    const AccountSummary* summary = status.summary();
    if (summary == nullptr || !summary->credits)
        return std::nullopt;
    return ChecksWidget::allowanceText(summary->credits, summary->tier, summary->plans, now);
}
