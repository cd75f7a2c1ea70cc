/*
 * Asks the translate call for the meaning of read-only text and keeps the answer and the progress
 * of asking for the views. explain() starts from a ready result with a receipt, builds the request
 * from the model's selection and profile, and runs receive() as a task that ends in an
 * explanation, a credits-used state or a failure. The around setting in force when asking is
 * remembered, so aroundChanged() can tell when the answer no longer fits. reset() only clears
 * fields, so a running task has to be stopped with cancel().
 */
#include "translate/translation_explainer.h"

#include "cloud/check_sources.h"
#include "common/icu_text.h"
#include "common/logging.h"
#include "platform/defaults.h"
#include "platform/settings_keys.h"
#include "profiles/profile_store.h"
#include "translate/translate_model.h"
#include "translate/translation_texts.h"

#include <QVariantMap>

// The card's tasks log as the card.
PARLAVENT_DECLARE_LOGGER(lcTranslateModel)

std::optional<QString> translationInstructions(const QString& instructions)
{
    const QString trimmed = instructions.trimmed();
    // Blank instructions become nullopt, so the request carries none instead of an empty text.
    if (trimmed.isEmpty())
        return std::nullopt;
    if (trimmed.size() <= 200)
        return trimmed;
    // The limit counts UTF-16 units, and the cut moves back to a whole character. If a two-unit
    // emoji occupies units 199 and 200, counted from zero, a cut at 200 would split it, so 199
    // units are kept.
    return trimmed.left(icu_text::graphemeBoundaryAtOrBefore(trimmed, 200));
}

// The explainer is a member of the model it is given, so the model is still being constructed
// here: it is stored but must not be read. The open flag is read from the store once and then kept
// in the field.
TranslationExplainer::TranslationExplainer(const TranslateModel& model, const TranslateCall& translate, ProfileStore& store,
                                           Defaults* defaults)
    : m_model(model), m_translate(translate), m_store(store), m_defaults(defaults),
      m_explainOpen(store.readingExplainOpen()), m_task(lcTranslateModel)
{
}

// Emits nothing, so the caller has to tell the views. Whether the section is open is left as it
// was.
void TranslationExplainer::reset()
{
    m_explanation.reset();
    m_explaining = {};
    m_explainedAround.reset();
}

void TranslationExplainer::cancel()
{
    m_task.cancelAll();
}

void TranslationExplainer::noteAroundAsked()
{
    m_explainedAround = m_store.explainAround();
}

// Emits resultChanged but not changed, so callers emit changed themselves once all their updates
// are in place.
void TranslationExplainer::setState(Explaining explaining)
{
    m_explaining = explaining;
    Q_EMIT resultChanged();
}

// Holds what can be asked before any translation exists; explain() adds the receipt and the
// translation afterwards.
TranslationRequest TranslationExplainer::request(const QString& target) const
{
    const WritingProfile& profile = m_model.profile();
    TranslationRequest request;
    request.text = m_model.context().text;
    request.target = target;
    request.context = json::rawValue(profile.steeringContext().domainProfile());
    request.instructions = translationInstructions(profile.customInstructions);
    request.variations = 1;
    request.purpose = QStringLiteral("read");
    request.explain = true;
    // The surrounding text goes along only while the setting is on, even if the model has already
    // read it.
    if (m_store.explainAround())
        request.around = m_model.around();
    return request;
}

void TranslationExplainer::explain()
{
    const TranslateModel::State& state = m_model.state();
    // Editable text, an answer already held, an unfinished run and a result without a receipt all
    // end here silently. A request under way is not among these checks; toggleOpen() avoids a
    // second one by asking only from idle.
    if (!m_model.context().isReadOnly || m_explanation || state.kind != TranslateModel::State::Case::ready
        || !state.result->receipt)
        return;
    const TranslationResult& result = *state.result;
    // Recorded right beside building the request, so the remembered setting is the one that
    // decided whether the surrounding text was sent.
    noteAroundAsked();
    TranslationRequest request = this->request(result.target);
    request.receipt = result.receipt;
    if (!result.translations.empty())
        request.translation = result.translations.front();
    // The key is made from the request, so it has to follow the receipt and translation being
    // filled in and precede the move into the task.
    const QUuid key = m_keys.key(request);
    setState({Explaining::Case::loading, {}});
    Q_EMIT changed();
    m_task.restart(
        [this, request = std::move(request), key](std::stop_token token) { return receive(request, key, std::move(token)); });
}

// The request and key are taken by value so that the coroutine owns them across the await, after
// the lambda's arguments may be gone.
QCoro::Task<> TranslationExplainer::receive(TranslationRequest request, QUuid key, std::stop_token token)
{
    std::optional<CreditsSpent> credits;
    std::optional<Explanation> explanation;
    try {
        QCoro::Task<TranslationResult> call = m_translate(request, key, {}, token);
        const TranslationResult reply = co_await std::move(call);
        explanation = reply.explanation;
    } catch (const TranslateError& error) {
        // Only used-up credits are told apart. Any other error leaves both optionals empty and
        // ends as a failure, as does a reply that brings no explanation.
        if (error.kind() == TranslateError::Case::creditsExhausted)
            credits = error.creditsSpent();
    } catch (...) {
    }
    // A stopped task must not touch the fields, because they may already have been cleared or
    // belong to a newer request.
    if (token.stop_requested())
        co_return;
    // Stored before setState(), whose signal makes the views read the explanation again.
    m_explanation = std::move(explanation);
    if (credits) {
        setState({Explaining::Case::creditsUsed, *credits});
        Q_EMIT announcement(CheckSources::creditsUsedTitle());
    } else if (m_explanation) {
        setState({});
    } else {
        setState({Explaining::Case::failed, {}});
        Q_EMIT announcement(TranslateTexts::tr("Couldn\u2019t find the meaning."));
    }
    Q_EMIT changed();
}

