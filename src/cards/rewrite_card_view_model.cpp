/*
 * Turns the card model's state into the rows, texts and control names that the card's view draws,
 * and turns presses back into calls on the model, the speaker, the pasteboard or the link opener.
 * The getters work out their answers from the model and the services at each call, and the changed
 * signals of the model and the speaker are passed on so that the view reads them again. Actions
 * that take a row number go through optionAt, which turns away numbers without an option. Keyboard
 * use rests on tabStops: stepAction walks that list, m_reached keeps the name of the control it
 * stopped at, and pressFocusedAction carries that control out.
 */
#include "cards/rewrite_card_view_model.h"

#include "platform/link_opener.h"
#include "platform/pasteboard.h"
#include "profiles/profile_store.h"
#include "review/announcer.h"
#include "review/review_view_texts.h"
#include "review/suggestion_diff.h"
#include "review/suggestions_view_model.h"
#include "speech/speaker.h"
#include "speech/voice_choice.h"
#include "ui/menu_anchor.h"

#include <QCoreApplication>
#include <QVariantMap>

namespace {

// Gives tr() the context InlineRewriteCard. Translations are looked up by context and source text,
// so renaming the context would leave these texts in their source language.
struct RewriteCardViewModelTexts {
    Q_DECLARE_TR_FUNCTIONS(InlineRewriteCard)
};

// An open report comes before its phase. Empty means that the option keeps its buttons; a refused
// report that is no longer open falls here, and rows() passes its message on separately.
QString reportView(const SuggestionReporter& reporter)
{
    if (reporter.isOpen())
        return QStringLiteral("reasons");
    if (reporter.phase().kind == SuggestionReporter::Phase::Case::sent)
        return QStringLiteral("thanks");
    return {};
}

}  // namespace

// With the label "Formal" and the replacement "Good day", the result is the option's label
// followed by ", Formal: Good day"; without a label it goes straight to the colon. The total is
// none while options still arrive, as the count is not final then.
QString rewriteOptionAccessibleLabel(qsizetype index, std::optional<qsizetype> total, const std::optional<QString>& label,
                                     const QString& replacement)
{
    QString text = StreamingCopy::optionLabel(index, total);
    if (label)
        text += QStringLiteral(", ") + *label;
    return text + QStringLiteral(": ") + replacement;
}

// Writes plain text alone, as UTF-8. The result tells whether the write took place, and copy()
// shows a problem on the row when it did not.
bool copyOption(const InlineRewriteCardModel::Option& option, Pasteboard& pasteboard)
{
    return pasteboard.write({PasteboardItem{{PasteboardType::plainText, option.suggestion.replacement.toUtf8()}}});
}

RewriteCardViewModel::RewriteCardViewModel(InlineRewriteCardModel& model, Services services, QObject* parent)
    : QObject(parent), m_model(&model), m_services(std::move(services)),
      m_direction(model, [speaker = m_services.speaker] {
          // Runs whenever the direction asks for the spoken languages, so it sees the voices of
          // that moment. The capture reads m_services, since the services parameter has been moved
          // from by then; m_services must therefore stay declared before m_direction.
          return speaker != nullptr ? spokenLanguages(speaker->voiceChoice().voices) : QStringList();
      })
{
    connect(&model, &InlineRewriteCardModel::changed, this, &RewriteCardViewModel::changed);
    // Which text is being read aloud is the speaker's state, not the model's, so the speaking
    // marks on the rows would go stale without this.
    if (m_services.speaker)
        connect(m_services.speaker, &Speaker::speakingTextChanged, this, &RewriteCardViewModel::changed);
}

