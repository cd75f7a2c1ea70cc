#pragma once
// The state of one Ask card: the question about a piece of text (the user's own text, a selection
// the user reads, or a chat), the answer streaming in from the active AI source, and what can be
// done with it: write it back, copy it, ask again, stop it, report a problem with it. Draws
// nothing; the Ask card and the chat summary card show it. The host sets `write` and the
// callbacks of `InlineAskModel` right after creation. Main thread only.

#include "ask/ask_card_models.h"
#include "cloud/hosted/ask_client.h"
#include "common/task_scope.h"
#include "model/account_values.h"
#include "model/ask_event.h"
#include "model/ask_request.h"
#include "model/suggestion_report.h"
#include "review/suggestion_reporter.h"

#include <QObject>
#include <QString>

#include <memory>
#include <optional>
#include <stop_token>

class Announcer;
class AskChat;
class AskService;
class Pasteboard;
class ProfileStore;
class Speaker;

class AskModel final : public InlineAskModel {
    Q_OBJECT
    Q_PROPERTY(QString text READ text CONSTANT)
    Q_PROPERTY(bool reading READ reading CONSTANT)
    Q_PROPERTY(bool canReplace READ canReplace CONSTANT)
    Q_PROPERTY(bool canInsert READ canInsert CONSTANT)
    Q_PROPERTY(bool chatMode READ chatMode CONSTANT)
    Q_PROPERTY(QString draft READ draft WRITE setDraft NOTIFY draftChanged)
    // "idle", "waiting", "streaming", "done", "broken" or "failed".
    Q_PROPERTY(QString phaseName READ phaseName NOTIFY changed)
    Q_PROPERTY(QString failureTitle READ failureTitle NOTIFY changed)
    Q_PROPERTY(QString failureDetail READ failureDetail NOTIFY changed)
    Q_PROPERTY(bool failureCanRetry READ failureCanRetry NOTIFY changed)
    Q_PROPERTY(bool failureOffersUpgrade READ failureOffersUpgrade NOTIFY changed)
    Q_PROPERTY(bool failureOffersContact READ failureOffersContact NOTIFY changed)
    // "signIn", "update", or empty without a cover.
    Q_PROPERTY(QString coverName READ coverName NOTIFY changed)
    Q_PROPERTY(bool coverEnded READ coverEnded NOTIFY changed)
    Q_PROPERTY(bool coverOwnKey READ coverOwnKey NOTIFY changed)
    Q_PROPERTY(bool hasAsked READ hasAsked NOTIFY changed)
    Q_PROPERTY(QString askedWords READ askedWords NOTIFY changed)
    Q_PROPERTY(bool askedIsQuick READ askedIsQuick NOTIFY changed)
    // "add", "edit", "reply", or empty before the kind is known.
    Q_PROPERTY(QString kindName READ kindName NOTIFY changed)
    Q_PROPERTY(QString answer READ answer NOTIFY changed)
    Q_PROPERTY(QString problem READ problemText NOTIFY changed)
    Q_PROPERTY(QString writeProblem READ writeProblemText NOTIFY changed)
    Q_PROPERTY(bool isWriting READ isWriting NOTIFY changed)
    Q_PROPERTY(bool copied READ copied NOTIFY changed)
    Q_PROPERTY(bool askChanged READ askChanged NOTIFY changed)
    Q_PROPERTY(bool hasAnswer READ hasAnswer NOTIFY changed)
    // "insertBelow", "replace", or empty when the card proposes no write-back.
    Q_PROPERTY(QString suggestedWriteName READ suggestedWriteName NOTIFY changed)
    Q_PROPERTY(bool canReport READ canReport NOTIFY changed)
    Q_PROPERTY(QObject* reporter READ reporterObject NOTIFY changed)
    // The open report is about a declined or off-topic ask (the question area shows it), not about
    // an answer (the answer area does).
    Q_PROPERTY(bool reportsRefusal READ reportsRefusal NOTIFY changed)
    // What the one read-aloud service is reading; empty when it is quiet.
    Q_PROPERTY(QString speakingText READ speakingText NOTIFY speakingChanged)

public:
    struct Failure {
        QString title;
        std::optional<QString> detail;
        bool canRetry = false;
        bool offersUpgrade = false;
        bool offersContact = false;
        friend bool operator==(const Failure&, const Failure&) = default;
    };

