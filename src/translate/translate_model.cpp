/*
 * Drives one translation card from the selected text to a finished write-back or copy. readAround
 * starts it, and translate clears the previous attempt, builds a request from the selection,
 * profile and languages, and gives it to the run. The run's signals are relayed as the card's own,
 * and its outcome updates the detected language, stored preferences and explanation. What the card
 * shows, copies or replaces is read from the run's current state, so those answers change as it
 * loads, succeeds or fails. Every new attempt must go through translate, which cancels the old
 * work first.
 */
#include "translate/translate_model.h"
#include "translate/translate_surroundings.h"

#include "capture/copy_to_read.h"
#include "cloud/check_sources.h"
#include "cloud/cloud_operations.h"
#include "cloud/providers/provider_registry.h"
#include "common/logging.h"
#include "platform/defaults.h"
#include "platform/pasteboard.h"
#include "platform/settings_keys.h"
#include "profiles/profile_store.h"
#include "review/announcer.h"
#include "speech/speaker.h"

#include <algorithm>

PARLAVENT_LOGGER(lcTranslateModel, "TranslateModel")

TranslateModel::Translate TranslateModel::cloudTranslate(const CloudOperations& cloud)
{
    // The returned function holds the cloud operations by reference, so they must outlive every
    // model that was given it.
    return [&cloud](TranslationRequest request, QUuid key, TranslateClient::OnArrival onArrival, std::stop_token token) {
        return cloud.translate(std::move(request), key, std::move(onArrival), std::move(token));
    };
}

// Members are initialised in the order they are declared, so the context and services must be
// declared before the members built from them here. The store is dereferenced at once and must not
// be null; the speaker and announcer may be.
TranslateModel::TranslateModel(SelectionContext context, Services services, QObject* parent)
    : TranslateCardModel(parent), m_context(std::move(context)), m_services(std::move(services)), m_reports(m_services.reports),
      m_menus(*this, *m_services.store), m_status(*this, *m_services.store, m_services.account),
      m_proposals(*this, *m_services.store, writeBackNote()),
      m_run(m_services.translate,
            [this](State failure, TranslationRequest request, std::stop_token token) {
                return explainInstead(std::move(failure), std::move(request), std::move(token));
            }),
      m_explainer(*this, m_services.translate, *m_services.store, m_services.defaults)
{
    connect(&m_explainer, &TranslationExplainer::resultChanged, this, &TranslateModel::resultChanged);
    connect(&m_explainer, &TranslationExplainer::changed, this, &TranslateModel::changed);
    connect(&m_explainer, &TranslationExplainer::announcement, this, [this](const QString& text) { announce(text); });
    // The explainer's resultChanged is relayed as the model's, which in turn calls the explainer's
    // shownChanged. That slot must therefore not emit resultChanged unconditionally, or the two
    // would call each other without end.
    connect(this, &TranslateModel::resultChanged, &m_explainer, &TranslationExplainer::shownChanged);
    connect(this, &TranslateModel::resultChanged, &m_proposals, &TranslationProposals::changed);
    connect(&m_proposals, &TranslationProposals::announced, this, [this](const QString& text) { announce(text); });
    connect(&m_status, &TranslationStatus::announced, this, [this](const QString& text) { announce(text); });
    ProfileStore& store = *m_services.store;
    // The card works on its own copy of the profile, so a later change of the default in the store
    // does not alter a card already open.
    m_profile = m_context.isReadOnly ? store.readingProfile() : store.defaultProfile();
    // A change of the surrounding-context switch reaches the model in a later turn.
    connect(&store, &ProfileStore::readingPreferencesChanged, &m_explainer, &TranslationExplainer::aroundChanged, Qt::QueuedConnection);
    if (m_services.speaker)
        connect(m_services.speaker, &Speaker::speakingTextChanged, this, &TranslateModel::speakingChanged);
    connectRun();
    connect(&m_languages, &TranslationLanguages::pickingChanged, this, [this] {
        Q_EMIT pickingChanged();
        Q_EMIT copyStateChanged();
    });
    connect(&m_languages, &TranslationLanguages::chosen, this, [this] {
        // The source chip names a newly chosen source at once.
        Q_EMIT resultChanged();
        translate();
    });
    connect(&m_languages, &TranslationLanguages::pickerCancelled, this, &TranslateModel::cancelPicker);
    connect(&m_reports, &TranslationReports::changed, this, [this] {
        Q_EMIT copyStateChanged();
        changed();
    });
}