// The sentence about a long wait needs the loading phase as well as takesLonger. Options that
// arrive in the ready phase therefore get the short text even while takesLonger is still set.
QString RewriteCardViewModel::statusText() const
{
    const bool translate = isTranslate();
    // Whole sentences either way, so that each language words the wait its own way.
    const bool slow = m_model->phase().kind == InlineRewriteCardModel::Phase::Case::loading && m_model->takesLonger();
    if (m_model->isArriving()) {
        if (translate)
            return slow ? RewriteCardViewModelTexts::tr("Translating the rest\u2026 This can take up to a minute.")
                        : RewriteCardViewModelTexts::tr("Translating the rest\u2026");
        return slow ? RewriteCardViewModelTexts::tr("Checking the rest\u2026 This can take up to a minute.")
                    : RewriteCardViewModelTexts::tr("Checking the rest\u2026");
    }
    if (translate)
        return slow ? RewriteCardViewModelTexts::tr("Translating with Parlavent. This can take up to a minute.")
                    : RewriteCardViewModelTexts::tr("Translating with Parlavent");
    if (m_model->sources().cloud)
        return (slow ? RewriteCardViewModelTexts::tr("Rewriting with %1\u2026 This can take up to a minute.")
                     : RewriteCardViewModelTexts::tr("Rewriting with %1\u2026"))
            .arg(m_model->sources().cloud->provider);
    return slow ? RewriteCardViewModelTexts::tr("Rewriting\u2026 This can take up to a minute.") : RewriteCardViewModelTexts::tr("Rewriting\u2026");
}

// The update face is tested first, so it wins over a sign-in. The title counts only in the failure
// phase. tabStops compares these same strings, so a new face has to be handled there too.
QString RewriteCardViewModel::face() const
{
    const auto& phase = m_model->phase();
    if (phase.isFailure() && phase.title == CheckSources::updateTitle())
        return QStringLiteral("update");
    if (m_model->needsSignIn())
        return QStringLiteral("signIn");
    return QStringLiteral("main");
}

QString RewriteCardViewModel::updateMessage() const
{
    return m_model->environment().refusalMessage().value_or(QString());
}

// Loading and ready share group 0, so the group stays the same when the first options replace
// placeholders. tabStops relies on these numbers: the offer belongs to group 2, the retry of a
// broken-off stream to group 0.
int RewriteCardViewModel::phaseGroup() const
{
    switch (m_model->phase().kind) {
    case InlineRewriteCardModel::Phase::Case::empty: return 1;
    case InlineRewriteCardModel::Phase::Case::failure: return 2;
    default: return 0;
    }
}

// Three cases: a detail with text is shown as it is, a detail that is present but empty means that
// nothing is shown, and a missing detail falls back to the standard text for the failure's title,
// if there is one.
QString RewriteCardViewModel::failureDetail() const
{
    const auto& phase = m_model->phase();
    if (phase.detail && !phase.detail->isEmpty())
        return *phase.detail;
    if (phase.detail)
        return {};
    return CheckSources::failureText(phase.title).value_or(QString());
}

// One offer at a time: an upgrade goes before contact, and contact before trying again, even if
// the model allows several.
QString RewriteCardViewModel::offer() const
{
    if (m_model->offersUpgrade())
        return QStringLiteral("upgrade");
    if (m_model->offersContact())
        return QStringLiteral("contact");
    if (m_model->canRetry())
        return QStringLiteral("retry");
    return {};
}

// The offer is read once, so the test and the link agree. Trying again keeps the card open, while
// the two links close it after opening; links must be set for those.
void RewriteCardViewModel::runOffer()
{
    const QString which = offer();
    if (which == u"retry") {
        m_model->retry();
        return;
    }
    if (which.isEmpty())
        return;
    m_services.links->open(which == u"upgrade" ? m_services.upgradeLink : m_services.contactLink);
    m_model->close();
}

// Empty stands for both no speaker and silence. Callers test for empty before they compare, or
// else an empty text would count as being read while nothing is.
QString RewriteCardViewModel::speakingText() const
{
    return m_services.speaker && m_services.speaker->speakingText() ? *m_services.speaker->speakingText() : QString();
}

// The language of the selected text, not of the options, which are read in the model's language().
// On a translate card the chosen source goes before the detected one, and none is returned while
// neither is known.
std::optional<QString> RewriteCardViewModel::voiceLanguage() const
{
    if (!isTranslate())
        return m_model->language();
    return m_model->source() ? m_model->source() : m_model->detected();
}