    struct Phase {
        enum class Case { idle, waiting, streaming, done, broken, failed };
        Case kind = Case::idle;
        std::optional<Failure> failure;  // failed

        static Phase of(Case kind) { return {kind, std::nullopt}; }
        static Phase failed(Failure failure) { return {Case::failed, std::move(failure)}; }
        friend bool operator==(const Phase&, const Phase&) = default;
    };

    struct Cover {
        enum class Case { signIn, update };
        Case kind = Case::signIn;
        bool ended = false;  // signIn: an earlier sign-in ended by itself
        bool ownKey = false;  // signIn: the own-key source needs the account
        friend bool operator==(const Cover&, const Cover&) = default;
    };

    struct Asked {
        QString words;  // the typed question, or the preset's title
        bool isQuick = false;  // a preset was used
        friend bool operator==(const Asked&, const Asked&) = default;
    };

    struct LastAsk {
        std::optional<QString> words;
        std::optional<AskPreset> preset;
    };

    struct Services {
        // Where asks go, the account's tier and the user's languages; none: every ask fails, and
        // the languages are the system's.
        AskService* service = nullptr;
        ProfileStore* store = nullptr;  // the default profile and the reading language
        Pasteboard* pasteboard = nullptr;
        Announcer* announcer = nullptr;
        Speaker* speaker = nullptr;  // none: reading aloud does nothing
        SuggestionReporter::Services reports;
    };

    static constexpr qsizetype draftLimit = AskRequest::questionLimit;

    AskModel(QString text, bool reading, bool canReplace, bool canInsert, Services services, QObject* parent = nullptr);
    ~AskModel() override;

    // Set by the chat summary model only: the chat to ask about and its answer language, and
    // whether the chat's summary style goes with a summary.
    void setChat(const AskChat* chat, bool withStyle);

    // --- Fields ---
    QString text() const override { return m_text; }
    bool reading() const { return m_reading; }
    bool canReplace() const { return m_canReplace; }
    bool canInsert() const { return m_canInsert; }
    bool chatMode() const { return m_chat != nullptr; }
    const QString& draft() const { return m_draft; }
    // Cut to the first 500 UTF-16 units; kept as it was when that would split a character.
    void setDraft(const QString& draft);
    const Phase& phase() const { return m_phase; }
    const std::optional<Cover>& cover() const { return m_cover; }
    void setCover(std::optional<Cover> cover);
    const std::optional<Asked>& asked() const { return m_asked; }
    const std::optional<AnswerKind>& kind() const { return m_kind; }
    const QString& answer() const { return m_answer; }
    const std::optional<QString>& problem() const { return m_problem; }
    const std::optional<QString>& writeProblem() const { return m_writeProblem; }
    bool isWriting() const { return m_isWriting; }
    bool copied() const { return m_copied; }
    const std::optional<LastAsk>& last() const { return m_last; }
    const std::optional<SuggestionReport::Answer>& reportOn() const { return m_reportOn; }
    SuggestionReporter* reporter() const { return m_reporter.get(); }

    // --- Derived ---
    bool askChanged() const;
    bool hasAnswer() const;
    std::optional<Write> suggestedWrite() const;
    bool canReport() const;

    // --- Operations ---
    // Starts an ask: a typed question (words) or a preset. Replaces any ask in flight.
    void ask(std::optional<QString> words, std::optional<AskPreset> preset);
    // Return in the field.
    Q_INVOKABLE void submit();
    void quick(AskPreset preset);
    // A preset by its wire key ("reply", "summarize", …); an unknown key does nothing.
    Q_INVOKABLE void quickNamed(const QString& preset);
    Q_INVOKABLE void retry();
    Q_INVOKABLE void stop();
    // Alt+Return in the field: the suggested write-back, or a copy.
    Q_INVOKABLE void primaryAction();
    void write(Write how);
    // "replace" or "insertBelow".
    Q_INVOKABLE void writeNamed(const QString& how);
    Q_INVOKABLE void copyAnswer();
    Q_INVOKABLE void report();
    Q_INVOKABLE void closeReport();
    // Escape in the field: finishes or closes an open report, else asks the host to close.
    Q_INVOKABLE void dismiss();
    // Up and Down in the field: moves through an open report's reasons; false when none is open.
    Q_INVOKABLE bool move(int step);
    // Clears the question and the answer; keeps the draft and the cover.
    void reset();
    void cancelTask() override;

