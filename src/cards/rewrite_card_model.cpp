/*
 * Runs the request behind a rewrite or translate card and keeps the state its view shows. run
 * starts one request, whose partial results go through receiveArrivals into the option list;
 * finishRewrite, or finishTranslate and applyTranslation, then settle the phase, the retry and
 * account offers and the placeholder rows. Requests outlive neither a retry nor the card in
 * effect: after each wait they test a weak pointer and their stop token before touching a member.
 * Changes are made first and published by notify afterwards, so a view reading on the signal sees
 * them together.
 */
#include "cards/rewrite_card_model.h"

#include "capture/check_failure_messages.h"
#include "cloud/cloud_error_log_text.h"
#include "cloud/cloud_operations_port.h"
#include "common/clock.h"
#include "common/logging.h"
#include "model/check_size_limits.h"
#include "model/check_targets.h"
#include "model/language_names.h"
#include "profiles/profile_store.h"
#include "review/announcer.h"
#include "ui/typography.h"

#include <QCoreApplication>
#include <QPointer>
#include <QSet>

#include <cmath>

PARLAVENT_LOGGER(lcRewriteCard, "InlineRewriteCard")

namespace {

struct RewriteCardModelTexts {
    Q_DECLARE_TR_FUNCTIONS(InlineRewriteCard)
};

// The count is passed twice: as a number it selects the plural form of a translation, and through
// arg it fills the place in the text with the locale's digits.
QString countAnnouncement(qsizetype count)
{
    return inflectedText(RewriteCardModelTexts::tr("^[%L1 option](inflect: true)", nullptr, int(count)).arg(count));
}

// The title that the translate texts give a signed-out translation.
QString translateSignedOutTitle()
{
    // A failed phase keeps texts and not the kind of error, so needsSignIn recognises this case by
    // comparing titles.
    return translateErrorMessage(TranslateError(TranslateError::Case::signedOut), QString(), false, QStringLiteral("en")).title;
}

}  // namespace

// Estimates the length of a reply: the text's own tokens rounded up, 15 % more, and 25 for each
// variation's surroundings. With 401 units, 4 characters per token and 3 variations, the text
// counts as 101 tokens and the result is (116.15 + 25) * 3 = 423.45. charsPerToken must be above
// zero.
double rewriteReplyTokens(qsizetype units, qint64 variations, double charsPerToken)
{
    return (1.15 * std::ceil(double(units) / charsPerToken) + 25.0) * double(variations);
}

// Members are initialised in their declared order, and m_profile reads m_services while m_expected
// reads m_profile, so that order must be kept. The store is required. A translation ignores the
// recorded language, since its options will be in the target language, which applyTranslation
// fills in.
InlineRewriteCardModel::InlineRewriteCardModel(Kind kind, SuggestionRange selection, QString original, QString appName,
                                               std::optional<QString> language, Services services, QObject* parent)
    : QObject(parent), m_kind(kind), m_selection(selection), m_original(std::move(original)), m_appName(std::move(appName)),
      m_services(std::move(services)), m_language(kind == Kind::rewrite ? std::move(language) : std::nullopt),
      m_profile(m_services.store->defaultProfile()), m_expected(std::max<qint64>(1, m_profile.variationCount)),
      m_reportSends(lcRewriteCard), m_timers(lcRewriteCard), m_request(lcRewriteCard)
{
}

InlineRewriteCardModel::~InlineRewriteCardModel() = default;

// ---- Requests ----

QCoro::Task<> InlineRewriteCardModel::start(std::stop_token token)
{
    if (m_kind == Kind::translate)
        co_await startTranslate(token);
    else
        co_await startRewrite(token);
}