// Without a speaker there is no note either, so none does not mean that the text can be read
// aloud.
std::optional<QString> RewriteCardViewModel::missingVoice(const QString& text, const std::optional<QString>& language) const
{
    if (m_services.speaker == nullptr)
        return std::nullopt;
    return missingVoiceNote(text, language, m_services.speaker->voiceChoice());
}

// The speaker is matched by text alone. An option whose replacement equals the original is marked
// as speaking together with it.
bool RewriteCardViewModel::selectedSpeaking() const
{
    return !speakingText().isEmpty() && speakingText() == m_model->original();
}

QString RewriteCardViewModel::selectedMissingVoice() const
{
    return missingVoice(m_model->original(), voiceLanguage()).value_or(QString());
}

// Lists the options first and then the placeholders under one run of numbers, so a row's index is
// also the option's index in the model. The view can hand it back to accept, copy, speak or
// report.
QVariantList RewriteCardViewModel::rows() const
{
    QVariantList rows;
    const auto& options = m_model->options();
    const std::optional<qsizetype> total =
        m_model->isArriving() ? std::nullopt : std::optional<qsizetype>(qsizetype(options.size()));
    const QString speaking = speakingText();
    const auto& reporter = m_model->reporter();
    // The voices are listed once for all the rows.
    const std::optional<VoiceChoice> voices =
        m_services.speaker != nullptr ? std::optional(m_services.speaker->voiceChoice()) : std::nullopt;
    const auto missing = [&](const QString& text) {
        return voices ? missingVoiceNote(text, m_model->language(), *voices).value_or(QString()) : QString();
    };
    for (std::size_t i = 0; i < options.size(); ++i) {
        const auto& option = options[i];
        const Suggestion& suggestion = option.suggestion;
        QVariantMap row{
            {QStringLiteral("kind"), QStringLiteral("option")},
            {QStringLiteral("index"), int(i)},
            {QStringLiteral("text"), suggestion.replacement},
            {QStringLiteral("label"), suggestion.label.value_or(QString())},
            {QStringLiteral("focused"), qsizetype(i) == m_model->focusedIndex()},
            {QStringLiteral("accessibleLabel"),
             rewriteOptionAccessibleLabel(qsizetype(i), total, suggestion.label, suggestion.replacement)},
            {QStringLiteral("identifier"), QStringLiteral("rewrite.option.%1").arg(i)},
            {QStringLiteral("speaking"), !speaking.isEmpty() && speaking == suggestion.replacement},
            {QStringLiteral("speakLabel"), RewriteCardViewModelTexts::tr("Read option %1 aloud").arg(i + 1)},
            {QStringLiteral("speakMissing"), missing(suggestion.replacement)},
            {QStringLiteral("offersReport"), m_model->answer().has_value()},
        };
        // Problems are stored by option id rather than by row. An empty text tells the view that
        // the row has none.
        const auto problem = m_model->problems().constFind(option.id);
        row.insert(QStringLiteral("problem"), problem == m_model->problems().cend() ? QString() : problem->message());
        QString view;
        QString message;
        // The card has one reporter at a time, so its view and message go to the row whose option
        // it reports on; the other rows get empty texts. The refusal key is present just for a
        // refused report.
        if (reporter && reporter->rowID() == option.id) {
            view = reportView(*reporter);
            message = reporter->phase().message;
            if (reporter->phase().kind == SuggestionReporter::Phase::Case::refused)
                row.insert(QStringLiteral("refusal"), message);
        }
        row.insert(QStringLiteral("reportView"), view);
        row.insert(QStringLiteral("reportMessage"), message);
        rows << row;
    }
    const qsizetype count = std::max<qsizetype>(m_model->rowCount(), qsizetype(options.size()));
    for (qsizetype index = qsizetype(options.size()); index < count; ++index) {
        const bool first = index == qsizetype(options.size());
        // The fade delay grows from the bottom up. With one option and a row count of 3, the
        // placeholders have the indexes 1 and 2 and wait 50 × (3 − 1 − 1) = 50 and 50 × (3 − 2 −
        // 1) = 0, so the last row goes first.
        rows << QVariantMap{
            {QStringLiteral("kind"), QStringLiteral("placeholder")},
            {QStringLiteral("index"), int(index)},
            {QStringLiteral("text"), m_model->original()},
            {QStringLiteral("focused"), index == m_model->focusedIndex()},
            // Only the first placeholder is announced, and only while the card is busy.
            {QStringLiteral("exposed"), first && busy()},
            {QStringLiteral("accessibleLabel"), first && busy() ? statusText() : QString()},
            {QStringLiteral("fadeDelay"), int(50 * (m_model->rowCount() - index - 1))},
        };
    }
    return rows;
}