void TranslationExplainer::toggleOpen()
{
    m_explainOpen = !m_explainOpen;
    Q_EMIT openChanged();
    if (m_defaults)
        m_defaults->write(SettingKeys::readingExplainOpen, m_explainOpen);
    // Asks only from idle, so closing and reopening the section does not repeat a request that
    // failed or ran out of credits.
    if (m_explainOpen && m_explaining.kind == Explaining::Case::idle)
        explain();
    Q_EMIT changed();
}

void TranslationExplainer::aroundChanged()
{
    const bool flag = m_store.explainAround();
    Q_EMIT resultChanged();
    // Nothing needs asking again if no request was made, or if the setting is back at the value it
    // was asked with. Asked with it on and now off, the two differ and the steps below discard the
    // answer.
    if (!m_explainedAround || *m_explainedAround == flag) {
        Q_EMIT changed();
        return;
    }
    // The explanation on screen was asked with the other setting.
    m_task.cancelAll();
    // The old explanation must go before explain() is called, which returns at once while one is
    // held. With the section closed the state is left idle, so the next opening asks with the new
    // setting.
    m_explanation.reset();
    setState({});
    m_explainedAround.reset();
    if (m_explainOpen) {
        explain();
        return;
    }
    Q_EMIT changed();
}

bool TranslationExplainer::canExplain() const
{
    const TranslateModel::State& state = m_model.state();
    // A receipt is enough here, since the meaning can still be asked for. hasExplanation() needs
    // the explanation itself, so a ready result with an unused receipt gives true here and false
    // there.
    return m_explanation || m_explaining.kind == Explaining::Case::creditsUsed
        || (state.kind == TranslateModel::State::Case::ready && state.result->receipt);
}

bool TranslationExplainer::hasExplanation() const
{
    const TranslateModel::State& state = m_model.state();
    // Used-up credits count as well, because their notice takes the place of the meaning.
    return m_explanation || m_explaining.kind == Explaining::Case::creditsUsed
        || (state.kind == TranslateModel::State::Case::ready && state.result->explanation);
}

// ---- What the views read -----------------------------------------------------------------------------

bool TranslationExplainer::explanationOnly() const
{
    const std::optional<TranslationResult> shown = m_model.shownResult();
    // True when the shown result has no translations and the meaning stands alone; TranslateModel
    // then offers no report.
    return hasExplanation() && shown && shown->translations.empty();
}

bool TranslationExplainer::usesWordLayout() const
{
    return hasExplanation() && isShortSelection(m_model.context().text);
}

QString TranslationExplainer::kind() const
{
    return m_explanation ? explanationKindTitle(m_explanation->kind) : QString();
}

QString TranslationExplainer::reading() const
{
    return m_explanation ? m_explanation->reading.value_or(QString()) : QString();
}

QString TranslationExplainer::meaning() const
{
    return m_explanation ? m_explanation->meaning : QString();
}

QStringList TranslationExplainer::examples() const
{
    return m_explanation ? QStringList(m_explanation->examples.begin(), m_explanation->examples.end()) : QStringList();
}

QString TranslationExplainer::expansion() const
{
    // A sentence gets no expansion on show, even if the reply carries one.
    if (!m_explanation || m_explanation->kind == Explanation::Kind::sentence)
        return {};
    return m_explanation->expansion.value_or(QString());
}

QVariantList TranslationExplainer::terms() const
{
    QVariantList terms;
    if (!m_explanation)
        return terms;
    // The kind is passed as its display title, and a missing expansion as an empty string, so each
    // row has the same four keys.
    for (const Explanation::Term& term : m_explanation->terms)
        terms.append(QVariantMap{{QStringLiteral("text"), term.text},
                                 {QStringLiteral("kind"), explanationKindTitle(term.kind)},
                                 {QStringLiteral("expansion"), term.expansion.value_or(QString())},
                                 {QStringLiteral("meaning"), term.meaning}});
    return terms;
}

QString TranslationExplainer::progressName() const
{
    switch (m_explaining.kind) {
    case Explaining::Case::creditsUsed: return QStringLiteral("creditsUsed");
    case Explaining::Case::loading: return QStringLiteral("loading");
    case Explaining::Case::failed: return QStringLiteral("failed");
    case Explaining::Case::idle: break;
    }
    return QStringLiteral("idle");
}

QString TranslationExplainer::creditsTitle() const
{
    return CheckSources::creditsUsedTitle();
}

QString TranslationExplainer::creditsDetail() const
{
    // The spent figures are meaningful only in the credits-used state, so the other states give an
    // empty text.
    return m_explaining.kind == Explaining::Case::creditsUsed ? CheckSources::creditsUsedDetail(m_explaining.spent) : QString();
}

bool TranslationExplainer::explainsAround() const
{
    // Reads the current setting, not the one the explanation on screen was asked with; the two can
    // differ until aroundChanged() has run.
    return m_store.explainAround();
}
