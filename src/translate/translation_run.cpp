/*
 * Carries one translation request from loading to its outcome. `beginLoading` prepares the state,
 * `run` starts the task, `append` collects texts as they arrive, and `receive` settles the
 * outcome, trying the fallback after a failure. A stop token guards each step that follows a wait,
 * so an abandoned run changes nothing.
 */
#include "translate/translation_run.h"

#include "common/logging.h"

#include <QPointer>

PARLAVENT_DECLARE_LOGGER(lcTranslateModel)

TranslationRun::TranslationRun(TranslateCall translate, Fallback fallback, QObject* parent)
    : QObject(parent), m_translate(std::move(translate)), m_fallback(std::move(fallback)), m_task(lcTranslateModel)
{
}

TranslationRun::~TranslationRun()
{
    cancel();
}

void TranslationRun::setState(State state)
{
    m_state = std::move(state);
    Q_EMIT stateChanged();
}

void TranslationRun::beginLoading()
{
    cancel();
    // From ready, the result is kept during the new load. From loading, whatever is kept stays, so
    // two restarts in a row still keep the last result. Any other state forgets it.
    if (m_state.kind == State::Case::ready)
        m_kept = m_state.result;
    else if (m_state.kind != State::Case::loading)
        m_kept.reset();
    m_arrived.clear();
    m_brokeOff = false;
    setState(State::of(State::Case::loading));
}

void TranslationRun::run(TranslationRequest request)
{
    // The key is taken before the capture below moves `request` away.
    const QUuid key = m_keys.key(request);
    m_task.start([this, request = std::move(request), key](std::stop_token token) {
        return receive(request, key, std::move(token));
    });
}

QCoro::Task<> TranslationRun::receive(TranslationRequest request, QUuid key, std::stop_token token)
{
    State outcome;
    try {
        // Late arrivals keep no closed card alive and reach no newer request.
        TranslateClient::OnArrival onArrival = [self = QPointer<TranslationRun>(this), token](const QString& text) {
            if (self)
                self->append(text, token);
        };
        QCoro::Task<TranslationResult> call = m_translate(request, key, std::move(onArrival), token);
        TranslationResult result = co_await std::move(call);
        outcome = State::ready(std::move(result));
    } catch (const TranslateError& error) {
        // Signed out is a state of its own, so it skips both the fallback and the break-off below.
        outcome = error.kind() == TranslateError::Case::signedOut ? State::of(State::Case::signedOut) : State::failed(error);
    } catch (...) {
        outcome = State::failed(TranslateError(TranslateError::Case::failed));
    }
    // Checked before any member is touched, and again after the fallback's wait.
    if (token.stop_requested())
        co_return;

    if (outcome.kind == State::Case::failed && m_fallback) {
        QCoro::Task<State> fallback = m_fallback(outcome, request, token);
        outcome = co_await std::move(fallback);
        if (token.stop_requested())
            co_return;
    }

    // After a partial answer the state stays loading and the arrived texts remain; neither
    // `ending` nor `ended` is emitted.
    if (outcome.kind == State::Case::failed && !m_arrived.isEmpty()) {
        m_brokeOff = true;
        Q_EMIT brokeOffChanged();
        co_return;
    }

    // Emitted while the old state, kept result and arrived texts are still in place; `ended`
    // follows once they are replaced.
    Q_EMIT ending(request, outcome);
    m_kept.reset();
    m_arrived.clear();
    setState(std::move(outcome));
    Q_EMIT ended();
}

void TranslationRun::append(const QString& text, const std::stop_token& token)
{
    if (token.stop_requested() || m_state.kind != State::Case::loading)
        return;
    // The first text displaces the kept result. Three texts emit `firstArrived` once, before the
    // list is filled, and `variationArrived` three times.
    if (m_arrived.isEmpty()) {
        m_kept.reset();
        Q_EMIT firstArrived();
    }
    m_arrived.append(text);
    Q_EMIT variationArrived();
}
