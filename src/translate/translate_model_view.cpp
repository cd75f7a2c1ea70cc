// What the cards show of a TranslateModel and what their controls decide: the reading card's
// properties, the picker, the profile switch, Escape and read-aloud. The status face, the
// explanation and the Translate card's proposals are their parts'.
#include "cloud/check_sources.h"
#include "profiles/profile_store.h"
#include "review/announcer.h"
#include "speech/speaker.h"
#include "speech/voice_choice.h"
#include "translate/around_info.h"
#include "translate/translate_model.h"
#include "translate/translate_surroundings.h"

#include <QVariantMap>

namespace {

// QML passes an empty string when it has no language to give; as nullopt it reaches the speech
// code as an absent language, not as an empty code.
std::optional<QString> languageOrNone(const QString& text)
{
    return text.isEmpty() ? std::nullopt : std::optional(text);
}

}  // namespace

// ---- What the reading card decides -------------------------------------------------------------------

void TranslateModel::openPicker(const QString& side)
{
    // Any string other than these two, the empty one included, closes the picker, so a caller can
    // pass pickingName() straight back to restore a state.
    if (side == u"source")
        setPicking(Picking::source);
    else if (side == u"target")
        setPicking(Picking::target);
    else
        setPicking(std::nullopt);
}

void TranslateModel::pickLanguage(const QString& code)
{
    // The code goes to the side whose picker is open. Without an open picker there is no side to
    // give it to, so the pick is dropped and the languages stay as they were.
    if (picking())
        chooseLanguage(*picking(), code);
}

void TranslateModel::chooseLanguage(Picking side, const QString& code)
{
    m_languages.choose(side, code);
}

void TranslateModel::cancelPicker()
{
    closePicker();
}

QObject* TranslateModel::makePicker()
{
    if (!picking())
        return nullptr;
    // Without surroundings the picker still opens, just with an empty list of other languages. The
    // dereference of picking() relies on the check above.
    return m_languages.makePicker(m_services.surroundings ? m_services.surroundings->pickableLanguages() : QStringList(),
                                  pickerLanguage(*picking()));
}

void TranslateModel::chooseProfile(const QString& id)
{
    // An id that is malformed or belongs to no stored profile changes nothing and starts no
    // translation.
    const std::optional<WritingProfile> chosen = m_services.store->profile(QUuid::fromString(id));
    if (!chosen)
        return;
    setProfile(*chosen);
    // Set before translate() so the flag already belongs to this choice when the run's outcome is
    // taken. Editable text clears it, even if it was set earlier.
    m_keepsProfile = m_context.isReadOnly;
    translate();
}

void TranslateModel::closeReport()
{
    // setReport() emits contentChanged on every assignment, so the check spares the window a size
    // update when there is no report to close.
    if (m_reports.report())
        setReport(std::nullopt);
}

// Closes one layer for each press, the picker first. With both a picker and a report form open,
// the first press closes the picker, the second the form, and the third returns false so the
// window can close.
bool TranslateModel::escape()
{
    if (picking()) {
        closePicker();
        return true;
    }
    // Asks reportOpen() rather than whether a report exists, as closeReport() does, so a report
    // that does not count as open leaves Escape to the window.
    if (m_reports.reportOpen()) {
        setReport(std::nullopt);
        return true;
    }
    return false;
}

void TranslateModel::toggleOriginal()
{
    // Goes through the setter rather than the field, because the setter emits the contentChanged
    // that the window needs to resize.
    setOriginalOpen(!m_originalOpen);
}

void TranslateModel::speak(const QString& text, const QString& language)
{
    if (m_services.speaker && !text.isEmpty())
        m_services.speaker->speak(text, languageOrNone(language));
}

QString TranslateModel::missingVoice(const QString& text, const QString& language) const
{
    // An empty string means there is no note to show, which is also the answer when there is no
    // speaker at all.
    if (!m_services.speaker)
        return {};
    return missingVoiceNote(text, languageOrNone(language), m_services.speaker->voiceChoice()).value_or(QString());
}