// Clears what one request produced and keeps what the next one needs: the profile, the chosen
// source and target and the detected language. It starts nothing, so the card stays in loading
// until run is called.
void InlineRewriteCardModel::reset()
{
    m_phase = Phase::of(Phase::Case::loading);
    m_canRetry = false;
    m_options.clear();
    m_answer.reset();
    m_vacant = 0;
    m_timers.cancelAll();  // a linger of the request before must not cut this one's short
    m_isArriving = false;
    m_brokeOff = false;
    m_arrivals = 0;
    m_focusedIndex = 0;
    m_offersUpgrade = false;
    m_offersContact = false;
    notify();
}

void InlineRewriteCardModel::run()
{
    m_request.restart([this](std::stop_token token) { return start(token); });
}

void InlineRewriteCardModel::retry()
{
    // The old request is stopped before the state is cleared. Its callbacks test their token, so a
    // late group is dropped instead of landing among the new options.
    m_request.cancelAll();
    reset();
    run();
}

void InlineRewriteCardModel::refuseClient()
{
    m_request.cancelAll();
    // The title also serves as a mark: both start functions look for it and return without a
    // request, so calling run afterwards leaves the refusal on screen. retry clears the phase and
    // with it the mark.
    setPhase(Phase::failure(CheckSources::updateTitle(), std::nullopt));
    notify();
}

// The language steers the token estimate and the size limit. A recorded language wins, then the
// user's first preferred one, then English.
QString InlineRewriteCardModel::estimateLanguage() const
{
    if (m_language)
        return *m_language;
    return firstLanguage(QString(), m_services.environment->preferredLanguages()).value_or(QStringLiteral("en"));
}

QCoro::Task<> InlineRewriteCardModel::startRewrite(std::stop_token token)
{
    if (m_phase.isFailure() && m_phase.title == CheckSources::updateTitle())
        co_return;
    const SuggestionSteeringContext base = m_profile.steeringContext();
    // The profile's settings are taken over except for two: the scope is forced to the whole
    // selection and the mode to rewrite, whatever the profile says.
    const SuggestionSteeringContext steering(base.domainProfile(), base.customInstructions(), ReplacementScope::wholeSelection,
                                             base.variationCount(), SuggestionMode::rewrite, base.isMarkdown(), base.language());
    SuggestionRequest request{m_original, steering};

    const QString language = estimateLanguage();
    const qint64 variations = steering.variationCount();
    // One token is added before the comparison, so an estimate of exactly the limit already counts
    // as taking longer.
    m_takesLonger = rewriteReplyTokens(m_original.size(), variations, charsPerToken(language)) + 1 > replyTokenLimit;
    // Checked before any request goes out, so a selection past the limit costs nothing and names
    // the size that would fit.
    if (const auto limit = CheckTargets::sizeLimit(m_original, true, variations, true, language)) {
        qCInfo(lcRewriteCard).noquote()
            << QStringLiteral("startRewrite: %1 UTF-16 units is past the %2 limit").arg(m_original.size()).arg(*limit);
        setPhase(Phase::failure(CheckSources::tooLongTitle(), CheckSources::selectUpToDetail(*limit)));
        notify();
        co_return;
    }
    const QPointer<InlineRewriteCardModel> self(this);
    if (m_services.catalog != nullptr) {
        // The catalog is optional. Without it m_sources stays as it was, and the provider's name
        // used in failure texts may be empty.
        const CloudProviderCatalogSnapshot snapshot = co_await m_services.catalog->catalogSnapshot();
        if (!self || token.stop_requested())
            co_return;
        m_sources = CheckSources::make(snapshot);
    }
    notify();

    CheckObservers observers;
    // The observer can be called after the card has closed or a retry has begun, so it tests both
    // the model and its own token.
    observers.suggestions = [self, token](const std::vector<Suggestion>& group) {
        if (self && !token.stop_requested())
            self->receiveArrivals(group);
    };
    // The failure texts name the active AI service; without one they still word the failure.
    const QString providerName = m_sources.cloud ? m_sources.cloud->provider : QString();
    std::optional<SuggestionResponse> response;
    std::exception_ptr error;
    try {
        response = co_await m_services.environment->suggestions(std::move(request), std::move(observers), token);
    } catch (...) {
        error = std::current_exception();
    }
    // This test comes before the error is looked at: a request that was stopped usually ends in an
    // exception too, and that must not appear as a failure over the request that replaced it.
    if (!self || token.stop_requested())
        co_return;
    if (error) {
        qCInfo(lcRewriteCard).noquote() << QStringLiteral("Cloud suggestion leg failed: %1").arg(cloudErrorLogText(error));
        finishRewrite(std::nullopt, cloudCheckFailureMessage(error, providerName), cloudCheckFailureDetail(error, providerName));
    } else {
        finishRewrite(response, QString(), std::nullopt);
    }
}