// Placeholders are numbered after the options, so their indexes give none here, as do negative
// ones. The option is returned as a copy and stays valid if the model's list changes while the
// caller works with it.
std::optional<InlineRewriteCardModel::Option> RewriteCardViewModel::optionAt(int index) const
{
    const auto& options = m_model->options();
    if (index < 0 || index >= int(options.size()))
        return std::nullopt;
    return options[std::size_t(index)];
}

// A placeholder cannot be focused this way: its index is ignored and the focus stays where it was.
void RewriteCardViewModel::focus(int index)
{
    if (optionAt(index))
        m_model->setFocusedIndex(index);
}

void RewriteCardViewModel::accept(int index)
{
    if (const auto option = optionAt(index))
        m_model->accept(*option);
}

void RewriteCardViewModel::copy(int index)
{
    const auto option = optionAt(index);
    if (!option || !m_services.pasteboard)
        return;
    // The clipboard can stay another program's: say so on the row instead of "Copied".
    if (!copyOption(*option, *m_services.pasteboard)) {
        m_model->setProblem(option->id, ReviewCardProblem{ReviewCardProblem::Kind::notCopied, std::nullopt});
        return;
    }
    // A successful copy clears the note of an earlier failed one, and any other problem kept for
    // this option.
    m_model->setProblem(option->id, std::nullopt);
    if (m_services.announcer)
        m_services.announcer->post(RewriteCardViewModelTexts::tr("Copied"));
}

void RewriteCardViewModel::speak(int index)
{
    if (const auto option = optionAt(index); option && m_services.speaker)
        m_services.speaker->speak(option->suggestion.replacement, m_model->language());
}

namespace {
// The stops that act on the focused option rather than on the card. The names must match those in
// tabStops, controlName and pressFocusedAction.
const QStringList proposalActions = {u"replace"_qs, u"copy"_qs, u"speak"_qs, u"report"_qs};
}  // namespace

// The list's order is the order in which the keyboard walks the controls. A rewrite card that is
// loading without options gives close, expand, speakSelected; once it is ready with a focused
// option and a known answer it gives profile, close, expand, speakSelected, replace, copy, speak,
// report.
QStringList RewriteCardViewModel::tabStops() const
{
    QStringList stops;
    if (isTranslate() && directionTakesClicks())
        stops << u"from"_qs << u"into"_qs;
    const QString shown = face();
    if (shown == u"main" && !busy())
        stops << u"profile"_qs;
    stops << u"close"_qs;
    // The update and sign-in faces end the list here, so the selected text, the options and the
    // offers cannot be reached on them.
    if (shown == u"update")
        return stops << u"update"_qs;
    if (shown == u"signIn")
        return stops << u"signIn"_qs << u"notNow"_qs;
    stops << u"expand"_qs << u"speakSelected"_qs;
    const auto focused = m_model->focusedOption();
    const auto& reporter = m_model->reporter();
    // An option that shows its report's reasons or thanks shows none of its buttons.
    if (focused && !(reporter && reporter->rowID() == focused->id && !reportView(*reporter).isEmpty())) {
        // Report is offered only for an answer of the service.
        stops << u"replace"_qs << u"copy"_qs << u"speak"_qs;
        if (m_model->answer().has_value())
            stops << u"report"_qs;
    }
    if (phaseGroup() == 2 && !offer().isEmpty())
        stops << u"offer"_qs;
    if (phaseGroup() == 0 && brokeOff())
        stops << u"retry"_qs;
    return stops;
}