std::optional<QString> TranslateModel::resultAnnouncement() const
{
    if (m_run.state().kind != State::Case::ready)
        return std::nullopt;
    // A ready state carries a result, so the dereference depends on the check above. With
    // direction label L, copy text "Hello" and copy note N, the announcement reads "L, Hello. N";
    // without a note it ends after "Hello".
    QString text = translationDirectionLabel(*m_run.state().result) + QStringLiteral(", ") + copyText().value_or(QString());
    if (m_copyNote)
        text += QStringLiteral(". ") + *m_copyNote;
    return text;
}

QObject* TranslateModel::makeAroundInfo()
{
    // Created without a parent, so the QML engine takes ownership of the returned object. The info
    // gets the setting's value as it is at this moment.
    auto* info = new AroundInfo(m_services.store->explainAround());
    connect(info, &AroundInfo::settingsRequested, this, &TranslateModel::aroundSettingsRequested);
    return info;
}

void TranslateModel::announceResult()
{
    if (const std::optional<QString> text = resultAnnouncement())
        announce(*text);
}

// ---- Properties --------------------------------------------------------------------------------------

QString TranslateModel::stateName() const
{
    switch (m_run.state().kind) {
    case State::Case::ready: return QStringLiteral("ready");
    case State::Case::failed: return QStringLiteral("failed");
    case State::Case::signedOut: return QStringLiteral("signedOut");
    case State::Case::loading: break;
    }
    // Loading is the fallback, so a state without a case of its own would also be reported as
    // loading.
    return QStringLiteral("loading");
}

bool TranslateModel::shortSelection() const
{
    return isShortSelection(m_context.text);
}

QString TranslateModel::pickingName() const
{
    if (!picking())
        return {};
    // These names must stay the ones openPicker() accepts, because it treats any other string as a
    // request to close.
    return *picking() == Picking::source ? QStringLiteral("source") : QStringLiteral("target");
}

QString TranslateModel::shownTranslation() const
{
    const std::optional<TranslationResult> shown = shownResult();
    // A shown result wins over the streamed variations even when it has no translations, as with
    // an explanation alone; then the text is empty. The first streamed variation appears only
    // while there is no result to show.
    if (shown)
        return shown->translations.empty() ? QString() : shown->translations.front();
    return m_run.arrived().isEmpty() ? QString() : m_run.arrived().front();
}

QString TranslateModel::directionLabel() const
{
    const std::optional<TranslationResult> shown = shownResult();
    return shown ? translationDirectionLabel(*shown) : QString();
}

QString TranslateModel::sourceNameText() const
{
    const std::optional<TranslationResult> shown = shownResult();
    return shown ? translationSourceName(*shown).value_or(QString()) : QString();
}

QString TranslateModel::sourceLanguage() const
{
    const std::optional<TranslationResult> shown = shownResult();
    // "und" is the standard language tag for an undetermined language. It becomes empty here,
    // while a real code such as "de" is passed on unchanged.
    return shown && shown->source != u"und" ? shown->source : QString();
}

QString TranslateModel::resultLanguage() const
{
    // The shown result's language comes first, since it describes the text on screen, then the
    // chosen target. The stored reading language stands in for read-only text only; editable text
    // with neither gives an empty string.
    if (const std::optional<TranslationResult> shown = shownResult())
        return shown->target;
    if (target())
        return *target();
    return m_context.isReadOnly ? m_services.store->readingLanguage() : QString();
}

bool TranslateModel::hasReceipt() const
{
    const std::optional<TranslationResult> shown = shownResult();
    // Looks at the shown result, which can be one kept from an earlier run, whereas the explainer
    // needs the receipt of the current ready state.
    return shown && shown->receipt;
}