TranslateModel::~TranslateModel()
{
    // Work is stopped while the run, the explainer and everything they refer to still exist.
    cancelTasks();
}

// ---- Fields ------------------------------------------------------------------------------------------

void TranslateModel::setProfile(const WritingProfile& profile)
{
    // Setting an equal profile emits nothing. Setting a different one only records it: no
    // translation starts here.
    if (profile == m_profile)
        return;
    m_profile = profile;
    Q_EMIT profileChanged();
}

void TranslateModel::setReport(std::optional<Report> report)
{
    m_reports.setReport(std::move(report));
}

void TranslateModel::setOriginalOpen(bool open)
{
    if (open != m_originalOpen) {
        m_originalOpen = open;
        Q_EMIT originalOpenChanged();
    }
    // Sent even when the flag did not change, so a caller can count on the window fitting its
    // panel again.
    changed();
}

void TranslateModel::setCopyNote(std::optional<QString> note)
{
    m_copyNote = std::move(note);
    Q_EMIT copyNoteChanged();
}

void TranslateModel::changed()
{
    Q_EMIT contentChanged();
}

void TranslateModel::done(std::optional<WrittenRange> range)
{
    Q_EMIT finished(range);
}

void TranslateModel::announce(const QString& text, std::function<bool()> stillWanted)
{
    // Without an announcer the text is dropped. The predicate is handed on so that a message which
    // is out of date by its turn can be left unsaid.
    if (m_services.announcer)
        m_services.announcer->post(text, std::move(stillWanted));
}

bool TranslateModel::putOnPasteboard(const QString& text)
{
    // A missing clipboard service gives false just as a refused write does, so copyOrShowProblem
    // treats both as a failed copy.
    return m_services.pasteboard && m_services.pasteboard->write({PasteboardItem{{PasteboardType::plainText, text.toUtf8()}}});
}

void TranslateModel::showProblem(qsizetype index, const ReviewCardProblem& problem)
{
    // The problem is stored with its variation's index, so that it can be shown beside the
    // variation it belongs to; translate clears it.
    m_problem = Problem{index, problem};
    announce(problem.message());
    Q_EMIT resultChanged();
    changed();
}

void TranslateModel::copyOrShowProblem(qsizetype index, const QString& text)
{
    // A clipboard that another program kept took nothing: the card stays for another try.
    if (!putOnPasteboard(text)) {
        qCCritical(lcTranslateModel, "Translate: copy failed, the clipboard was not taken");
        showProblem(index, ReviewCardProblem{ReviewCardProblem::Kind::notCopied, std::nullopt});
        return;
    }
    done();
}

// ---- Translation -------------------------------------------------------------------------------------

void TranslateModel::readAround()
{
    // The flag is set before reading, so the surroundings are asked at most once per card, even if
    // they gave nothing. Later calls only translate again.
    if (m_context.isReadOnly && !m_aroundRead) {
        m_aroundRead = true;
        if (!m_around && m_services.surroundings)
            m_around = m_services.surroundings->surroundingText(m_context);
    }
    translate();
}

void TranslateModel::cancelTasks()
{
    m_run.cancel();
    m_explainer.cancel();
}

void TranslateModel::translate()
{
    // Cancelling comes first, so the old attempt cannot write into the fields cleared below.
    // Loading begins before the request is built, and the request takes the languages and profile
    // as they stand at that moment.
    cancelTasks();
    m_explainer.reset();
    m_problem.reset();
    setReport(std::nullopt);
    m_languages.setPicking(std::nullopt);
    m_run.beginLoading();
    changed();
    m_run.run(translationRequest());
}

