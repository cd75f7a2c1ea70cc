#pragma once
// What the inline overlays read around the followed field: the screens, the followed app, the
// other overlays and cards, the read-aloud service, the account and the predictions' switch.
// Implemented by the app; doubled in tests by `SettableOverlaysEnvironment`.

#include "ui/panel_placement.h"

#include <QPoint>
#include <QString>
#include <QStringList>

#include <optional>

class AXElement;
class Speaker;

class InlineOverlaysEnvironment {
public:
    virtual ~InlineOverlaysEnvironment() = default;

    virtual QList<PanelScreen> screens() const = 0;
    // The followed app's display name and desktop entry id.
    virtual QString appName() const = 0;
    virtual QString appID() const = 0;
    // The user's languages, the first for the badge's language tag.
    virtual QStringList preferredLanguages() const = 0;
    // A window-like overlay (a review popup, a card, a menu) is open: underline clicks wait.
    virtual bool hasWindowLayer() const = 0;
    // Whether the topmost managed window at a point (device pixels) is one of ours; a window of
    // ours behind another app's window does not take that app's clicks.
    virtual bool ownsTopWindowAt(QPoint at) const = 0;
    // Closes an open card; true when one was open.
    virtual bool closeCard() = 0;
    // The reading window has spots of its own for the followed app.
    virtual bool hasOtherSpots() const = 0;
    // No overlay other than the pills is open: the pill may show.
    virtual bool onlyPillsOpen() const = 0;
    // The shared read-aloud service, made on first use; none: the pill cannot read aloud.
    virtual Speaker* speaker() = 0;
    // Chat summaries: signed in to the account.
    virtual bool signedIn() const = 0;
    // The user put off signing in (`signInLaterChosen`): the prompt, and the badge's dot, wait a day.
    virtual bool signInDeferred() const = 0;
    // Predictions run in the followed app now.
    virtual bool predictionsActive() const = 0;
    // The account's credits today, while the last inline answer came from the hosted service.
    virtual std::optional<QString> creditsLine() const = 0;
    // Whether the followed field shows an open chat that a chat reader knows.
    virtual bool chatReadable(const AXElement& focused) const = 0;
};
