/*
 * Connects the popup, the check and the selection windows to the subsystems they need. The
 * constructor builds the update card, the action windows and the review flow, then turns their
 * signals into calls on settings, cloud, updater, Write and speech. The flow gets this object as
 * its host and asks it for the inputs of the popup and the check; a running check comes back
 * through the same object for suggestions, profiles and languages, which are forwarded to the
 * cloud and profile wirings. The subsystems in ReviewNeeds are held by reference and must outlive
 * this object.
 */
#include "app/review_wiring.h"

#include "app/app_updater.h"
#include "app/capture_wiring.h"
#include "app/desktop_wiring.h"
#include "app/cloud_wiring.h"
#include "app/profiles_wiring.h"
#include "app/settings_opener.h"
#include "app/translate_wiring.h"
#include "app/web_links.h"
#include "model/language_tags.h"
#include "setup/onboarding_progress.h"
#include "write/write_services.h"

#include <QDesktopServices>
#include <QGuiApplication>

namespace {
// An absent selection stays absent instead of becoming an empty range at 0; location 12 and length
// 5 become AXRange{12, 5}.
std::optional<AXRange> axRangeOf(const std::optional<SuggestionRange>& range)
{
    return range ? std::optional(AXRange{range->location, range->length}) : std::nullopt;
}

}  // namespace

// Initialisation follows the header's order: m_needs first, because actionWindowInputs() reads it,
// then the update card and the action windows, and the flow last, because it is given
// actionWindows.
ReviewWiring::ReviewWiring(ReviewNeeds needs)
    : m_needs(needs),
      updateCard({.workspace = needs.desktop.workspace,
                  .updater = needs.updater,
                  .settings = needs.settings,
                  .ownProcessId = QCoreApplication::applicationPid(),
                  .refusalMessage = [&cloud = needs.cloud] { return cloud.refusalMessage(); },
                  .announcer = &needs.desktop.announcer,
                  .screens = &needs.desktop.readingScreens}),
      actionWindows(actionWindowInputs()),
      flow({.router = needs.capture.router,
            .trust = needs.capture.trust,
            .copyToRead = needs.capture.copyToRead,
            .actionWindows = actionWindows,
            .account = needs.cloud.account,
            .accessibility = needs.capture,
            .host = *this,
            .upgradeURL = web_links::upgradeURL()})
{
    // The receiver named in each connect below bounds its life: the connection goes when that
    // object is destroyed. The lambdas capture the subsystems by reference, not this object.
    QObject::connect(&actionWindows, &SelectionActionWindows::settingsRequested, &actionWindows,
                     [&settings = needs.settings](SettingsTab tab) { settings.openSettings(tab); });
    QObject::connect(&actionWindows, &SelectionActionWindows::signInRequested, &actionWindows,
                     [&cloud = needs.cloud](bool reauthenticate) { cloud.account.startSignIn(reauthenticate); });
    QObject::connect(&actionWindows, &SelectionActionWindows::updateCheckRequested, &actionWindows,
                     [&updater = needs.updater, &settings = needs.settings] { checkForUpdatesInAbout(updater, settings); });
    QObject::connect(&actionWindows, &SelectionActionWindows::pasteToTranslateRequested, &actionWindows,
                     [&write = needs.write] { write.showPasteToTranslate(); });
    SettingsOpener& settings = needs.settings;
    QObject::connect(&flow, &ReviewFlow::settingsRequested, &settings, [&settings](SettingsTab tab) { settings.openSettings(tab); });
    QObject::connect(&flow, &ReviewFlow::openInWriteRequested, &flow,
                     [&write = needs.write](const QString& text) { write.showNewDraft(text); });
    QObject::connect(&flow, &ReviewFlow::updateCheckRequested, &needs.updater,
                     [&updater = needs.updater, &settings] { checkForUpdatesInAbout(updater, settings); });
    QObject::connect(&flow, &ReviewFlow::pageRequested, &flow, [](const QUrl& url) { QDesktopServices::openUrl(url); });
    QObject::connect(&flow, &ReviewFlow::popupClosing, &flow, [&translate = needs.translate] { translate.stopSpeech(); });
    QObject::connect(&flow, &ReviewFlow::suggestionSeen, &needs.onboarding,
                     [&onboarding = needs.onboarding] { onboarding.markSawSuggestion(); });
    QObject::connect(&flow, &ReviewFlow::offeredLanguagesWanted, &flow,
                     [&cloud = needs.cloud] { cloud.refreshOfferedLanguages(); });
}