TranslationRequest TranslateModel::translationRequest() const
{
    const ProfileStore& store = *m_services.store;
    TranslationRequest request;
    request.text = m_context.text;
    // The user's own languages are sent only for editable text. Without a chosen target they are
    // all the request says about the direction, as its target is then none.
    if (!m_context.isReadOnly) {
        request.yourLanguage = store.yourLanguage();
        request.writingLanguage = store.translateTarget();
    }
    request.source = m_languages.source();
    // Read-only text always gets a definite target: the chosen one, else the reading language.
    request.target = m_context.isReadOnly ? std::optional(m_languages.target().value_or(store.readingLanguage()))
                                          : m_languages.target();
    request.context = json::rawValue(m_profile.steeringContext().domainProfile());
    request.instructions = translationInstructions(m_profile.customInstructions);
    // Reading needs one translation. Otherwise the profile's count is held to 1…10, so 0 asks for
    // 1 and 25 asks for 10.
    request.variations = m_context.isReadOnly ? 1 : std::clamp<qint64>(m_profile.variationCount, 1, 10);
    if (m_context.isReadOnly)
        request.purpose = QStringLiteral("read");
    return request;
}

void TranslateModel::connectRun()
{
    connect(&m_run, &TranslationRun::stateChanged, this, [this] {
        Q_EMIT stateChanged();
        Q_EMIT resultChanged();
        Q_EMIT copyStateChanged();
    });
    connect(&m_run, &TranslationRun::firstArrived, this, [this] {
        m_reports.clearReported();
        // The message is wanted only while variations are still arriving. The guarded pointer also
        // makes the check false once the card is gone.
        announce(TranslateTexts::tr("1 so far. Translating the rest\u2026"),
                 [self = QPointer<TranslateModel>(this)] { return self && self->m_proposals.isArriving(); });
    });
    connect(&m_run, &TranslationRun::variationArrived, this, [this] {
        Q_EMIT resultChanged();
        Q_EMIT copyStateChanged();
        changed();
    });
    connect(&m_run, &TranslationRun::brokeOffChanged, this, [this] {
        Q_EMIT resultChanged();
        changed();
        announce(TranslateTexts::tr("Couldn\u2019t finish this translation"));
    });
    // The outcome is taken in on this signal; the explanation is asked for separately, when the
    // run reports that it has ended.
    connect(&m_run, &TranslationRun::ending, this, &TranslateModel::takeOutcome);
    connect(&m_run, &TranslationRun::ended, this, [this] {
        qCInfo(lcTranslateModel, "Translation ended: %s, %d variation(s)", qPrintable(stateName()), int(variations().size()));
        changed();
        if (m_explainer.isOpen())
            m_explainer.explain();
    });
}

void TranslateModel::takeOutcome(const TranslationRequest& request, const State& outcome)
{
    // Choices are remembered only after a successful translation, so a language or profile that
    // led to a failure does not become a stored preference.
    if (outcome.kind == State::Case::ready) {
        const TranslationResult& result = *outcome.result;
        // Detection counts only if the request left the source open. "und", the standard code for
        // an undetermined language, is stored as none.
        if (!request.source)
            m_languages.setDetected(result.source == u"und" ? std::nullopt : std::optional(result.source));
        if (m_context.isReadOnly) {
            if (m_languages.target() && m_languages.keepsTarget())
                m_services.defaults->write(SettingKeys::readingLanguage, *m_languages.target());
            if (m_keepsProfile)
                m_services.defaults->write(SettingKeys::readingProfileID, m_profile.id.toString(QUuid::WithoutBraces).toUpper());
            m_explainer.setExplanation(result.explanation);
        } else if (request.target) {
            m_services.store->noteTranslateTarget(*request.target);
        }
        // The note about reading through a copy is set once per card: a note already there is not
        // replaced by a later translation.
        if (m_context.viaCopy && !m_copyNote && m_services.defaults)
            setCopyNote(CopyToRead::copyReadNote(*m_services.defaults));
    }
    m_reports.clearReported();
}