void InlineRewriteCardModel::finishRewrite(const std::optional<SuggestionResponse>& answer, const QString& failureTitle,
                                           const std::optional<QString>& failureDetail)
{
    // With options already on screen the outcome only completes them. An error keeps them and
    // offers a retry, and a success takes over the answer's identity for reports without appending
    // its suggestions, since those came in through the observer.
    if (m_isArriving && !m_options.empty()) {
        m_isArriving = false;
        if (!answer) {
            m_brokeOff = true;
            m_canRetry = true;
            announce(RewriteCardModelTexts::tr("Couldn\u2019t finish this check"));
        } else {
            m_answer = answer->answer;
            // Rows that were promised but never filled linger for a moment: with 3 expected and 2
            // options, 1 is left vacant.
            revealVacant(m_expected - qint64(m_options.size()));
            announce(countAnnouncement(m_options.size()));
        }
        notify();
        return;
    }
    if (!answer) {
        setPhase(Phase::failure(failureTitle, failureDetail));
        // Whether a retry makes sense is derived from the failure's title, as the error itself is
        // not passed in.
        m_canRetry = CheckSources::failureAction(failureTitle) == CheckSources::FailureAction::retry;
        const bool used = failureTitle == CheckSources::creditsUsedTitle();
        const std::optional<AccountTier> tier = m_services.environment->accountTier();
        // Used-up credits lead to an upgrade offer for a free account and also when no tier is
        // known; a paid account is offered contact instead. finishTranslate differs here: it
        // offers the upgrade for a known free tier alone.
        m_offersUpgrade = used && tier != AccountTier::paid;
        m_offersContact = used && tier == AccountTier::paid;
    } else {
        m_services.environment->markSawSuggestion();
        m_answer = answer->answer;
        appendOptions(answer->suggestions);
    }
    // Still loading means that nothing was appended: the answer had no suggestions or they all
    // repeated the original. A failure has already left loading and keeps its phase.
    if (m_phase.kind == Phase::Case::loading)
        setPhase(Phase::of(Phase::Case::empty));
    m_isArriving = false;
    notify();
}

QCoro::Task<> InlineRewriteCardModel::startTranslate(std::stop_token token)
{
    if (m_phase.isFailure() && m_phase.title == CheckSources::updateTitle())
        co_return;
    const ProfileStore& store = *m_services.store;
    TranslationRequest request;
    request.text = m_original;
    request.yourLanguage = store.yourLanguage();
    request.writingLanguage = store.translateTarget();
    request.source = m_source;
    request.target = m_target;
    request.context = json::rawValue(m_profile.steeringContext().domainProfile());
    request.instructions = translationInstructions(m_profile.customInstructions);
    // The profile's count is forced into 1 to 10, so 0 asks for one translation and 14 for ten.
    request.variations = std::clamp<qint64>(m_profile.steeringContext().variationCount(), 1, 10);
    // The key is taken from the finished request, so a field set after this line would not be
    // reflected in it.
    const QUuid key = m_translationKeys.key(request);

    const QPointer<InlineRewriteCardModel> self(this);
    const TranslateClient::OnArrival arrived = [self, token](const QString& text) {
        if (self)
            self->receiveTranslation(text, token);
    };
    std::optional<TranslationResult> result;
    std::exception_ptr error;
    try {
        result = co_await m_services.environment->translate(request, key, arrived, token);
    } catch (...) {
        error = std::current_exception();
    }
    if (!self || token.stop_requested())
        co_return;
    if (error) {
        finishTranslate(error);
        co_return;
    }
    // The detected language is replaced only when the service was left to detect it; "und", the
    // standard code for undetermined, counts as none. With a chosen source the earlier detection
    // stays, so sourceChoices can go on offering it.
    if (!request.source)
        m_detected = result->source == u"und" ? std::nullopt : std::optional(result->source);
    // Only a target chosen for this card is noted, and only once the translation has succeeded, so
    // failed attempts do not fill the recent targets.
    if (request.target)
        m_services.store->noteTranslateTarget(*request.target);
    applyTranslation(*result);
}