// m_reached is filtered here, not cleared. If its control goes away and comes back, it is reached
// again, unless a step or leaveActions has changed it in between.
QString RewriteCardViewModel::reachedControl() const
{
    // A control the card no longer shows (the header's profile while busy) is reached no more.
    return !m_reached.isEmpty() && tabStops().contains(m_reached) ? m_reached : QString();
}

QString RewriteCardViewModel::focusedAction() const
{
    const QString reached = reachedControl();
    return proposalActions.contains(reached) ? reached : QString();
}

// Each control is read as its view names it for accessibility.
QString RewriteCardViewModel::controlName(const QString& control) const
{
    if (control == u"from")
        return fromAccessibleName();
    if (control == u"into")
        return intoAccessibleName();
    // The context and source text must equal those the view uses, placeholders included, or the
    // spoken name would miss the translation that the view shows.
    if (control == u"profile")
        return QCoreApplication::translate("ProfileSwitch", "Profile: %1").arg(profileName());
    if (control == u"close")
        return QCoreApplication::translate("CloseButton", "Close");
    if (control == u"update")
        return QCoreApplication::translate("UpdateCard", "Update");
    if (control == u"signIn")
        return signInCardTexts(signInEnded(), signInOwnKey()).primary;
    if (control == u"notNow")
        return QCoreApplication::translate("SignInCard", "Not Now");
    if (control == u"expand")
        return QCoreApplication::translate("InlineRewriteCardView", "Selected: %1").arg(selectedText());
    if (control == u"speakSelected")
        return selectedSpeaking() ? QCoreApplication::translate("SpeakButton", "Stop reading")
                                  : QCoreApplication::translate("InlineRewriteCardView", "Read the selected text aloud");
    if (control == u"replace")
        return RewriteCardViewModelTexts::tr("Replace selection");
    if (control == u"copy")
        return RewriteCardViewModelTexts::tr("Copy");
    if (control == u"speak")
        return RewriteCardViewModelTexts::tr("Read aloud");
    if (control == u"report")
        return RewriteCardViewModelTexts::tr("Report");
    if (control == u"offer")
        return offer() == u"upgrade"   ? QCoreApplication::translate("InlineRewriteCardView", "Upgrade to Velto \u2197")
            : offer() == u"contact" ? QCoreApplication::translate("InlineRewriteCardView", "Need more? Contact us")
                                    : QCoreApplication::translate("InlineRewriteCardView", "Try again");
    if (control == u"retry")
        return QCoreApplication::translate("BrokeOffRow", "Try again");
    return {};
}

void RewriteCardViewModel::stepAction(int step)
{
    const QStringList stops = tabStops();
    // One place more than there are stops: place 0 means that no control is reached, so a walk
    // past either end leaves the controls before it wraps around.
    const int places = int(stops.size()) + 1;
    const int at = int(stops.indexOf(reachedControl())) + 1;  // 0: none reached
    // The remainder of a negative number is negative in C++, hence the second addition. With 3
    // stops there are 4 places: a step of −1 from place 0 gives −1, then 3, the last stop; a step
    // of +1 from place 3 gives 0, none.
    const int next = ((at + step) % places + places) % places;
    m_reached = next == 0 ? QString() : stops[next - 1];
    Q_EMIT changed();
    if (m_services.announcer && !m_reached.isEmpty())
        m_services.announcer->post(controlName(m_reached));
}

void RewriteCardViewModel::moveFocus(int step)
{
    // A reached action belongs to the option that was focused, so it is let go before the focus
    // moves. Otherwise the next press could act on another option than the one it was chosen for.
    leaveActions();
    const qsizetype before = m_model->focusedIndex();
    m_model->moveFocus(step);
    const qsizetype index = m_model->focusedIndex();
    const auto option = optionAt(int(index));
    // At either end the model holds the focus, and repeating the same option would only be noise,
    // so nothing is announced then.
    if (index == before || !option || !m_services.announcer)
        return;
    const std::optional<qsizetype> total =
        m_model->isArriving() ? std::nullopt : std::optional<qsizetype>(qsizetype(m_model->options().size()));
    m_services.announcer->post(
        rewriteOptionAccessibleLabel(index, total, option->suggestion.label, option->suggestion.replacement));
}

