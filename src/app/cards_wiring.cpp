#include "app/cards_wiring.h"

#include "app/app_updater.h"
#include "app/capture_wiring.h"
#include "app/cloud_wiring.h"
#include "app/desktop_wiring.h"
#include "app/profiles_wiring.h"
#include "app/settings_opener.h"
#include "app/translate_wiring.h"
#include "capture/accessibility_writer.h"
#include "cloud/hosted/auto_check_source.h"
#include "inline/inline_settings.h"
#include "model/language_tags.h"
#include "inline/auto_check_offer.h"
#include "setup/onboarding_progress.h"

#include <QGuiApplication>

InlineCardsServices inlineCardsServices(const CardsNeeds& needs, const CardsOverlaySide& overlays)
{
    CloudWiring& cloud = needs.cloud;
    OnboardingProgress& onboarding = needs.onboarding;
    InlineSettings& settings = overlays.settings;
    DesktopPorts& desktop = needs.desktop;
    auto app = overlays.app;
    auto appName = [app] {
        const std::optional<RunningApplication> running = app();
        if (!running)
            return QString();
        return running->localizedName.isEmpty() ? running->bundleIdentifier : running->localizedName;
    };
    // A field checked with Check Now offers checking as you type where it could run.
    auto offersAutoCheckAt = [&cloud, &settings, &desktop, app](const EditorSession& session) -> QCoro::Task<bool> {
        const CheckSources sources = CheckSources::make(co_await cloud.operations().catalogSnapshot());
        if (!::offersAutoCheck(sources.cloud, app(), settings, desktop.clock.now(), QGuiApplication::desktopFileName())
            || !isLanguageOffered(session.text(), cloud.offeredLanguages().check(), desktop.languageRecognizer))
            co_return false;
        co_return settings.shouldOfferAutoCheck();
    };
    return InlineCardsServices{
        .clock = needs.desktop.clock,
        .accessibility = overlays.accessibility,
        .secureInput = needs.desktop.secureInput,
        .makeKeyTap = desktop.makeKeyTap,
        .appName = std::move(appName),
        .mouse = overlays.mouse,
        .dictionary = &needs.profiles.dictionaryStore(),
        .reports = cloud.reportServices(),
        .announcer = &needs.desktop.announcer,
        .catalogSnapshot = [&cloud] { return cloud.operations().catalogSnapshot(); },
        .preferredLanguages = [] { return preferredLanguages(); },
        .offersAutoCheck = offersAutoCheckAt,
        .markSawSuggestion = [&onboarding] { onboarding.markSawSuggestion(); },
        .speaker = &needs.translate.speaker(),
        // One step of the app's undo, as a fix from the review is: an undo never leaves the selection
        // deleted without its rewrite.
        .replace = [writer = needs.writer](qint64 location, qint64 length, QString oldText, QString replacement,
                                           AXElement element) {
            return CaptureWiring::replaceInOneStep(writer ? writer() : nullptr, location, length, std::move(oldText),
                                                   std::move(replacement), std::move(element));
        },
        .account = &cloud.account,
        .refusalMessage = [&cloud] { return cloud.refusalMessage(); },
        .compositing = &desktop.compositing,
    };
}

void connectCardsRequests(InlineCards& cards, const CardsNeeds& needs, InlineSettings& settings)
{
    QObject::connect(&cards, &InlineCards::settingsRequested, &cards,
                     [&opener = needs.settings](SettingsTab tab) { opener.openSettings(tab); });
    QObject::connect(&cards, &InlineCards::signInRequested, &cards,
                     [&cloud = needs.cloud](bool reauthenticate) { cloud.account.startSignIn(reauthenticate); });
    QObject::connect(&cards, &InlineCards::updateCheckRequested, &cards, [updater = needs.updater, &opener = needs.settings] {
        if (updater != nullptr)
            checkForUpdatesInAbout(*updater, opener);
    });
    QObject::connect(&cards, &InlineCards::autoCheckTurnOnRequested, &cards,
                     [&settings] { settings.chooseAutoCheck(true, AutoCheckSource::strip); });
}