bool TranslateModel::canCopy() const
{
    // A kept result stays visible while a new one loads, so having text to copy is not enough:
    // copying waits until the run has ended and the picker is closed.
    if (!copyText() || m_run.state().kind == State::Case::loading || picking())
        return false;
    return m_reports.noneOrRefused();
}

bool TranslateModel::offersReport() const
{
    // Requires the current run to be ready, so a kept result shown after a failure cannot be
    // reported. An explanation alone has no translation to report.
    return m_run.state().kind == State::Case::ready && !m_explainer.explanationOnly();
}

std::optional<TranslateErrorMessage> TranslateModel::failureMessage() const
{
    // The signed-out state is a case of its own rather than a failed one, so its error is made
    // here to get its wording from the same function as the others.
    if (m_run.state().kind == State::Case::signedOut)
        return translateErrorMessage(TranslateError(TranslateError::Case::signedOut), m_context.text, false, {});
    if (m_run.state().kind != State::Case::failed)
        return std::nullopt;
    // Reached only in the failed state, which must hold an error for this dereference.
    return translateErrorMessage(*m_run.state().error, m_context.text, m_languages.anyChosen(), m_services.store->translateTarget());
}

QString TranslateModel::statusTitle() const
{
    const std::optional<TranslateErrorMessage> message = failureMessage();
    return message ? message->title : QString();
}

QString TranslateModel::statusDetail() const
{
    const std::optional<TranslateErrorMessage> message = failureMessage();
    // The detail can be empty although there is a title, since a message need not have one.
    return message ? message->detail.value_or(QString()) : QString();
}

bool TranslateModel::markFailed() const
{
    if (m_run.state().kind != State::Case::failed)
        return false;
    using Case = TranslateError::Case;
    // Only these five kinds mark the card as failed. Other kinds, and one added later, give false
    // until they are listed here.
    switch (m_run.state().error->kind()) {
    case Case::creditsExhausted:
    case Case::rateLimited:
    case Case::busy:
    case Case::network:
    case Case::failed: return true;
    default: return false;
    }
}

QString TranslateModel::profileID() const
{
    // QUuid writes lower-case digits, so the upper-casing must match the ids in profileRows(), or
    // a view comparing the two strings would not find the current profile. chooseProfile() can
    // parse this form, as QUuid accepts either case and missing braces.
    return m_profile.id.toString(QUuid::WithoutBraces).toUpper();
}

QVariantList TranslateModel::profileRows() const
{
    QVariantList rows;
    for (const WritingProfile& profile : m_services.store->profiles())
        rows << QVariantMap{{QStringLiteral("id"), profile.id.toString(QUuid::WithoutBraces).toUpper()},
                            {QStringLiteral("name"), profile.name}};
    return rows;
}

QString TranslateModel::speakingText() const
{
    return m_services.speaker ? m_services.speaker->speakingText().value_or(QString()) : QString();
}

QString TranslateModel::writeBackNote() const
{
    // The reasons are tried in order and the first that fits is returned, so text from Services
    // gets its own note even when the app's name is known.
    if (m_context.canWriteBack)
        return {};
    if (m_context.viaServices)
        return TranslateTexts::tr("This came through Services, so nothing is written back. Use Copy instead.");
    if (m_services.surroundings && m_services.surroundings->isOwnWindow(m_context))
        return TranslateTexts::tr("Copy puts the translation on the clipboard.");
    const std::optional<QString> app = m_services.surroundings ? m_services.surroundings->appName(m_context) : std::nullopt;
    // An app with an empty name is treated like an unknown one; otherwise the sentence would begin
    // with a gap where the name belongs.
    if (app && !app->isEmpty())
        return TranslateTexts::tr("%1 doesn\u2019t let Parlavent write here. Copy puts it on the clipboard.").arg(*app);
    return TranslateTexts::tr("This app doesn\u2019t let Parlavent write here. Copy puts it on the clipboard.");
}