SelectionActionWindowsInputs ReviewWiring::actionWindowInputs()
{
    // Runs while the constructor is still initialising members, so it may read m_needs but not
    // actionWindows or flow.
    DesktopPorts& desktop = m_needs.desktop;
    CaptureWiring& capture = m_needs.capture;
    TranslateWiring& translate = m_needs.translate;
    return {
        .workspace = desktop.workspace,
        .clock = desktop.clock,
        .speaker = translate.speaker(),
        .inlineSettings = m_needs.inlineSettings,
        .readingScreens = desktop.readingScreens,
        .accessibility = capture,
        .translate = {.make =
                          [&translate](const SelectionContext& context, TranslateCardHooks hooks) -> TranslateCardModel* {
                              return translate.makeCard(context, std::move(hooks));
                          }},
        .ownProcessId = QCoreApplication::applicationPid(),
    };
}

SuggestionsWindowInputs ReviewWiring::popupInputs()
{
    DesktopPorts& desktop = m_needs.desktop;
    CaptureWiring& capture = m_needs.capture;
    ProfilesWiring& profiles = m_needs.profiles;
    // The default profile is given as a callback and not as a value, so each call asks the store
    // and a later change of default is seen.
    return {
        .workspace = desktop.workspace,
        .clock = desktop.clock,
        .accessibility = capture,
        .defaultProfile = [&profiles] { return profiles.profileStore().defaultProfile(); },
        .modelServices = modelServices(),
        .ownProcessId = QCoreApplication::applicationPid(),
    };
}

CheckStartInputs ReviewWiring::checkStartInputs()
{
    DesktopPorts& desktop = m_needs.desktop;
    // The check gets this object as its services, so its requests land in the overrides below. The
    // settings, recognizer and clock are passed as pointers and must outlive it.
    return {
        .showLoading = {},  // the review flow's
        .services = *this,
        .inlineSettings = &m_needs.inlineSettings,
        .recognizer = &desktop.languageRecognizer,
        .clock = &desktop.clock,
        .ownBundleIdentifier = QGuiApplication::desktopFileName(),
    };
}

SuggestionsViewModel::Services ReviewWiring::modelServices()
{
    DesktopPorts& desktop = m_needs.desktop;
    CaptureWiring& capture = m_needs.capture;
    // Asking for profileStore() here makes the store if it does not exist yet, so this must not
    // run before the device reset.
    return {
        .clock = &desktop.clock,
        .announcer = &desktop.announcer,
        .pasteboard = &desktop.pasteboard,
        .writeFix =
            [&capture](const Suggestion& fix, const AXElement& element, const std::optional<SuggestionRange>& selection) {
                return capture.writeReplacement(fix, element, axRangeOf(selection));
            },
        .reports = m_needs.cloud.reportServices(),
        .preferredLanguages = ::preferredLanguages,
        .speaker = &m_needs.translate.speaker(),
        .profiles = &m_needs.profiles.profileStore(),
    };
}

QCoro::Task<SuggestionResponse> ReviewWiring::suggestions(SuggestionRequest request, CheckObservers observers,
                                                          std::stop_token token)
{
    // The token goes along with the request, so a stop asked of the check reaches the cloud
    // operation.
    return m_needs.cloud.operations().suggestions(std::move(request), std::move(observers), token);
}

QCoro::Task<CloudProviderCatalogSnapshot> ReviewWiring::catalogSnapshot()
{
    return m_needs.cloud.operations().catalogSnapshot();
}

std::optional<WritingProfile> ReviewWiring::profile(const std::optional<QUuid>& id)
{
    return m_needs.profiles.profileStore().profile(id);
}

WritingProfile ReviewWiring::defaultProfile()
{
    return m_needs.profiles.profileStore().defaultProfile();
}

QStringList ReviewWiring::preferredLanguages()
{
    // The :: is needed: without it the name finds this member, which would call itself without
    // end.
    return ::preferredLanguages();
}

std::optional<QString> ReviewWiring::refusalMessage()
{
    return m_needs.cloud.refusalMessage();
}

QStringList ReviewWiring::offeredLanguages()
{
    return m_needs.cloud.offeredLanguages().check();
}

// The front app when the element is its (the usual case after a press), else the bare process.
std::optional<RunningApplication> ReviewWiring::applicationOf(const AXElement& element)
{
    DesktopPorts& desktop = m_needs.desktop;
    if (!desktop.accessibility)
        return std::nullopt;
    // A failed lookup and a process id below 1 both end without an application; the value is read
    // only once the result is known to hold one.
    const AXResult<qint64> process = desktop.accessibility->processIdentifier(element);
    if (!process || *process < 1)
        return std::nullopt;
    // With an element in process 4120 and the front app also 4120, the front app's full
    // description is returned. If the front app is 3988, or there is none, the result carries only
    // 4120 and its other fields keep their defaults.
    if (auto front = desktop.workspace.frontmostApplication(); front && front->processIdentifier == *process)
        return front;
    RunningApplication bare;
    bare.processIdentifier = *process;
    return bare;
}