void InlineRewriteCardModel::finishTranslate(std::exception_ptr error)
{
    // Options that have arrived are kept and the card is marked as broken off. If the arrivals
    // added none, the error is shown in full below.
    if (m_isArriving) {
        m_isArriving = false;
        if (!m_options.empty()) {
            m_brokeOff = true;
            m_canRetry = true;
            announce(RewriteCardModelTexts::tr("Couldn\u2019t finish this translation"));
            notify();
            return;
        }
    }
    // Anything thrown that is not a TranslateError keeps this default, which leads to the general
    // message and a retry.
    TranslateError failure(TranslateError::Case::failed);
    try {
        std::rethrow_exception(error);
    } catch (const TranslateError& thrown) {
        failure = thrown;
    } catch (...) {
        qCInfo(lcRewriteCard).noquote() << QStringLiteral("finishTranslate: %1").arg(cloudErrorLogText(error));
    }
    const TranslateErrorMessage message = translateErrorMessage(failure, m_original, false, m_services.store->translateTarget());
    setPhase(Phase::failure(message.title, message.detail.value_or(QString())));
    using Case = TranslateError::Case;
    switch (failure.kind()) {
    case Case::rateLimited:
    case Case::busy:
    case Case::network:
    case Case::failed: m_canRetry = true; break;
    case Case::ownKey:
        // With the user's own key the cause lies in the cloud error inside. It goes through the
        // same wording and action lookup as a rewrite failure; without such an error no retry is
        // offered.
        m_canRetry = failure.cloudError()
            && CheckSources::failureAction(cloudCheckFailureMessage(std::make_exception_ptr(*failure.cloudError()), QString()))
                == CheckSources::FailureAction::retry;
        break;
    default: m_canRetry = false;
    }
    m_offersUpgrade = false;
    m_offersContact = false;
    if (failure.kind() == Case::creditsExhausted) {
        // The tier reported with the error is preferred to the one the environment holds. When
        // neither is known, no offer is made.
        const std::optional<AccountTier> tier =
            failure.creditsSpent().tier ? failure.creditsSpent().tier : m_services.environment->accountTier();
        m_offersUpgrade = tier == AccountTier::free;
        m_offersContact = tier == AccountTier::paid;
    }
    notify();
}

void InlineRewriteCardModel::applyTranslation(const TranslationResult& result)
{
    m_direction = translationDirectionLabel(result);
    m_translated = result;
    m_language = result.target;
    m_answer = SuggestionReport::ParlaventAnswer{result.requestID, SuggestionReport::Endpoint::translate};
    const bool wasArriving = m_isArriving;
    // Cleared before the append, because appendOptions adds the vacant rows itself when nothing is
    // arriving. The earlier value is kept to finish a list that was already on screen.
    m_isArriving = false;
    std::vector<Suggestion> batch;
    for (std::size_t index = 0; index < result.translations.size(); ++index)
        batch.push_back(translationSuggestion(result.translations[index], qint64(index)));
    // The full result repeats the texts that have already arrived; appendOptions skips those by
    // their text, so only missing ones are added.
    appendOptions(batch);
    if (wasArriving && !m_options.empty()) {
        revealVacant(m_expected - qint64(m_options.size()));
        announce(countAnnouncement(m_options.size()));
    }
    // A result whose texts all equal the original leaves no option. A translation shows this as a
    // failure, whereas a rewrite ends in the empty phase.
    if (m_options.empty()) {
        const TranslateErrorMessage message =
            translateErrorMessage(TranslateError(TranslateError::Case::failed), QString(), false, QStringLiteral("en"));
        setPhase(Phase::failure(message.title, message.detail));
    }
    notify();
}

