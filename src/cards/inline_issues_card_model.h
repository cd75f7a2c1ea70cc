#pragma once
// The state of the issues card: the fixes proposed for one place in another app's text (or for a
// draft in Write), which one has the keyboard focus, the word just sent to the personal
// dictionary with its timed undo, the problem report open on one fix, and the offer to turn on
// auto-check. Every effect outside the model is a signal its owner connects; one left unconnected
// does nothing. Observers hear every real change through `changed`. Main thread only.

#include "cloud/check_sources.h"
#include "common/task_scope.h"
#include "inline/inline_issue.h"
#include "model/suggestion_report.h"
#include "profiles/dictionary_store.h"
#include "review/review_view_texts.h"
#include "review/suggestion_reporter.h"
#include "review/suggestions_view_model.h"
#include "speech/speaker.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QUuid>
#include <QVariantList>
#include <QVariantMap>

#include <chrono>
#include <memory>
#include <optional>
#include <vector>

class Clock;

class InlineIssuesCardModel : public QObject {
    Q_OBJECT
    // What the card views read (inline_issues_card_rows.cpp); every one follows `changed`.
    Q_PROPERTY(QVariantList rows READ rows NOTIFY changed)
    Q_PROPERTY(int focusedRow READ focusedRow NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString detail READ detail NOTIFY changed)
    Q_PROPERTY(bool beta READ isBeta NOTIFY changed)
    Q_PROPERTY(bool showsAcceptAll READ offersAcceptAll NOTIFY changed)
    Q_PROPERTY(QString acceptAllTitle READ acceptAllTitle NOTIFY changed)
    Q_PROPERTY(QString autoCheckOfferName READ autoCheckOfferName NOTIFY changed)
    Q_PROPERTY(QVariantMap addedLine READ addedLine NOTIFY changed)
    Q_PROPERTY(QObject* reporterObject READ reporterObject NOTIFY changed)
    Q_PROPERTY(QString focusedAction READ focusedAction NOTIFY changed)
public:
    using AutoCheckOffer = SuggestionsViewModel::AutoCheckOffer;

    // The word just added to the personal dictionary, shown in place of its issue.
    struct Added {
        QString word;  // the issue's original, as the issue holds it
        qsizetype index = 0;  // the issue's position when the word was added
        bool canUndo = true;  // false when the dictionary already held the word
        friend bool operator==(const Added&, const Added&) = default;
    };

    struct Services {
        Clock& clock;  // the undo window of a dictionary add
        SuggestionReporter::Services reports;
        // Reads a fix's new sentence aloud; its voices give the rows their missing-voice notes.
        // None: nothing is read and no row has a note.
        Speaker* speaker = nullptr;
    };

    static constexpr std::chrono::milliseconds defaultUndoTime{4000};

    InlineIssuesCardModel(std::vector<InlineIssue> issues, QString appName, Services services, QObject* parent = nullptr);
    ~InlineIssuesCardModel() override;

    const std::vector<InlineIssue>& issues() const { return m_issues; }
    // Moves or keeps the focus (see the .cpp); runs on every set, equal list or not.
    void setIssues(std::vector<InlineIssue> issues);
    const std::optional<QUuid>& focusedID() const { return m_focusedID; }
    void setFocusedID(const std::optional<QUuid>& id);
    const QString& appName() const { return m_appName; }
    bool isBeta() const { return m_isBeta; }
    void setBeta(bool isBeta);
    SuggestionReport::Surface surface() const { return m_surface; }
    void setSurface(SuggestionReport::Surface surface);
    const std::optional<QString>& language() const { return m_language; }
    void setLanguage(const std::optional<QString>& language);
    const CheckSources& sources() const { return m_sources; }
    void setSources(const CheckSources& sources);
    const QHash<QUuid, ReviewCardProblem>& problems() const { return m_problems; }
    void setProblem(const QUuid& id, const std::optional<ReviewCardProblem>& problem);
    bool isWriting() const { return m_isWriting; }
    void setWriting(bool isWriting);
    const std::shared_ptr<SuggestionReporter>& reporter() const { return m_reporter; }
    // Every set, equal or not, emits `reportChanged`.
    void setReporter(std::shared_ptr<SuggestionReporter> reporter);
    const std::optional<AutoCheckOffer>& autoCheckOffer() const { return m_autoCheckOffer; }
    // Every set, equal or not, emits `reportChanged`.
    void setAutoCheckOffer(const std::optional<AutoCheckOffer>& offer);
    const std::optional<Added>& added() const { return m_added; }
    void setAdded(const std::optional<Added>& added);
    const std::optional<QUuid>& dictionaryFull() const { return m_dictionaryFull; }
    void setDictionaryFull(const std::optional<QUuid>& id);
    // The speaker of the services, when it comes after the model.
    void setSpeaker(Speaker* speaker);
    std::chrono::milliseconds undoTime() const { return m_undoTime; }
    void setUndoTime(std::chrono::milliseconds time) { m_undoTime = time; }

    const InlineIssue* focusedIssue() const;
    // More than one fix once overlapping ones are dropped, no report open and no write running.
    bool offersAcceptAll() const;
    // The fixes accept all writes: the issues without overlaps, in order.
    std::vector<InlineIssue> acceptAllFixes() const;

