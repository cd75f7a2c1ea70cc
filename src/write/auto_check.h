#pragma once
// Auto-check in Write: while the user types in a draft, the paragraphs that changed are checked
// one second after the last edit, one inline check per paragraph, with the inline engine's rules
// (paragraph split, remembered answers, the process-wide back-off). Answers are kept per
// paragraph text and carried through later edits inside their paragraph; the issues that survive
// the personal dictionary and, in Markdown drafts, the formatting rule are placed in the draft and
// handed to the cards. One engine per loaded draft. Offsets are UTF-16 units.
// Main thread only; a newer schedule cancels the waiting or running pass.

#include "cloud/check_sources.h"
#include "common/task_scope.h"
#include "inline/editor_session.h"
#include "inline/inline_issue.h"
#include "inline/paragraph_memory.h"
#include "model/personal_dictionary.h"
#include "model/writing_profile.h"
#include "profiles/dictionary_store.h"

#include <QCoro/QCoroTask>
#include <QHash>
#include <QObject>
#include <QSet>

#include <chrono>
#include <functional>
#include <optional>
#include <stop_token>
#include <vector>

class Clock;
class DraftCheckService;
class SharedInlineChecks;

// The issue cards of Auto-check: the issues offered, the one with the focus, the AI source they
// came from, and what the cards do with an issue.
class AutoCheckCards final : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    const std::vector<InlineIssue>& issues() const { return m_issues; }
    // Keeps the focus only on an issue that is still offered.
    void setIssues(const std::vector<InlineIssue>& issues);
    const std::optional<QUuid>& focusedID() const { return m_focusedID; }
    void setFocusedID(const std::optional<QUuid>& id);
    const CheckSources& sources() const { return m_sources; }
    void setSources(const CheckSources& sources);

    // The user asks for a fix to be written or skipped: the owner does it.
    void accept(const InlineIssue& issue) { Q_EMIT acceptRequested(issue); }
    void skip(const InlineIssue& issue) { Q_EMIT skipRequested(issue); }
    // The owner's answer to `addToDictionaryRequested`, given before the signal returns; only a
    // word added shows its line.
    void answerDictionaryAdd(DictionaryStore::AddOutcome outcome) { m_addAnswer = outcome; }

    // The word just added from a card, shown with Undo where its card was.
    struct Added {
        QString word;
        qsizetype index = 0;
        friend bool operator==(const Added&, const Added&) = default;
    };
    const std::optional<Added>& added() const { return m_added; }
    // The issue's word goes to the personal dictionary; its issues leave with the dictionary's
    // change.
    void addToDictionary(const InlineIssue& issue);
    void undoAdd();

Q_SIGNALS:
    void changed();
    void acceptRequested(const InlineIssue& issue);
    void skipRequested(const InlineIssue& issue);
    // The issue's word goes to the personal dictionary: the owner adds it and answers with
    // `answerDictionaryAdd`.
    void addToDictionaryRequested(const InlineIssue& issue);
    // The word added from a card goes out of the personal dictionary again.
    void undoAddRequested(const QString& word);

private:
    std::vector<InlineIssue> m_issues;
    std::optional<QUuid> m_focusedID;
    CheckSources m_sources;
    std::optional<Added> m_added;
    std::optional<DictionaryStore::AddOutcome> m_addAnswer;  // during `addToDictionaryRequested`
};

// What the engine reads and calls outside itself.
struct DraftTypingMarksServices {
    Clock* clock = nullptr;  // the pause and the back-off wait (uptime)
    SharedInlineChecks* shared = nullptr;  // the back-off and superseded keys of every inline check
    ParagraphMemory* memory = nullptr;  // the typing memory of the window's drafts
    // The checks, the sources, the languages offered and the update state; required once a
    // paragraph is checked, none: no sources, languages or update state.
    DraftCheckService* service = nullptr;
    // The draft's profile, the personal dictionary's words and the user's languages as they are.
    std::function<WritingProfile()> profile;
    std::function<DictionaryMatcher()> dictionary;
    std::function<QStringList()> preferredLanguages;
};

class DraftTypingMarks final : public QObject {
    Q_OBJECT
public:
    using Duration = std::chrono::milliseconds;
    static constexpr qsizetype textLimit = 20000;
    static constexpr Duration defaultPause{1000};

