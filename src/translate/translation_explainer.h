#pragma once
// The explanation of read-only text under a translation card: asks for the meaning of the shown
// result, keeps it and its progress, follows the "explain open" preference and asks again when the
// surrounding-context setting changes. Reads the card's state from its TranslateModel, which
// connects to its signals; the reading card's views read it as the model's `explainer`. Main thread only.

#include "cloud/hosted/translate_client.h"
#include "common/task_scope.h"
#include "model/translation.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>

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
    // Something to explain shows: an explanation, its credits line, or a result that came with one.
    Q_PROPERTY(bool shows READ hasExplanation NOTIFY shownChanged)
    Q_PROPERTY(bool canExplain READ canExplain NOTIFY shownChanged)
    // Only the meaning shows: the text is already in the target language.
    Q_PROPERTY(bool only READ explanationOnly NOTIFY shownChanged)
    Q_PROPERTY(bool usesWordLayout READ usesWordLayout NOTIFY shownChanged)
    Q_PROPERTY(bool hasText READ hasText NOTIFY shownChanged)
    Q_PROPERTY(QString kind READ kind NOTIFY shownChanged)
    Q_PROPERTY(QString reading READ reading NOTIFY shownChanged)
    Q_PROPERTY(QString meaning READ meaning NOTIFY shownChanged)
    Q_PROPERTY(QStringList examples READ examples NOTIFY shownChanged)
    // What the words stand for (an acronym's long form); never for a sentence.
    Q_PROPERTY(QString expansion READ expansion NOTIFY shownChanged)
    // The terms inside the selection: each a map of text, kind (its label), expansion, meaning.
    Q_PROPERTY(QVariantList terms READ terms NOTIFY shownChanged)
    // "idle", "loading", "failed" or "creditsUsed".
    Q_PROPERTY(QString progress READ progressName NOTIFY shownChanged)
    Q_PROPERTY(QString creditsTitle READ creditsTitle CONSTANT)
    Q_PROPERTY(QString creditsDetail READ creditsDetail NOTIFY shownChanged)
    Q_PROPERTY(bool open READ isOpen NOTIFY openChanged)
    // Whether the surrounding text goes with the question.
    Q_PROPERTY(bool around READ explainsAround NOTIFY shownChanged)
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
    Q_INVOKABLE void explain();
    // Opens or closes the explanation and keeps the choice.
    Q_INVOKABLE void toggleOpen();
    // The store's surrounding-context flag changed.
    void aroundChanged();
    bool canExplain() const;
    bool hasExplanation() const;

    // --- What the views read ---
    bool explanationOnly() const;
    bool usesWordLayout() const;
    bool hasText() const { return m_explanation.has_value(); }
    QString kind() const;
    QString reading() const;
    QString meaning() const;
    QStringList examples() const;
    QString expansion() const;
    QVariantList terms() const;
    QString progressName() const;
    QString creditsTitle() const;
    QString creditsDetail() const;
    bool explainsAround() const;

Q_SIGNALS:
    void resultChanged();
    // What the views read may have changed: the explanation's or the card's result.
    void shownChanged();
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