// Called with a failed outcome, whose error must be set. It returns either that same outcome or a
// ready state to put in its place. The arguments are taken by value because they must survive the
// co_await.
QCoro::Task<TranslateModel::State> TranslateModel::explainInstead(State outcome, TranslationRequest translation,
                                                                  std::stop_token token)
{
    // Read-only text already in the target language: its meaning takes the translation's place.
    if (!m_context.isReadOnly || outcome.error->kind() != TranslateError::Case::alreadyInTarget || m_context.text.size() > 1000)
        co_return outcome;
    m_explainer.noteAroundAsked();
    const QString target = translation.target.value_or(outcome.error->target());
    const TranslationRequest request = m_explainer.request(target);
    const QUuid key = m_run.key(request);
    std::optional<CreditsSpent> credits;
    try {
        QCoro::Task<TranslationResult> call = m_services.translate(request, key, {}, token);
        TranslationResult reply = co_await std::move(call);
        // A reply without an explanation is of no use here, so it falls through to the original
        // failure.
        if (reply.explanation)
            co_return State::ready(std::move(reply));
    } catch (const TranslateError& error) {
        // Running out of credits is the one error that gets its own display. Any other leaves
        // credits empty, and the user sees the original failure.
        if (error.kind() == TranslateError::Case::creditsExhausted)
            credits = error.creditsSpent();
    } catch (...) {
    }
    // After a stop request the explainer is left alone and nothing is announced, since a newer
    // attempt or the card's end may have caused it.
    if (!credits || token.stop_requested())
        co_return outcome;
    m_explainer.setState({Explaining::Case::creditsUsed, *credits});
    announce(CheckSources::creditsUsedTitle());
    // A ready state with no translations lets the card show the explainer's credits notice in
    // place of an error. Source and target are the same, as the text is already in the target
    // language.
    TranslationResult empty;
    empty.source = target;
    empty.target = target;
    co_return State::ready(std::move(empty));
}

void TranslateModel::setPicking(std::optional<Picking> picking)
{
    m_languages.setPicking(picking);
    changed();
}

void TranslateModel::closePicker()
{
    setPicking(std::nullopt);
}

std::optional<TranslationResult> TranslateModel::shownResult() const
{
    // While loading, the result kept from the previous attempt, if there is one, stays on show. A
    // failure shows none, even if some variations had arrived.
    if (m_run.state().kind == State::Case::ready)
        return m_run.state().result;
    if (m_run.state().kind == State::Case::loading)
        return m_run.kept();
    return std::nullopt;
}

std::optional<QString> TranslateModel::language(Picking side) const
{
    // The result's target is passed on only when the run is ready; a kept result does not count
    // here, unlike in shownResult.
    return m_languages.language(side, m_run.state().kind == State::Case::ready ? std::optional(m_run.state().result->target) : std::nullopt);
}

std::optional<QString> TranslateModel::pickerLanguage(Picking side) const
{
    return language(side);
}

QStringList TranslateModel::variations() const
{
    // Unlike shownResult this leaves out a kept result: until the run is ready it gives only what
    // has arrived in the current attempt.
    if (m_run.state().kind == State::Case::ready)
        return QStringList(m_run.state().result->translations.begin(), m_run.state().result->translations.end());
    return m_run.arrived();
}

qsizetype TranslateModel::placeholderCount() const
{
    // Placeholders stand for variations still to come, so there are none after a break-off or
    // while an older result fills the card. With 3 expected and 1 arrived, 2 are shown.
    if (m_run.state().kind != State::Case::loading || m_run.brokeOff() || m_run.kept())
        return 0;
    const qint64 expected = m_context.isReadOnly ? 1 : std::max<qint64>(m_profile.variationCount, 1);
    return std::max<qsizetype>(expected - m_run.arrived().size(), 0);
}

// ---- Write-back, copy and reports --------------------------------------------------------------------

