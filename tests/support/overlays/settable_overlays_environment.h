#pragma once
// The inline overlays' surroundings as a test sets them: each answer is a field, read at the
// moment the overlays ask; closing a card clears `cardOpen`.

#include "overlays/inline_overlays_environment.h"
#include "platform/accessibility.h"

#include <utility>

class SettableOverlaysEnvironment : public InlineOverlaysEnvironment {
public:
    QList<PanelScreen> screens() const override { return panelScreens ? *panelScreens : desktopPanelScreens(); }
    QString appName() const override { return name; }
    QString appID() const override { return app; }
    QStringList preferredLanguages() const override { return languages; }
    bool hasWindowLayer() const override { return windowLayer; }
    bool ownsTopWindowAt(QPoint) const override { return oursOnTop; }
    bool closeCard() override { return std::exchange(cardOpen, false); }
    bool hasOtherSpots() const override { return otherSpots; }
    bool onlyPillsOpen() const override { return !otherOverlay; }
    Speaker* speaker() override { return readAloud; }
    bool signedIn() const override { return isSignedIn; }
    bool signInDeferred() const override { return signInPutOff; }
    bool predictionsActive() const override { return predicting; }
    std::optional<QString> creditsLine() const override { return credits; }
    // A focused element shows a known chat while `chatsReadable`.
    bool chatReadable(const AXElement& focused) const override { return chatsReadable && !focused.isNull(); }

    // None: the desktop's.
    std::optional<QList<PanelScreen>> panelScreens;
    QString name;
    QString app;
    QStringList languages;
    bool windowLayer = false;
    bool oursOnTop = true;
    bool cardOpen = false;
    bool otherSpots = false;
    // An overlay other than the pills is open.
    bool otherOverlay = false;
    Speaker* readAloud = nullptr;
    bool isSignedIn = false;
    bool signInPutOff = false;
    bool predicting = false;
    std::optional<QString> credits;
    bool chatsReadable = false;
};
