#pragma once
// The inline cards' services: what the card controller, which the inline parts own, reaches in the
// subsystems built after the overlays (the dictionary, reports, speech, onboarding, the AI
// source) and on the desktop (the key tap, secure input, the overlay registry).

#include "cards/inline_cards.h"

#include <memory>

class AccessibilitySource;
class CloudWiring;
class SettingsOpener;
class InlineSettings;
class InlineAssistant;
class MouseMonitor;
class OnboardingProgress;
class ProfilesWiring;
class TranslateWiring;
struct DesktopPorts;

class AppUpdater;

struct CardsNeeds {
    DesktopPorts& desktop;
    CloudWiring& cloud;
    ProfilesWiring& profiles;
    TranslateWiring& translate;
    OnboardingProgress& onboarding;
    SettingsOpener& settings;
    // The writer into other apps, none until launching made it.
    AccessibilitySource& accessibility;
    AppUpdater* updater = nullptr;  // the update card's check
};

// What the overlays give: the assistant (its followed app), their monitor of the left button,
// inline settings.
struct CardsOverlaySide {
    Accessibility& accessibility;
    InlineSettings& settings;
    const InlineAssistant& assistant;
    MouseMonitor* mouse = nullptr;
};

// The cards' surroundings, which outlive the cards made over them.
std::unique_ptr<InlineCardsEnvironment> inlineCardsEnvironment(const CardsNeeds& needs, const CardsOverlaySide& overlays);
InlineCardsServices inlineCardsServices(const CardsNeeds& needs, const CardsOverlaySide& overlays,
                                        InlineCardsEnvironment& environment);
// The cards' requests (Settings, the sign-in, the update check, auto-check turned on), as long
// as the cards live.
void connectCardsRequests(InlineCards& cards, const CardsNeeds& needs, InlineSettings& settings);