std::vector<qsizetype> TranslateModel::shownVariations() const
{
    // The numbers are positions in the full list, not in the filtered one, so they stay valid for
    // replace and startReport. With three variations and the second reported, this gives 0 and 2.
    const std::optional<TranslationResult> shown = shownResult();
    const qsizetype count = shown ? qsizetype(shown->translations.size()) : m_run.arrived().size();
    std::vector<qsizetype> indexes;
    for (qsizetype index = 0; index < count; ++index)
        if (!m_reports.isReported(index))
            indexes.push_back(index);
    return indexes;
}

void TranslateModel::replace(qsizetype index)
{
    const QStringList list = variations();
    if (index < 0 || index >= list.size())
        return;
    const QString& text = list[index];
    // Text that cannot be written back is copied instead, so the same action still gives the user
    // the translation.
    if (!m_context.canWriteBack || !m_services.surroundings) {
        copyOrShowProblem(index, text);
        return;
    }
    // The translation is written as one suggestion covering the whole selection, with a range
    // counted from the selection's start.
    Suggestion fix;
    fix.range = {0, m_context.text.size()};
    fix.original = m_context.text;
    fix.replacement = text;
    fix.confidence = 1.0;
    fix.sourceModel = ProviderRegistry::hostedProviderID;
    const WriteResult result = m_services.surroundings->writeBack(fix, m_context);
    if (result.kind() == WriteResult::Kind::success) {
        // The reported range covers the new text in the field's own positions: 12 characters
        // selected at 40 and replaced by 15 give location 40, length 15. An unknown location
        // counts as 0.
        const qint64 location = m_context.selectedTextRange ? m_context.selectedTextRange->location : 0;
        done(WrittenRange{location, text.size()});
        return;
    }
    ReviewCardProblem problem;
    // A stale result gets its own message; every other failure is shown as a refused write, with
    // the app's name when it is known.
    if (result.kind() == WriteResult::Kind::stale) {
        problem.kind = ReviewCardProblem::Kind::stale;
    } else {
        problem.kind = ReviewCardProblem::Kind::writeRefused;
        problem.appName = m_services.surroundings ? m_services.surroundings->appName(m_context) : std::nullopt;
        qCCritical(lcTranslateModel, "Translate: write error AXError %d", int(result.error()));
    }
    showProblem(index, problem);
}

std::optional<QString> TranslateModel::copyText() const
{
    const std::optional<TranslationResult> shown = shownResult();
    // An explained text has no translations, so its meaning is what gets copied, or nothing while
    // there is no explanation yet.
    if (m_explainer.canExplain() && shown && shown->translations.empty())
        return m_explainer.explanation() ? std::optional(m_explainer.explanation()->meaning) : std::nullopt;
    if (shown)
        return shown->translations.empty() ? std::nullopt : std::optional(shown->translations.front());
    return m_run.arrived().isEmpty() ? std::nullopt : std::optional(m_run.arrived().front());
}

void TranslateModel::copy()
{
    const std::optional<QString> text = copyText();
    // Copying waits for the run to leave the loading state, even though copyText may already have
    // a first variation or a kept one.
    if (!text || m_run.state().kind == State::Case::loading)
        return;
    // The result of this empty write is ignored: only the write of the text itself decides between
    // finishing and showing a problem.
    if (m_services.pasteboard)
        m_services.pasteboard->write({});
    copyOrShowProblem(0, *text);
}

void TranslateModel::startReport(int variation)
{
    // A report needs the finished result, because it carries that result's request ID. Variations
    // that have merely arrived cannot be reported.
    if (m_run.state().kind != State::Case::ready || variation < 0 || variation >= int(m_run.state().result->translations.size()))
        return;
    const qsizetype index = variation;
    const QPointer<TranslateModel> self(this);
    // The callback may run after the card has closed, so it goes through a guarded pointer.
    m_reports.start(index, m_run.state().result->requestID, [self, index] {
        if (self)
            self->markReported(index);
    });
}

void TranslateModel::markReported(qsizetype index)
{
    m_reports.markReported(index);
    // Reported variations disappear from the list, and when the last one goes the card finishes
    // without a written range.
    if (shownVariations().empty())
        done();
}
