#pragma once
// The state behind the rewrite and translate card that opens over another app from the rewrite
// pill: one card, one selected text. A rewrite card asks the AI source for other ways to write
// the text, steered by a writing profile; a translate card asks for its translations. Either way
// the answers stream in one by one and each becomes an option to replace the selection with,
// copy, read aloud or report. The model never touches the other app: replacing, closing, opening
// settings and signing in are closures its owner sets. Main thread only.
//
// A superseded request is dropped by cancelling its task: every arrival and both request endings
// test the request's stop token first.

#include "cards/rewrite_card_environment.h"
#include "cloud/check_sources.h"
#include "common/task_scope.h"
#include "model/account_values.h"
#include "model/check_observers.h"
#include "model/provider_catalog.h"
#include "model/suggestion.h"
#include "model/suggestion_report.h"
#include "model/suggestion_request.h"
#include "model/translation.h"
#include "model/writing_profile.h"
#include "review/review_view_texts.h"
#include "review/suggestion_reporter.h"
#include "translate/translation_explainer.h"
#include "translate/translation_texts.h"

#include <QCoro/QCoroTask>
#include <QHash>
#include <QObject>
#include <QUuid>

#include <functional>
#include <memory>
#include <optional>
#include <stop_token>
#include <vector>

class Announcer;
class CloudOperationsPort;
class Clock;
class ProfileStore;

class InlineRewriteCardModel final : public QObject {
    Q_OBJECT
public:
    enum class Kind { rewrite, translate };

    struct Phase {
        enum class Case { failure, loading, ready, empty };
        Case kind = Case::loading;
        QString title;  // failure
        std::optional<QString> detail;  // failure

        static Phase failure(QString title, std::optional<QString> detail)
        {
            return {Case::failure, std::move(title), std::move(detail)};
        }
        static Phase of(Case kind) { return {kind, {}, std::nullopt}; }
        bool isFailure() const { return kind == Case::failure; }
        friend bool operator==(const Phase&, const Phase&) = default;
    };

    struct Option {
        QUuid id;
        Suggestion suggestion;
        friend bool operator==(const Option&, const Option&) = default;
    };

    struct Services {
        ProfileStore* store = nullptr;  // required
        RewriteCardEnvironment* environment = nullptr;  // required
        // The AI source of the card's request; none: the source is not read.
        CloudOperationsPort* catalog = nullptr;
        Announcer* announcer = nullptr;
        Clock* clock = nullptr;  // required: the vacant rows' linger
        SuggestionReporter::Services reports;
    };

    // Placeholders of options that never came linger this long for one, and this much more for
    // each further one.
    static constexpr std::chrono::milliseconds vacantLinger{160};
    static constexpr std::chrono::milliseconds vacantLingerStep{50};
    static constexpr double replyTokenLimit = 2048;

    // `language`: the text's language on a rewrite card (a translate card starts without one).
    InlineRewriteCardModel(Kind kind, SuggestionRange selection, QString original, QString appName,
                           std::optional<QString> language, Services services, QObject* parent = nullptr);
    ~InlineRewriteCardModel() override;

    // What the card asks beyond its selection; its view model asks it too.
    RewriteCardEnvironment& environment() const { return *m_services.environment; }
    // The card's controller announces through its panel too.
    void setAnnouncer(Announcer* announcer)
    {
        if (m_services.reports.announcer == m_services.announcer)
            m_services.reports.announcer = announcer;
        m_services.announcer = announcer;
    }

    // --- Actions, which the owner carries out (each asks through its signal below) ---
    void accept(const Option& option) { Q_EMIT acceptRequested(option); }
    void close() { Q_EMIT closeRequested(); }
    void editProfiles() { Q_EMIT editProfilesRequested(); }
    void signIn() { Q_EMIT signInRequested(); }
    // --- Requests ---
    // Runs one request and returns when it has ended; never throws. Its task is the caller's.
    QCoro::Task<> start(std::stop_token token);
    // Prepares a repeated request.
    void reset();
    // The request in the model's own task: cancels the running one and starts anew.
    void run();
    // Cancel, reset, run: the card's Try Again, a new language pair or another profile.
    void retry();
    // The service refused this client version: every request of this card stays unsent.
    void refuseClient();

