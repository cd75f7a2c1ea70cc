#pragma once
// The explanation of read-only text under a translation card: asks for the meaning of the shown
// result, keeps it and its progress, follows the "explain open" preference and asks again when the
// surrounding-context setting changes. Reads the card's state from its TranslateModel, which
// connects to its signals. Main thread only.

#include "cloud/hosted/translate_client.h"
#include "common/task_scope.h"
#include "model/translation.h"

#include <QObject>
#include <QString>

#include <functional>
#include <optional>

class Defaults;
class ProfileStore;
class TranslateModel;

// The cloud's translate call: a request, its idempotency key, the variations as they arrive.
using TranslateCall =
    std::function<QCoro::Task<TranslationResult>(TranslationRequest, QUuid, TranslateClient::OnArrival, std::stop_token)>;

// The profile's instructions trimmed, cut to 200 UTF-16 units on a character boundary; none when blank.
std::optional<QString> translationInstructions(const QString& instructions);

class TranslationExplainer final : public QObject {
    Q_OBJECT
public:
    struct Explaining {
        enum class Case { creditsUsed, idle, loading, failed };
        Case kind = Case::idle;
        CreditsSpent spent;  // creditsUsed
        friend bool operator==(const Explaining& a, const Explaining& b)
        {
            return a.kind == b.kind && (a.kind != Case::creditsUsed || a.spent == b.spent);
        }
    };

    TranslationExplainer(const TranslateModel& model, const TranslateCall& translate, ProfileStore& store, Defaults* defaults);

    const std::optional<Explanation>& explanation() const { return m_explanation; }
    const Explaining& state() const { return m_explaining; }
    bool isOpen() const { return m_explainOpen; }
    const std::optional<bool>& explainedAround() const { return m_explainedAround; }

    // A new translation starts: the explanation, its progress and its setting are forgotten.
    void reset();
    // Abandons the running explanation; its late result is dropped.
    void cancel();
    // The explanation that came with a translation.
    void setExplanation(std::optional<Explanation> explanation) { m_explanation = std::move(explanation); }
    // Remembers the surrounding-context setting an explanation is asked with.
    void noteAroundAsked();
    void setState(Explaining explaining);
    // The request for the meaning of the selection in `target`.
    TranslationRequest request(const QString& target) const;

    // Asks for the meaning of the shown result (read-only text with a receipt, once).
    void explain();
    // Opens or closes the explanation and keeps the choice.
    void toggleOpen();
    // The store's surrounding-context flag changed.
    void aroundChanged();
    bool canExplain() const;
    bool hasExplanation() const;

Q_SIGNALS:
    void resultChanged();
    void openChanged();
    // After every change that can alter the card's size.
    void changed();
    // A text for assistive technologies.
    void announcement(const QString& text);

private:
    QCoro::Task<> receive(TranslationRequest request, QUuid key, std::stop_token token);

    const TranslateModel& m_model;
    const TranslateCall& m_translate;
    ProfileStore& m_store;
    Defaults* m_defaults;
    std::optional<Explanation> m_explanation;
    Explaining m_explaining;
    bool m_explainOpen = false;
    std::optional<bool> m_explainedAround;
    TranslationKeys m_keys;
    // Last: the running explanation is cancelled first.
    TaskScope m_task;
};