    // A sample draft is checked whole at once; any other draft only in the paragraphs the user
    // then changes.
    DraftTypingMarks(const QString& text, bool isSample, bool isOn, DraftTypingMarksServices services, QObject* parent = nullptr);
    ~DraftTypingMarks() override;

    Duration pause = defaultPause;

    bool isOn() const { return m_isOn; }
    void setOn(bool on);
    void textDidChange(const QString& text);
    // The text changed, and is past textLimit: nothing of it is read.
    void textPastLimit(qsizetype length);
    // The editor's selection and Markdown flag; each refreshes the marks when it changed.
    void setCaret(std::optional<SuggestionRange> caret);
    void setMarkdown(bool markdown);
    bool isMarkdown() const { return m_isMarkdown; }

    AutoCheckCards& cards() { return m_cards; }
    Clock& clock() const { return *m_services.clock; }
    const AutoCheckCards& cards() const { return m_cards; }
    // Every issue kept by the last refresh, in text order, placed in the draft.
    const std::vector<InlineIssue>& allIssues() const { return m_allIssues; }

    // Recomputes the issues; also when the personal dictionary or the update state changed.
    void refreshMarks();
    // The same correction is skipped in every paragraph, for as long as the draft stays loaded.
    void skip(const InlineIssue& issue);
    // Before the accepted issue's replacement is written: it goes from where it was accepted.
    void didAccept(const InlineIssue& issue);
    // The text under the issue changed: it goes and its paragraph is checked again.
    void dropStale(const InlineIssue& issue);

    // Read by tests.
    const QHash<QString, std::vector<InlineIssue>>& results() const { return m_results; }
    const QSet<QString>& checked() const { return m_checked; }
    const QSet<QString>& baseline() const { return m_baseline; }
    const QSet<QString>& failed() const { return m_failed; }
    const QHash<QString, QUuid>& keys() const { return m_keys; }
    bool hasPending() const { return m_hasPending; }

Q_SIGNALS:
    void changed();

private:
    void schedule(Duration delay, bool usePause);
    void cancelPending();
    QCoro::Task<> waitAndPass(qint64 generation, Duration wait, std::stop_token token);
    QCoro::Task<> pass(std::stop_token token);
    QCoro::Task<> checkParagraph(QString paragraph, SuggestionSteeringContext steering, QStringList languages,
                                 std::stop_token token);
    void follow(const QString& text, qsizetype length);
    void carryResults(const InlineIssue::ChangedSpan& change, const QString& newText);
    void recallAnswers();
    SuggestionSteeringContext steering() const;
    QStringList checkLanguages() const;
    std::vector<InlineIssue> placeIssues(const Paragraph& paragraph, QHash<QString, quint64>& occurrences) const;
    std::vector<InlineIssue> withoutSkipped(std::vector<InlineIssue> issues) const;
    void setAllIssues(const std::vector<InlineIssue>& issues);

    DraftTypingMarksServices m_services;
    bool m_isOn = false;
    AutoCheckCards m_cards;
    std::vector<InlineIssue> m_allIssues;
    std::optional<SuggestionRange> m_caret;
    bool m_isMarkdown = false;
    // The text last read, none past textLimit (nothing of it is checked or kept then, and a copy
    // held here would make the editor's next key copy the whole draft); its length either way.
    QString m_text;
    qsizetype m_length = 0;
    ParagraphSplitter m_split;  // of the text last read, kept for the marks' refreshes
    QHash<QString, std::vector<InlineIssue>> m_results;
    QSet<QString> m_checked;
    QSet<QString> m_baseline;
    QSet<QString> m_failed;
    QSet<QString> m_skipped;
    QHash<QString, QUuid> m_keys;
    // The issue just accepted (placed in the draft), hidden until its edit arrives and left out of
    // what that edit carries.
    std::optional<InlineIssue> m_accepted;
    // The paragraph text and key of the request out now; a cancelled pass gives its key up.
    std::optional<std::pair<QString, QUuid>> m_inFlight;
    bool m_hasPending = false;
    qint64 m_passes = 0;
    TaskScope m_pending;  // last: its tasks end before the fields they touch
};