Suggestion InlineRewriteCardModel::translationSuggestion(const QString& text, qint64 item) const
{
    Suggestion suggestion;
    suggestion.range = m_selection;
    suggestion.original = m_original;
    suggestion.replacement = text;
    // A translation replaces the whole selection and comes without a score, so it gets full
    // confidence. item is its place in the reply, which report sends along to say which text is
    // meant.
    suggestion.confidence = 1.0;
    suggestion.sourceModel = QStringLiteral("parlavent");
    suggestion.item = item;
    return suggestion;
}

// ---- Arrivals ----

void InlineRewriteCardModel::receiveTranslation(const QString& text, const std::stop_token& token)
{
    if (token.stop_requested())
        return;
    receiveArrivals({translationSuggestion(text, m_arrivals)});
    // Counted even when the text was dropped as a duplicate, so the number stays the position in
    // the order of arrival and not the row on screen.
    ++m_arrivals;
}

void InlineRewriteCardModel::receiveArrivals(const std::vector<Suggestion>& batch)
{
    const bool wasArriving = m_isArriving;
    // Set before the append, so that appendOptions does not treat the first partial group as the
    // final one and start the timer for vacant rows.
    m_isArriving = true;
    const std::size_t before = m_options.size();
    appendOptions(batch);
    // The first group alone can pass, and only if it added an option, so the progress message is
    // posted at most once for a request.
    if (wasArriving || m_options.size() == before)
        return;
    m_services.environment->markSawSuggestion();
    const QPointer<InlineRewriteCardModel> self(this);
    announce(m_kind == Kind::rewrite ? RewriteCardModelTexts::tr("1 so far. Checking the rest\u2026")
                                     : RewriteCardModelTexts::tr("1 so far. Translating the rest\u2026"),
             [self] { return self && self->m_isArriving; });
}

void InlineRewriteCardModel::appendOptions(const std::vector<Suggestion>& batch)
{
    // Canonically equivalent texts are the same text.
    QSet<QString> seen{m_original.normalized(QString::NormalizationForm_C)};
    for (const Option& option : m_options)
        seen.insert(option.suggestion.replacement.normalized(QString::NormalizationForm_C));
    for (const Suggestion& suggestion : batch) {
        const QString text = suggestion.replacement.normalized(QString::NormalizationForm_C);
        if (seen.contains(text))
            continue;
        seen.insert(text);
        m_options.push_back(Option{QUuid::createUuid(), suggestion});
    }
    // The first option ends loading. A phase that is already a failure is left alone here.
    if (!m_options.empty() && m_phase.kind == Phase::Case::loading) {
        setPhase(Phase::of(Phase::Case::ready));
        if (!m_isArriving)
            revealVacant(m_expected - qint64(m_options.size()));
    }
    notify();
}

void InlineRewriteCardModel::revealVacant(qint64 count)
{
    if (count <= 0)
        return;
    m_vacant = count;
    const QPointer<InlineRewriteCardModel> self(this);
    Clock* clock = m_services.clock;
    // More missing rows stay longer: 1 lingers for vacantLinger, 3 for vacantLinger plus two
    // steps.
    const auto linger = vacantLinger + vacantLingerStep * (count - 1);
    m_timers.start([self, clock, linger](std::stop_token token) -> QCoro::Task<> {
        try {
            co_await clock->sleep(linger, token);
        } catch (const Cancelled&) {
        }
        // A cancelled sleep arrives here as well. The count is tested so that a notice goes out
        // only when rows really disappear.
        if (self && self->m_vacant > 0) {
            self->m_vacant = 0;
            self->notify();
        }
    });
}