    // Clamped at both ends; with no focus, the first issue.
    void moveFocus(int step);
    // Tab (+1) and Shift+Tab (-1) over a card that never holds the focus: the focused fix's
    // buttons in reading order ("speak", "accept", "skip", "report", "dictionary", the last two
    // when offered), past the last back to none. Another fix leaves them.
    void stepAction(int step);
    // The button reached, or empty.
    QString focusedAction() const;
    // Whether Tab reaches the dictionary line (a mark card shows none).
    void setStepsToDictionary(bool steps) { m_stepsToDictionary = steps; }
    void focusOn(const InlineIssue& issue) { setFocusedID(issue.id); }
    void addToDictionary(const InlineIssue& issue);
    void undoAdd();
    // Opens a problem report on an issue that carries its answer.
    void report(const InlineIssue& issue);
    // The user took the auto-check offer (its button or its key).
    void takeAutoCheckOffer();

    // ---- The views' side ----
    QVariantList rows() const;
    int focusedRow() const { return int(indexOf(m_focusedID)); }
    QString title() const;
    QString detail() const;
    QString acceptAllTitle() const;
    QString autoCheckOfferName() const;
    QVariantMap addedLine() const;
    QObject* reporterObject() const { return m_reporter.get(); }
    // Key hints: `keys` is "card", "mark" or "draft".
    Q_INVOKABLE QString acceptKey(const QString& keys) const;
    Q_INVOKABLE QString skipKey(const QString& keys) const;
    Q_INVOKABLE QString underlineStepKeys(const QString& keys) const;
    Q_INVOKABLE QString acceptAllKey() const;
    Q_INVOKABLE QString turnOnAutoCheckKey() const;
    Q_INVOKABLE void acceptRow(int row);
    Q_INVOKABLE void skipRow(int row);
    Q_INVOKABLE void focusRow(int row);
    Q_INVOKABLE void reportRow(int row);
    Q_INVOKABLE void addRowToDictionary(int row);
    // Reads the row's new sentence aloud in the issue's language, or stops it when it is read.
    // Without a voice for it nothing is read: the row's missing-voice note comes back instead.
    Q_INVOKABLE QString speakRow(int row);
    Q_INVOKABLE void cancelReport() { setReporter(nullptr); }
    // The report's Sign In…, while reports need an account: the card's owner opens the account.
    Q_INVOKABLE void signInToReport() { Q_EMIT signInToReportRequested(); }
    Q_INVOKABLE void acceptAll() { Q_EMIT acceptAllRequested(); }
    Q_INVOKABLE void close() { Q_EMIT closeRequested(); }
    Q_INVOKABLE void turnOnAutoCheck() { takeAutoCheckOffer(); }
    Q_INVOKABLE void declineAutoCheck() { setAutoCheckOffer(std::nullopt); }
    Q_INVOKABLE void undoAddedWord() { undoAdd(); }

    // The user asks for a fix to be written or skipped: the owner does it (`acceptRequested`,
    // `skipRequested`).
    void accept(const InlineIssue& issue) { Q_EMIT acceptRequested(issue); }
    void skip(const InlineIssue& issue) { Q_EMIT skipRequested(issue); }

    // The owner's answer to `addToDictionaryRequested`, given before the signal returns; an add
    // left unanswered shows nothing.
    void answerDictionaryAdd(DictionaryStore::AddOutcome outcome) { m_addAnswer = outcome; }

Q_SIGNALS:
    void changed();
    void signInToReportRequested();
    // What the user asks of the card's owner.
    void acceptRequested(const InlineIssue& issue);
    void acceptAllRequested();
    void skipRequested(const InlineIssue& issue);
    void closeRequested();
    void autoCheckTurnOnRequested();
    // The issue's word goes to the personal dictionary: the owner adds it and answers with
    // `answerDictionaryAdd`. The word's line already shows, so that the refresh the dictionary's
    // change brings keeps the card.
    void addToDictionaryRequested(const InlineIssue& issue);
    void undoAddRequested(const QString& word);
    // A report opened, closed or moved to another phase, or the auto-check offer was set: the
    // card may need another size.
    void reportChanged();
    // The undo window of a dictionary add ended.
    void addedEnded();

private:
    void startUndoWindow();
    qsizetype indexOf(const std::optional<QUuid>& id) const;
    QStringList focusedActions() const;

    Services m_services;
    QPointer<Speaker> m_speaker;  // may go before the model when the app quits
    std::vector<InlineIssue> m_issues;
    std::optional<QUuid> m_focusedID;
    int m_actionStep = 0;  // 0: no button reached
    bool m_stepsToDictionary = true;
    const QString m_appName;
    bool m_isBeta = false;
    SuggestionReport::Surface m_surface = SuggestionReport::Surface::inline_;
    std::optional<QString> m_language;
    CheckSources m_sources;
    QHash<QUuid, ReviewCardProblem> m_problems;
    bool m_isWriting = false;
    std::shared_ptr<SuggestionReporter> m_reporter;
    std::optional<AutoCheckOffer> m_autoCheckOffer;
    std::optional<Added> m_added;
    std::optional<QUuid> m_dictionaryFull;
    std::optional<DictionaryStore::AddOutcome> m_addAnswer;  // during `addToDictionaryRequested`
    std::chrono::milliseconds m_undoTime = defaultUndoTime;
    std::optional<QString> m_refocusing;
    // Report sends, and the undo window (the only timer, restarted by every add).
    TaskScope m_sends;
    TaskScope m_addedTimer;
};
