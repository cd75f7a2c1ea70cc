/*
 * Joins the Translate card, its status requests and speech to the app's other services. makeCard()
 * fills the model's services from the needs and passes this object as both the surroundings and
 * the account, so the model's questions come back to the private overrides here. The needs are
 * references, so what they name must outlive this object, and this object must outlive the models'
 * use of it. One speaker serves the cards, stopSpeech() and the language list.
 */
#include "app/translate_wiring.h"

#include "app/app_updater.h"
#include "app/capture_wiring.h"
#include "app/cloud_wiring.h"
#include "app/profiles_wiring.h"
#include "app/web_links.h"
#include "capture/selection_reader.h"
#include "model/language_tags.h"
#include "platform/linux/speech_library.h"
#include "speech/voice_choice.h"

#include <QCoreApplication>
#include <QDesktopServices>

TranslateWiring::TranslateWiring(TranslateNeeds needs) : m_needs(needs) {}

TranslateWiring::~TranslateWiring() = default;

Speaker& TranslateWiring::speaker()
{
    if (!m_speaker) {
        // The synthesizer is made first and, being declared first, destroyed last, because the
        // speaker is built on it.
        m_speechSynthesizer = speechSynthesizerLoadedOnFirstUse(m_needs.desktop.clock);
        m_speaker.emplace(*m_speechSynthesizer, m_needs.desktop.languageRecognizer, preferredLanguages);
    }
    return *m_speaker;
}

void TranslateWiring::stopSpeech()
{
    // Going through speaker() would make a speaker just to stop it.
    if (m_speaker)
        m_speaker->stop();
}

std::optional<AccountTier> TranslateWiring::tier() const
{
    return m_needs.cloud.accountTier();
}

std::optional<QString> TranslateWiring::refusalMessage() const
{
    return m_needs.cloud.refusalMessage();
}

void TranslateWiring::connectStatus(TranslationStatus& status)
{
    AccountViewModel& account = m_needs.cloud.account;
    AppUpdater& updater = m_needs.updater;
    QObject::connect(&status, &TranslationStatus::signInRequested, &account,
                     [&account](bool reauthenticate) { account.startSignIn(reauthenticate); });
    // The status is its own context here, so these connections end with it.
    QObject::connect(&status, &TranslationStatus::upgradeRequested, &status,
                     [] { QDesktopServices::openUrl(web_links::upgradeURL()); });
    QObject::connect(&status, &TranslationStatus::contactRequested, &status,
                     [] { QDesktopServices::openUrl(web_links::moreUseMailURL()); });
    QObject::connect(&status, &TranslationStatus::updateCheckRequested, &updater, &AppUpdater::checkForUpdates);
}

TranslateModel* TranslateWiring::makeCard(const SelectionContext& context, TranslateCardHooks hooks)
{
    DesktopPorts& desktop = m_needs.desktop;
    // Asking for speaker() makes the speaker with the first card, if nothing else has yet.
    TranslateModel::Services services{
        .translate = TranslateModel::cloudTranslate(m_needs.cloud.operations()),
        .store = &m_needs.profiles.profileStore(),
        .defaults = &desktop.defaults,
        .pasteboard = &desktop.pasteboard,
        .announcer = &desktop.announcer,
        .speaker = &speaker(),
        .surroundings = this,
        .reports = m_needs.cloud.reportServices(),
        .account = this,
    };
    auto* model = new TranslateModel(context, std::move(services));
    connectStatus(*model->status());
    QObject::connect(model, &TranslateModel::finished, model,
                     [onDone = std::move(hooks.onDone)](std::optional<TranslateModel::WrittenRange> written) {
                         if (!onDone)
                             return;
                         // The range is rebuilt in the hook's own type and stays empty when the
                         // model reports no written range.
                         std::optional<AXRange> range;
                         if (written)
                             range = AXRange{written->location, written->length};
                         onDone(range);
                     });
    return model;
}

std::optional<QString> TranslateWiring::surroundingText(const SelectionContext& selection)
{
    SelectionReader* reader = m_needs.capture.router.reader();
    // There may be no reader; the card then gets no surrounding text.
    return reader ? reader->surroundingText(selection) : std::nullopt;
}

WriteResult TranslateWiring::writeBack(const Suggestion& fix, const SelectionContext& selection)
{
    return m_needs.capture.writeReplacement(fix, selection.element, selection.selectedTextRange);
}

std::optional<QString> TranslateWiring::appName(const SelectionContext& selection)
{
    DesktopPorts& desktop = m_needs.desktop;
    const auto front = desktop.workspace.frontmostApplication();
    if (!desktop.accessibility || !front)
        return std::nullopt;
    const AXResult<qint64> pid = desktop.accessibility->processIdentifier(selection.element);
    // The name is given only when the front app owns the selected element: with process 4100 in
    // front and an element of process 4200, the result is empty rather than the wrong app's name.
    return pid.ok() && *pid == front->processIdentifier ? std::optional(front->localizedName) : std::nullopt;
}

bool TranslateWiring::isOwnWindow(const SelectionContext& selection)
{
    DesktopPorts& desktop = m_needs.desktop;
    if (!desktop.accessibility)
        return false;
    // A failed lookup counts as not our own window, like missing accessibility above.
    const AXResult<qint64> pid = desktop.accessibility->processIdentifier(selection.element);
    return pid.ok() && *pid == QCoreApplication::applicationPid();
}

QStringList TranslateWiring::pickableLanguages()
{
    // The voices come from the speaker, so this call makes it when there is none yet.
    return spokenLanguages(speaker().voiceChoice().voices);
}