// ---- The view's questions ----

qsizetype InlineRewriteCardModel::rowCount() const
{
    // The card keeps its height while results come in. With 3 expected it has 3 rows while
    // loading, 3 with one option arrived, and 3 after ending with two options and one vacant; when
    // the linger is over, 2 remain. More options than expected raise the number.
    if (m_phase.kind == Phase::Case::loading)
        return m_expected;
    if (m_isArriving)
        return std::max<qsizetype>(m_expected, m_options.size());
    return qsizetype(m_options.size()) + m_vacant;
}

std::optional<InlineRewriteCardModel::Option> InlineRewriteCardModel::focusedOption() const
{
    // The index is not kept in step with the list everywhere, for example it is 0 while the list
    // is empty, so the range is tested here and the caller gets none.
    if (m_focusedIndex >= 0 && m_focusedIndex < qsizetype(m_options.size()))
        return m_options[std::size_t(m_focusedIndex)];
    return std::nullopt;
}

void InlineRewriteCardModel::setFocusedIndex(qsizetype index)
{
    // The index is stored without a range check; moveFocus and report pass values they have
    // already fitted to the list.
    if (m_focusedIndex == index)
        return;
    m_focusedIndex = index;
    notify();
}

void InlineRewriteCardModel::moveFocus(qsizetype step)
{
    // Movement stops at both ends and does not wrap. With 3 options, a step of 1 from index 2
    // gives 3 and is held at 2, and a step of -1 from 0 gives 0.
    const qsizetype sum = m_focusedIndex + step;
    if (m_options.empty() || sum < 1)
        setFocusedIndex(0);
    else
        setFocusedIndex(std::min<qsizetype>(sum, qsizetype(m_options.size()) - 1));
}

void InlineRewriteCardModel::rewriteAgain(const WritingProfile& profile)
{
    // Profiles are compared by id, so choosing the current one again sends no new request even if
    // its settings were edited.
    if (profile.id == m_profile.id)
        return;
    m_profile = profile;
    // Set before the retry, because the loading rows are counted from it. A profile asking for 0
    // variations still gets one row.
    m_expected = std::max<qint64>(1, profile.variationCount);
    retry();
}

void InlineRewriteCardModel::report(const Option& option)
{
    // Without an answer there is nothing to tie a report to. That is so while options are still
    // arriving and after a broken-off request.
    if (!m_answer)
        return;
    // The caller holds a copy of the option, so it is looked up by id; it may have been removed
    // since.
    const auto found = std::find_if(m_options.begin(), m_options.end(), [&](const Option& o) { return o.id == option.id; });
    if (found == m_options.end())
        return;
    setFocusedIndex(qsizetype(found - m_options.begin()));
    const bool rewrite = m_kind == Kind::rewrite;
    // The draft is built when the user picks a reason, and a retry may have cleared the answer and
    // the options by then, so it works on copies.
    const SuggestionReport::Answer answer = *m_answer;
    const Suggestion suggestion = found->suggestion;
    auto draft = [answer, suggestion, rewrite](SuggestionReport::Reason reason) {
        SuggestionReport report;
        report.answer = answer;
        report.item = suggestion.item;
        report.surface = SuggestionReport::Surface::inline_;
        if (rewrite) {
            report.mode = SuggestionReport::Mode::rewrite;
            report.scope = ReplacementScope::wholeSelection;
            // A suggestion without a category is reported as grammar, so a rewrite report has one
            // in any case.
            report.category = suggestion.category.value_or(SuggestionCategory::grammar);
        } else {
            report.mode = SuggestionReport::Mode::translate;
        }
        report.reason = reason;
        return report;
    };
    const bool ownKey = std::holds_alternative<SuggestionReport::OwnKeyAnswer>(answer);
    auto reporter = std::make_shared<SuggestionReporter>(
        m_services.reports, m_reportSends, option.id,
        rewrite ? SuggestionReporter::Kind::rewrite : SuggestionReporter::Kind::translation, ownKey, std::move(draft));
    const QUuid id = option.id;
    connect(reporter.get(), &SuggestionReporter::finished, this, [this, id] {
        setReporter(nullptr);
        std::erase_if(m_options, [&](const Option& o) { return o.id == id; });
        // Removing the option can leave the focus past the end: with 3 options and index 2, the
        // limit becomes 1. The inner maximum keeps the index at 0 when the last option goes, and
        // the card then closes.
        m_focusedIndex = std::min<qsizetype>(m_focusedIndex, std::max<qsizetype>(0, qsizetype(m_options.size()) - 1));
        if (m_options.empty())
            close();
        else
            notify();
    });
    connect(reporter.get(), &SuggestionReporter::phaseAssigned, this, [this] { notify(); });
    setReporter(std::move(reporter));
}

