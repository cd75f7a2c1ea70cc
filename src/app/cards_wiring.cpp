/*
 * Joins the inline cards to the rest of the app. The environment is made first, because the
 * services take a reference to it; the cards are then built over those services, and their request
 * signals are connected last, once they exist. The environment answers when asked, from the
 * followed app, the cloud, the settings and the writer, so a change in these shows in the next
 * answer. What is handed over is mostly references and pointers, so the wirings behind them must
 * outlive the cards.
 */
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
#include "inline/inline_assistant.h"
#include "setup/onboarding_progress.h"

#include <QGuiApplication>

namespace {

// The cards over the followed app, the cloud, onboarding and the writer.
class FollowedCardsEnvironment final : public InlineCardsEnvironment {
public:
    FollowedCardsEnvironment(const CardsNeeds& needs, InlineSettings& settings, const InlineAssistant& assistant)
        : m_needs(needs), m_settings(settings), m_assistant(assistant)
    {
    }

    QString appName() const override
    {
        // With no followed app the name is empty. An app without a localized name goes by its
        // bundle identifier: an empty name with "org.example.editor" gives "org.example.editor".
        const std::optional<RunningApplication> running = app();
        if (!running)
            return QString();
        return running->localizedName.isEmpty() ? running->bundleIdentifier : running->localizedName;
    }
    QList<PanelScreen> screens() const override { return desktopPanelScreens(); }
    QStringList preferredLanguages() const override { return ::preferredLanguages(); }
    // A field checked with Check Now offers checking as you type where it could run.
    QCoro::Task<bool> offersAutoCheck(const EditorSession& session) override
    {
        CloudWiring& cloud = m_needs.cloud;
        // The session is held by reference across this wait, so it must live until the task ends.
        // The followed app, the settings and the time are read afterwards, as they stand when the
        // catalog arrives and not when the question was asked.
        const CheckSources sources = CheckSources::make(co_await cloud.operations().catalogSnapshot());
        // The text's language is looked at only when the source, the app and the settings pass the
        // first test. A failure of either test ends the question before the settings are asked
        // whether to offer.
        if (!::offersAutoCheck(sources.cloud, app(), m_settings, m_needs.desktop.clock.now(),
                               QGuiApplication::desktopFileName())
            || !isLanguageOffered(session.text(), cloud.offeredLanguages().check(), m_needs.desktop.languageRecognizer))
            co_return false;
        co_return m_settings.shouldOfferAutoCheck();
    }
    void markSawSuggestion() override { m_needs.onboarding.markSawSuggestion(); }
    // One step of the app's undo, as a fix from the review is: an undo never leaves the selection
    // deleted without its rewrite.
    QCoro::Task<WriteResult> replace(qint64 location, qint64 length, QString oldText, QString replacement,
                                     AXElement element) override
    {
        // The writer is fetched for each replacement and not kept, because there is none until
        // launching finishes and a stored null would go on refusing.
        return CaptureWiring::replaceInOneStep(m_needs.accessibility.writer(), location, length, std::move(oldText),
                                               std::move(replacement), std::move(element));
    }
    std::optional<QString> refusalMessage() const override { return m_needs.cloud.refusalMessage(); }

private:
    std::optional<RunningApplication> app() const
    {
        // The app is copied out of the target, so the result stays valid when the assistant moves
        // on to another one.
        const auto& target = m_assistant.target();
        return target ? std::optional(target->app) : std::nullopt;
    }

    const CardsNeeds& m_needs;
    InlineSettings& m_settings;
    const InlineAssistant& m_assistant;
};

}  // namespace

std::unique_ptr<InlineCardsEnvironment> inlineCardsEnvironment(const CardsNeeds& needs, const CardsOverlaySide& overlays)
{
    // Only the objects that the overlays name are kept, so that struct may be a temporary. The
    // needs are kept by reference as a whole, so the caller's struct must outlive the environment.
    return std::make_unique<FollowedCardsEnvironment>(needs, overlays.settings, overlays.assistant);
}

InlineCardsServices inlineCardsServices(const CardsNeeds& needs, const CardsOverlaySide& overlays,
                                        InlineCardsEnvironment& environment)
{
    CloudWiring& cloud = needs.cloud;
    DesktopPorts& desktop = needs.desktop;
    // The key tap lambda captures the desktop object behind the local reference, so it stays
    // usable after this function returns; each call makes a new tap.
    return InlineCardsServices{
        .clock = desktop.clock,
        .accessibility = overlays.accessibility,
        .secureInput = desktop.secureInput,
        .makeKeyTap = [&desktop] { return desktop.makeKeyTap(); },
        .environment = environment,
        .mouse = overlays.mouse,
        .dictionary = &needs.profiles.dictionaryStore(),
        .reports = cloud.reportServices(),
        .announcer = &desktop.announcer,
        .catalog = &cloud.port,
        .speaker = &needs.translate.speaker(),
        .account = &cloud.account,
        .compositing = &desktop.compositing,
    };
}

void connectCardsRequests(InlineCards& cards, const CardsNeeds& needs, InlineSettings& settings)
{
    // The lambdas capture the named members and not the needs struct, which may therefore go after
    // this call. The cards are both sender and context, so the connections end with them.
    QObject::connect(&cards, &InlineCards::settingsRequested, &cards,
                     [&opener = needs.settings](SettingsTab tab) { opener.openSettings(tab); });
    QObject::connect(&cards, &InlineCards::signInRequested, &cards,
                     [&cloud = needs.cloud](bool reauthenticate) { cloud.account.startSignIn(reauthenticate); });
    // The updater pointer is copied now: without one the request does nothing, and one set in the
    // needs later is not seen.
    QObject::connect(&cards, &InlineCards::updateCheckRequested, &cards, [updater = needs.updater, &opener = needs.settings] {
        if (updater != nullptr)
            checkForUpdatesInAbout(*updater, opener);
    });
    QObject::connect(&cards, &InlineCards::autoCheckTurnOnRequested, &cards,
                     [&settings] { settings.chooseAutoCheck(true, AutoCheckSource::strip); });
}