    // Reads the text aloud, or stops when it is the one being read.
    Q_INVOKABLE void speak(const QString& text);
    QString speakingText() const;
    // Announces a view's message (a failure's title, a cover's text).
    Q_INVOKABLE void announceText(const QString& text) { announce(text); }

    // A failure's offer ("upgrade" or "contact"): opens its page, then asks the host to close.
    Q_INVOKABLE void openOffer(const QString& offer);

    // The close button and the covers' ways out.
    Q_INVOKABLE void close();
    Q_INVOKABLE void signIn();
    // A report's Sign In…, while reports need an account: a first sign-in, never asked again.
    Q_INVOKABLE void signInToReport();
    Q_INVOKABLE void update();

    // --- The views' reads ---
    QString phaseName() const;
    QString failureTitle() const;
    QString failureDetail() const;
    bool failureCanRetry() const;
    bool failureOffersUpgrade() const;
    bool failureOffersContact() const;
    QString coverName() const;
    bool coverEnded() const { return m_cover && m_cover->ended; }
    bool coverOwnKey() const { return m_cover && m_cover->ownKey; }
    bool hasAsked() const { return m_asked.has_value(); }
    QString askedWords() const { return m_asked ? m_asked->words : QString(); }
    bool askedIsQuick() const { return m_asked && m_asked->isQuick; }
    QString kindName() const;
    QString problemText() const { return m_problem.value_or(QString()); }
    QString writeProblemText() const { return m_writeProblem.value_or(QString()); }
    QString suggestedWriteName() const;
    QObject* reporterObject() const { return m_reporter.get(); }
    bool reportsRefusal() const { return m_reporter && m_reporter->kind() == SuggestionReporter::Kind::declinedAsk; }

    // The request an ask of these words or this preset sends.
    AskRequest request(const std::optional<QString>& words, const std::optional<AskPreset>& preset) const;
    // The failure shown for an error that neither covers the card nor keeps an answer.
    static Failure failureFor(const AskError& error, std::optional<AccountTier> accountTier, qsizetype textLimit);
    // The explanation shown after a declined or off-topic ask.
    static QString problemFor(AskError::Case kind, bool chat, bool reading);

Q_SIGNALS:
    // An observed field changed.
    void changed();
    void draftChanged();
    void speakingChanged();
    // An offer for more use was taken: the upgrade page, or the contact mail.
    void upgradeRequested();
    void contactRequested();

private:
    bool isCurrent(const std::stop_token& token) const;
    bool isAsking() const;
    bool reportBlocks() const;
    void receive(const AskEvent& event);
    void finish(const AskAnswer& answer);
    void fail(const AskError& error, const AskRequest& request, const std::optional<QString>& words,
              const std::optional<AskPreset>& preset);
    void setPhase(Phase phase);
    void setAnswer(QString answer);
    void setReporter(std::shared_ptr<SuggestionReporter> reporter);
    void announce(const QString& text);
    void changedAndCalled();
    template <typename T> void assign(T& field, T value);

    const QString m_text;
    const bool m_reading;
    const bool m_canReplace;
    const bool m_canInsert;
    const AskChat* m_chat = nullptr;
    bool m_chatStyle = false;
    Services m_services;
    QString m_draft;
    Phase m_phase;
    std::optional<Cover> m_cover;
    std::optional<Asked> m_asked;
    std::optional<AnswerKind> m_kind;
    QString m_answer;
    std::optional<QString> m_problem;
    std::optional<QString> m_writeProblem;
    bool m_isWriting = false;
    bool m_copied = false;
    std::optional<LastAsk> m_last;
    bool m_stopping = false;
    std::optional<SuggestionReport::Answer> m_reportOn;
    std::shared_ptr<SuggestionReporter> m_reporter;
    TaskScope m_reportSends;
    TaskScope m_writes;
    TaskScope m_asks;  // last: ends first
};