void InlineRewriteCardModel::setReporter(std::shared_ptr<SuggestionReporter> reporter)
{
    m_reporter = std::move(reporter);
    notify();
}

bool InlineRewriteCardModel::needsSignIn() const
{
    if (!m_phase.isFailure())
        return false;
    // Rewrite and translation failures word a missing sign-in differently, so both titles are
    // accepted.
    return CheckSources::failureAction(m_phase.title) == CheckSources::FailureAction::signIn
        || m_phase.title == translateSignedOutTitle();
}

bool InlineRewriteCardModel::failureIs(const QString& title) const
{
    // The ended sign-in of the user's own key matches whichever title is asked for.
    return m_phase.isFailure() && (m_phase.title == title || m_phase.title == CheckSources::ownKeySignInEndedTitle());
}

bool InlineRewriteCardModel::signInEnded() const
{
    return failureIs(CheckSources::signInEndedTitle());
}

void InlineRewriteCardModel::setProblem(const QUuid& option, std::optional<ReviewCardProblem> problem)
{
    // Problems are kept by option id and not by row, so they stay with their option when another
    // row is removed.
    if (problem)
        m_problems.insert(option, *problem);
    else
        m_problems.remove(option);
    notify();
}

void InlineRewriteCardModel::setWriting(bool writing)
{
    if (m_isWriting == writing)
        return;
    m_isWriting = writing;
    notify();
}

// ---- Direction ----

void InlineRewriteCardModel::setSource(const std::optional<QString>& source)
{
    if (m_source == source)
        return;
    // Choosing a source does not translate again: the options on screen stay as they are until the
    // caller starts a new request. setTarget works the same way, and both emit changed without
    // contentChanged.
    m_source = source;
    Q_EMIT changed();
}

void InlineRewriteCardModel::setTarget(const std::optional<QString>& target)
{
    if (m_target == target)
        return;
    m_target = target;
    Q_EMIT changed();
}

std::vector<TranslateChoice> InlineRewriteCardModel::targetChoices() const
{
    const ProfileStore& store = *m_services.store;
    // The store is read at each call, so a target noted by a finished translation can be among the
    // choices next time.
    return translationTargetChoices(store.yourLanguage(), store.recentTranslateTargets(), store.writingLanguage());
}

std::vector<TranslateChoice> InlineRewriteCardModel::sourceChoices() const
{
    const ProfileStore& store = *m_services.store;
    return translationSourceChoices(m_detected, store.yourLanguage(), store.translateTarget());
}

// ---- Plumbing ----

void InlineRewriteCardModel::setPhase(Phase phase)
{
    // Sends no signal, so callers finish their related changes and then call notify.
    m_phase = std::move(phase);
}

void InlineRewriteCardModel::announce(const QString& text, std::function<bool()> stillWanted)
{
    // The announcer is optional; without one the card works silently.
    if (m_services.announcer != nullptr)
        m_services.announcer->post(text, std::move(stillWanted));
}

void InlineRewriteCardModel::notify()
{
    Q_EMIT changed();
    Q_EMIT contentChanged();
}