void RewriteCardViewModel::leaveActions()
{
    // Takes the old value and clears it in one step, so the view is told to read again just when
    // something had been reached.
    if (!std::exchange(m_reached, QString()).isEmpty())
        Q_EMIT changed();
}

void RewriteCardViewModel::speakOrSayMissing(const QString& missingNote, const std::function<void()>& speak)
{
    if (missingNote.isEmpty())
        speak();
    else if (m_services.announcer)
        m_services.announcer->post(missingNote);
}

// False means that no control is reached and the key is still the caller's to handle. True means
// that a control was reached, even if its action then had nothing to do, such as a copy without a
// pasteboard.
bool RewriteCardViewModel::pressFocusedAction()
{
    const QString control = reachedControl();
    const int index = int(m_model->focusedIndex());
    if (control.isEmpty())
        return false;
    // These controls need the view: the menus open at an anchor object that is not known here. The
    // press is passed on by name.
    if (control == u"from" || control == u"into" || control == u"profile" || control == u"expand")
        Q_EMIT pressRequested(control);
    else if (control == u"close" || control == u"notNow")
        close();
    else if (control == u"update")
        update();
    else if (control == u"signIn")
        signIn();
    else if (control == u"speakSelected")
        speakOrSayMissing(selectedMissingVoice(), [this] { speakSelected(); });
    else if (control == u"replace")
        accept(index);
    else if (control == u"copy")
        copy(index);
    else if (control == u"speak") {
        // The note is looked up for the same text and language that speak() uses, so what is
        // announced as missing is the voice that would have been needed.
        const auto option = optionAt(index);
        speakOrSayMissing(option ? missingVoice(option->suggestion.replacement, m_model->language()).value_or(QString()) : QString(),
                          [this, index] { speak(index); });
    } else if (control == u"report")
        report(index);
    else if (control == u"offer")
        runOffer();
    else if (control == u"retry")
        retry();
    return true;
}

void RewriteCardViewModel::speakSelected()
{
    if (m_services.speaker)
        m_services.speaker->speak(m_model->original(), voiceLanguage());
}

void RewriteCardViewModel::report(int index)
{
    if (const auto option = optionAt(index))
        m_model->report(*option);
}

void RewriteCardViewModel::openProfileMenu(QObject* anchor, const QString& menuTitle)
{
    // The menu's closures can run after the card has gone, so they hold a guarded pointer to the
    // model and do not touch this view model.
    const QPointer<InlineRewriteCardModel> model = m_model;
    popUpProfileMenu(
        anchor, menuTitle, profileMenuChoices(m_model->store(), m_model->profile().id),
        [model](const QString& id) {
            if (!model)
                return;
            // The profile is looked up by its id when it is chosen. One that was removed while the
            // menu was open is not found, and no request is sent.
            if (const auto profile = model->store().profile(QUuid::fromString(id)))
                model->rewriteAgain(*profile);
        },
        [model] {
            if (model)
                model->editProfiles();
        });
}

void RewriteCardViewModel::openFromMenu(QObject* anchor)
{
    // An object that is not a MenuAnchor, null included, opens no menu.
    if (auto* menuAnchor = qobject_cast<MenuAnchor*>(anchor))
        m_direction.showMenu(InlineCardDirection::Side::from, *menuAnchor);
}

void RewriteCardViewModel::openIntoMenu(QObject* anchor)
{
    if (auto* menuAnchor = qobject_cast<MenuAnchor*>(anchor))
        m_direction.showMenu(InlineCardDirection::Side::into, *menuAnchor);
}

void RewriteCardViewModel::announceSignIn()
{
    // Built from the same two answers as the sign-in button's name in controlName, so both speak
    // of the same case.
    if (m_services.announcer)
        m_services.announcer->post(signInCardTexts(signInEnded(), signInOwnKey()).spoken());
}

