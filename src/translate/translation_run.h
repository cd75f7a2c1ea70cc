#pragma once
// One card's translation runs, one at a time: where the last one stands, the variations as they
// stream in, whether the stream broke off, and the last good result, kept on show while a new one
// loads. Starting a run cancels the one before; what a cancelled run still receives is dropped.
// A failure may be turned into another outcome (`Fallback`) before the run ends. Main thread only.

#include "common/task_scope.h"
#include "model/translation.h"
#include "translate/translation_explainer.h"
#include "translate/translation_state.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QStringList>

#include <functional>
#include <optional>
#include <stop_token>

class TranslationRun final : public QObject {
    Q_OBJECT
public:
    using State = TranslationState;
    // Another outcome for a failed one of `request`, computed before the run ends; gives the
    // failure back to keep it.
    using Fallback = std::function<QCoro::Task<State>(State failure, TranslationRequest request, std::stop_token token)>;

    TranslationRun(TranslateCall translate, Fallback fallback, QObject* parent = nullptr);
    ~TranslationRun() override;

    const State& state() const { return m_state; }
    const std::optional<TranslationResult>& kept() const { return m_kept; }
    const QStringList& arrived() const { return m_arrived; }
    bool brokeOff() const { return m_brokeOff; }
    // The idempotency key of a request: an equal one goes out under the same key.
    QUuid key(const TranslationRequest& request) { return m_keys.key(request); }

    // Cancels the running one and shows loading, the last good result kept on show.
    void beginLoading();
    // Runs `request` (after `beginLoading`).
    void run(TranslationRequest request);
    // Abandons the running one; its late results are dropped.
    void cancel() { m_task.cancelAll(); }

Q_SIGNALS:
    void stateChanged();
    // The first variation of a run arrived: the kept result is gone.
    void firstArrived();
    // A variation arrived.
    void variationArrived();
    // The run failed after some variations had arrived: they stay, marked as broken off.
    void brokeOffChanged();
    // A run ends with `outcome`, about to become the state.
    void ending(const TranslationRequest& request, const State& outcome);
    // A run ended; the state is its outcome.
    void ended();

private:
    QCoro::Task<> receive(TranslationRequest request, QUuid key, std::stop_token token);
    void append(const QString& text, const std::stop_token& token);
    void setState(State state);

    TranslateCall m_translate;
    Fallback m_fallback;
    State m_state;
    std::optional<TranslationResult> m_kept;
    QStringList m_arrived;
    bool m_brokeOff = false;
    TranslationKeys m_keys;
    // Last: the running task is cancelled first when the run goes.
    TaskScope m_task;
};
