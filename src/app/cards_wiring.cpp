#include "app/cards_wiring.h"

#include "app/cloud_wiring.h"
#include "app/desktop_wiring.h"
#include "app/layers.h"
#include "app/profiles_wiring.h"
#include "app/translate_wiring.h"
#include "model/language_tags.h"
#include "setup/onboarding_progress.h"

InlineCardsServices inlineCardsServices(const CardsNeeds& needs, Accessibility& accessibility, std::function<QString()> appName,
                                        MouseMonitor* mouse)
{
    CloudWiring& cloud = needs.cloud;
    OnboardingProgress& onboarding = needs.onboarding;
    return InlineCardsServices{
        .clock = needs.desktop.clock,
        .accessibility = accessibility,
        .secureInput = needs.desktop.secureInput,
        // The desktop's key tap joins here once it lands; until then cards take the mouse only.
        .makeKeyTap = [] { return std::unique_ptr<KeyTap>(); },
        .registerLayer =
            [](std::function<void()> close) {
                Layers::LayerRef layer = Layers::shared().push(Layers::Kind::inlineCard, std::move(close));
                return std::function<void()>([layer] { Layers::shared().pop(layer); });
            },
        .appName = std::move(appName),
        .mouse = mouse,
        .dictionary = &needs.profiles.dictionaryStore(),
        .reports = cloud.reportServices(),
        .announcer = &needs.desktop.announcer,
        .catalogSnapshot = [&cloud] { return cloud.operations().catalogSnapshot(); },
        .preferredLanguages = [] { return preferredLanguages(); },
        .markSawSuggestion = [&onboarding] { onboarding.markSawSuggestion(); },
        .speaker = &needs.translate.speaker(),
    };
}