    // --- Fields ---
    Kind kind() const { return m_kind; }
    ProfileStore& store() const { return *m_services.store; }
    const SuggestionRange& selection() const { return m_selection; }
    const QString& original() const { return m_original; }
    const QString& appName() const { return m_appName; }
    const std::optional<QString>& language() const { return m_language; }
    const std::vector<Option>& options() const { return m_options; }
    const Phase& phase() const { return m_phase; }
    const WritingProfile& profile() const { return m_profile; }
    qint64 expected() const { return m_expected; }
    qint64 vacant() const { return m_vacant; }
    bool isArriving() const { return m_isArriving; }
    bool brokeOff() const { return m_brokeOff; }
    bool takesLonger() const { return m_takesLonger; }
    qsizetype focusedIndex() const { return m_focusedIndex; }
    void setFocusedIndex(qsizetype index);
    const CheckSources& sources() const { return m_sources; }
    const QHash<QUuid, ReviewCardProblem>& problems() const { return m_problems; }
    void setProblem(const QUuid& option, std::optional<ReviewCardProblem> problem);
    bool isWriting() const { return m_isWriting; }
    void setWriting(bool writing);
    bool canRetry() const { return m_canRetry; }
    bool offersUpgrade() const { return m_offersUpgrade; }
    bool offersContact() const { return m_offersContact; }
    const std::optional<SuggestionReport::Answer>& answer() const { return m_answer; }
    const std::shared_ptr<SuggestionReporter>& reporter() const { return m_reporter; }
    // Every assignment, none included, emits contentChanged.
    void setReporter(std::shared_ptr<SuggestionReporter> reporter);

    // The translate card's direction.
    const std::optional<QString>& direction() const { return m_direction; }
    const std::optional<TranslationResult>& translated() const { return m_translated; }
    const std::optional<QString>& source() const { return m_source; }
    void setSource(const std::optional<QString>& source);
    const std::optional<QString>& target() const { return m_target; }
    void setTarget(const std::optional<QString>& target);
    const std::optional<QString>& detected() const { return m_detected; }
    std::vector<TranslateChoice> targetChoices() const;
    std::vector<TranslateChoice> sourceChoices() const;

    // --- What the view asks ---
    // Rows drawn, options and placeholders together.
    qsizetype rowCount() const;
    std::optional<Option> focusedOption() const;
    // -1 for Up, +1 for Down; held within the options.
    void moveFocus(qsizetype step);
    // "Rewrite again with" another profile; the one in use sends nothing.
    void rewriteAgain(const WritingProfile& profile);
    // Opens a problem report about the option; nothing while no answer is known.
    void report(const Option& option);
    bool needsSignIn() const;
    // The failure's title is `title` or the own key's ended sign-in.
    bool failureIs(const QString& title) const;
    bool signInEnded() const;
    // Loading, or options still arriving.
    bool isBusy() const { return m_phase.kind == Phase::Case::loading || m_isArriving; }
    // A failure, or a stream that broke off.
    bool hasFailed() const { return m_phase.isFailure() || m_brokeOff; }

Q_SIGNALS:
    // Any tracked state changed (the view reads everything again).
    void changed();
    // The content changed: the owner fits its panel to the new size.
    void contentChanged();
    // The user accepted an option, closed the card, asked to edit the profiles or to sign in.
    void acceptRequested(const InlineRewriteCardModel::Option& option);
    void closeRequested();
    void editProfilesRequested();
    void signInRequested();

private:
    QCoro::Task<> startRewrite(std::stop_token token);
    QCoro::Task<> startTranslate(std::stop_token token);
    void finishRewrite(const std::optional<SuggestionResponse>& answer, const QString& failureTitle,
                       const std::optional<QString>& failureDetail);
    void finishTranslate(std::exception_ptr error);
    void applyTranslation(const TranslationResult& result);
    void receiveArrivals(const std::vector<Suggestion>& batch);
    void receiveTranslation(const QString& text, const std::stop_token& token);
    void appendOptions(const std::vector<Suggestion>& batch);
    void revealVacant(qint64 count);
    Suggestion translationSuggestion(const QString& text, qint64 item) const;
    QString estimateLanguage() const;
    void setPhase(Phase phase);
    void announce(const QString& text, std::function<bool()> stillWanted = {});
    void notify();

    const Kind m_kind;
    const SuggestionRange m_selection;
    const QString m_original;
    const QString m_appName;
    Services m_services;
    std::optional<QString> m_direction;
    std::optional<TranslationResult> m_translated;
    std::optional<QString> m_source;
    std::optional<QString> m_target;
    std::optional<QString> m_detected;
    TranslationKeys m_translationKeys;
    std::optional<QString> m_language;
    std::vector<Option> m_options;
    Phase m_phase;
    WritingProfile m_profile;
    qint64 m_expected = 1;
    qint64 m_vacant = 0;
    bool m_isArriving = false;
    bool m_brokeOff = false;
    qint64 m_arrivals = 0;
    bool m_takesLonger = false;
    qsizetype m_focusedIndex = 0;
    CheckSources m_sources;
    QHash<QUuid, ReviewCardProblem> m_problems;
    bool m_isWriting = false;
    bool m_canRetry = false;
    bool m_offersUpgrade = false;
    bool m_offersContact = false;
    std::optional<SuggestionReport::Answer> m_answer;
    std::shared_ptr<SuggestionReporter> m_reporter;
    TaskScope m_reportSends;
    TaskScope m_timers;
    // Last: the running request ends first.
    TaskScope m_request;
};

// The estimated reply of a rewrite in tokens: (1.15 × ⌈units ÷ characters per token⌉ + 25) per
// variation.
double rewriteReplyTokens(qsizetype units, qint64 variations, double charsPerToken);
