#pragma once
// The inline cards' services: what the card controller, which the overlays own, reaches in the
// subsystems built after the overlays (the dictionary, reports, speech, onboarding, the AI
// source) and on the desktop (the key tap, secure input, the overlay registry).

#include "cards/inline_cards.h"

#include <functional>

class CloudWiring;
class MouseMonitor;
class OnboardingProgress;
class ProfilesWiring;
class TranslateWiring;
struct DesktopPorts;

struct CardsNeeds {
    DesktopPorts& desktop;
    CloudWiring& cloud;
    ProfilesWiring& profiles;
    TranslateWiring& translate;
    OnboardingProgress& onboarding;
};

// `appName` names the followed app; `mouse` is the overlays' monitor of the left button.
InlineCardsServices inlineCardsServices(const CardsNeeds& needs, Accessibility& accessibility, std::function<QString()> appName,
                                        MouseMonitor* mouse);
