#pragma once
// The editor model of the Write window: what the draft editor shows of the open draft (text,
// images, selection, Markdown flag), the manual check of the draft or its selection with its
// suggestion rows, the problem report on that check, and the length hint the draft pane shows.
// Edits carry the rows along (a row an edit touches goes stale). One instance per loaded draft;
// the Write model replaces it, never resets it. Offsets are UTF-16 units of `text`.
// Main thread only; the check runs as a task of the model and a newer check or a cancel drops
// the reply of the one before (the request number).

#include "capture/check_outcome.h"
#include "common/task_scope.h"
#include "drafts/draft.h"
#include "inline/inline_issue.h"
#include "model/draft_arrival.h"
#include "model/suggestion.h"
#include "model/suggestion_report.h"
#include "model/suggestion_request.h"
#include "model/writing_profile.h"
#include "profiles/dictionary_store.h"
#include "review/suggestion_reporter.h"
#include "review/suggestions_view_model.h"
#include "write/editor/draft_editor.h"
#include "write/editor/draft_text_view.h"

#include <QCoro/QCoroTask>
#include <QHash>
#include <QObject>
#include <QSet>
#include <QUuid>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <stop_token>
#include <vector>

class Clock;
class DraftTypingMarks;

// One change of a text as the one region it replaced.
using TextChange = InlineIssue::ChangedSpan;

// A range carried through a change: unchanged when it ends at or before the change, moved when it
// starts at or after the removed span's end, none (stale) when the change touches it.
std::optional<SuggestionRange> carriedRange(const TextChange& change, const SuggestionRange& range);

// Everything the editor model reads and calls outside itself.
struct ManualInputServices {
    // The check shortcut's cloud leg; every failure comes back as texts.
    std::function<QCoro::Task<CheckOutcome>(SuggestionRequest, std::stop_token)> requestSuggestions;
    // The AI source that checks run with now.
    std::function<QCoro::Task<CheckSources>()> currentSources;
    // The profile of an id; the default profile for none or an id no profile has.
    std::function<WritingProfile(const std::optional<QUuid>&)> profile;
    // The user's languages, in order.
    std::function<QStringList()> preferredLanguages;
    // Onboarding: the user saw the result of a check.
    std::function<void()> markSawSuggestion;
    // The personal dictionary, for the Auto-check cards: add a word, and take back a stored one.
    std::function<DictionaryStore::AddOutcome(const QString&)> addToDictionary;
    std::function<void(const QString&)> removeFromDictionary;
    // The reports this model opens.
    SuggestionReporter::Services reports;
    Clock* clock = nullptr;  // how long a check took (uptime)
};

class ManualInputViewModel final : public QObject, public DraftEditorPort {
    Q_OBJECT
public:
    using Images = DraftEditorPort::Images;
    using Range = Markdown::Range;

    // The length hint: how much of the text to check one check takes.
    struct Count {
        // The text to check it was computed for, or only its start when `byStart` (see count()).
        QString text;
        qsizetype location = 0;  // of the text to check
        bool byStart = false;
        qint64 variations = 1;
        qint64 limit = 0;  // UTF-16 units
        bool isOverLimit = false;
        friend bool operator==(const Count&, const Count&) = default;
    };

    ManualInputViewModel(const QString& text, ManualInputServices services, QObject* parent = nullptr);
    ~ManualInputViewModel() override;

    static QString openedAnnouncement();

    // ---- The editor's port ----
    // The text: the model's own, or read out of the editor's document while the editor lends it
    // (readTextFrom). A whole text is built on every call then: readers that run on every key
    // read its length or a stretch.
    QString text() const override { return m_document ? m_document->text() : m_text; }
    qsizetype textLength() const override { return m_document ? m_document->textLength() : m_text.size(); }
    QString textIn(Range range) const override;
    qsizetype lineStartAt(qsizetype position) const override;
    quint64 textRevision() const override { return m_textRevision; }
    void setText(const QString& text) override;
    // Changes the text in place (or, while the document is read, follows the change it holds): a
    // key in a long draft copies none of it.
    void editText(Range range, const QString& replacement) override;
    void readTextFrom(const DraftTextReader* document) override;
    bool readsDocument() const { return m_document != nullptr; }
    // Where the last change of the text starts; none when it was not placed.
    std::optional<qsizetype> lastEditFrom() const { return m_lastEditFrom; }
    const Images& images() const override { return m_images; }
    void setImages(const Images& images) override;
    Range selection() const override { return m_selection; }
    void setSelection(Range selection) override;
    bool isMarkdown() const { return m_isMarkdown; }
    void setMarkdown(bool markdown);
    const std::optional<DraftArrival>& arrival() const { return m_arrival; }
    void setArrival(const std::optional<DraftArrival>& arrival) { assign(m_arrival, arrival); }
    const std::optional<QUuid>& profileID() const { return m_profileID; }
    // The draft's writing profile, or the default one.
    WritingProfile profile() const;
    // Emits draftProfileChanged when the profile really changes.
    void setProfile(const std::optional<QUuid>& id);

    // Installed by the window's root view: one replacement through the editor's text view as an
    // undoable edit; true when it made it (its new text then reached setText already).
    std::function<bool(Range, const QString&)> replaceText;

    // ---- Auto-check ----
    DraftTypingMarks* typingMarks() const { return m_typingMarks.get(); }
    // What the Auto-check cards' reports go through.
    const SuggestionReporter::Services& reportServices() const { return m_services.reports; }
    // Takes the draft's Auto-check engine and connects its cards to this model.
    void setTypingMarks(std::unique_ptr<DraftTypingMarks> marks);
    // The column shows Auto-check's cards: no manual check shown, and an issue or more.
    bool showsTypingCards() const;
    std::vector<InlineIssue> typingIssues() const;
    // Accepts an Auto-check issue from its card: written as an ordinary edit, or dropped and its
    // paragraph checked again when the text under it changed.
    void acceptTypingIssue(const InlineIssue& issue);

    // ---- The manual check ----
    const SuggestionsDisplayState& displayState() const { return m_displayState; }
    bool hasChecked() const { return m_hasChecked; }
    const CheckSources& sources() const { return m_sources; }
    const std::optional<QString>& failureDetail() const { return m_failureDetail; }
    bool takesLonger() const { return m_takesLonger; }
    ReplacementScope replacementScope() const { return m_replacementScope; }
    const std::vector<Suggestion>& suggestions() const { return m_suggestions; }
    const std::vector<QUuid>& rowIDs() const { return m_rowIDs; }
    const QHash<QUuid, std::vector<Range>>& rowSpans() const { return m_rowSpans; }
    const QSet<QUuid>& staleRowIDs() const { return m_staleRowIDs; }
    const std::vector<Range>& editedRanges() const { return m_editedRanges; }
    const std::optional<std::chrono::milliseconds>& elapsed() const { return m_elapsed; }
    qint64 leftOutCount() const { return m_leftOutCount; }
    qint64 removals() const { return m_removals; }
    qint64 currentRequestID() const { return m_currentRequestID; }
    const QString& checkedText() const { return m_checkedText; }
    const std::optional<SuggestionReport::Answer>& reportAnswer() const { return m_reportAnswer; }
    const std::shared_ptr<SuggestionReporter>& reporter() const { return m_reporter; }
    bool reportedMissed() const { return m_reportedMissed; }

    bool hasUsableSelection() const;
    // The usable selection's text, else the whole text.
    QString textToCheck() const;
    // The range textToCheck reads.
    Range rangeToCheck() const;
    // Whether the text to check holds anything but white space, read only as far as the first.
    bool textToCheckHoldsWords() const;
    // What the check shortcut reads while Write is in front: the usable selection when it holds
    // text, else the whole text when it does, else none.
    std::optional<Range> rangeToRead() const;
    // A text to check longer than `countStart` whose start alone is over the token cap is judged
    // by its start: a key then reads no more of it than that start.
    static constexpr qsizetype countStart = 16'384;
    // Units read past a start to cut it at a character boundary.
    static constexpr qsizetype countLookahead = 16;
    // The start that firstCheckLength reads: the token budget runs out within 2 × 5001 + 1024
    // units, then a sentence's stretch.
    static constexpr qsizetype firstCheckReads = 2 * (5000 + 1) + 1024 + 1024;
    Count count();
    // How many units from the start of the text to check one check takes, ending at a sentence end
    // where it can.
    qint64 firstCheckLength() const;
    // The editor's underlines: the rows of the manual check (the focused row's marks flagged).
    std::vector<DraftIssueMark> issueMarks(std::optional<qsizetype> focusedRow) const;

    // Starts a check of `range` (within the text), or of the text to check when none.
    void runCheck(std::optional<Range> range = std::nullopt);
    // Abandons the running check; its reply is dropped. The state stays as it is.
    void cancelCheck();
    // Ends the shown check: no rows, no report, back to "no check".
    void clearCheck();

    QString statusText() const;
    std::optional<QString> detailText() const;
    std::optional<QString> leftOutText() const;

    // ---- Rows ----
    void accept(qsizetype index);
    void skip(qsizetype index);
    bool isStale(qsizetype index) const;
    void startReport(qsizetype index);
    void reportMissed();
    void cancelReport();
    bool canReportMissed() const;

    // The rule of the length hint's reply budget: the longest length, a multiple of 100, before
    // the token cap.
    static qint64 maxCheckChars(bool whole, qint64 variations, const std::optional<QString>& language);

Q_SIGNALS:
    // An observed value changed.
    void changed();
    // For the Write model: after every change of the text or the images, and of the profile.
    void draftTextChanged();
    void draftProfileChanged();

private:
    template <class T> void assign(T& field, const T& value)
    {
        if (field == value)
            return;
        field = value;
        Q_EMIT changed();
    }

    void shiftForEdit(const TextChange& change);
    void followTextChange(const std::optional<TextChange>& change);
    void clearRows();
    void setReporter(std::shared_ptr<SuggestionReporter> reporter);
    void removeRow(qsizetype index);
    QString checkLanguage() const;
    std::shared_ptr<SuggestionReporter> newReporter(SuggestionReporter::Kind kind, std::optional<QUuid> rowID,
                                                    SuggestionReporter::Draft draft, bool takesNote);

    QCoro::Task<> check(std::optional<Range> range, std::stop_token token);
    QCoro::Task<> refreshSources(qint64 requestID, bool always);
    std::vector<Suggestion> dropFormattingSuggestions(const std::vector<Suggestion>& suggestions, qint64 offset);
    void showSuggestions(const std::vector<Suggestion>& kept);

    ManualInputServices m_services;
    // The text, unless the editor's document is read instead.
    QString m_text;
    const DraftTextReader* m_document = nullptr;
    quint64 m_textRevision = 0;
    Images m_images;
    Range m_selection;
    bool m_isMarkdown = false;
    qint64 m_leftOutCount = 0;
    SuggestionsDisplayState m_displayState = SuggestionsDisplayState::empty(0);
    bool m_hasChecked = false;
    std::optional<DraftArrival> m_arrival;
    CheckSources m_sources;
    std::optional<QString> m_failureDetail;
    bool m_takesLonger = false;
    ReplacementScope m_replacementScope = ReplacementScope::wholeSelection;
    std::vector<Suggestion> m_suggestions;
    std::vector<QUuid> m_rowIDs;
    std::optional<SuggestionReport::Answer> m_reportAnswer;
    std::shared_ptr<SuggestionReporter> m_reporter;
    bool m_reportedMissed = false;
    QHash<QUuid, std::vector<Range>> m_rowSpans;
    QSet<QUuid> m_staleRowIDs;
    std::vector<Range> m_editedRanges;
    std::optional<std::chrono::milliseconds> m_elapsed;
    std::optional<QUuid> m_profileID;
    bool m_isApplyingInternalPatch = false;
    qint64 m_currentRequestID = 0;
    std::optional<Count> m_lastCount;
    // The start of the text firstCheckLength read, with what else decided it, and its answer.
    // Kept until an edit reaches what it read (forgetEditedStarts).
    struct FirstCheck {
        qsizetype location = 0;
        qsizetype length = -1;  // of the text to check; -1: longer than the start read
        bool whole = false;
        qint64 variations = 1;
        double rate = 0;
        friend bool operator==(const FirstCheck&, const FirstCheck&) = default;
    };
    mutable std::optional<std::pair<FirstCheck, qint64>> m_lastFirstCheck;
    // The answer of textToCheckHoldsWords for the text to check at `range`, read up to `reach`.
    struct HoldsWords {
        Range range;
        qsizetype reach = 0;
        bool answer = false;
    };
    mutable std::optional<HoldsWords> m_lastHoldsWords;
    std::optional<qsizetype> m_lastEditFrom;
    // The answers read from the text's start are dropped once a change reaches what they read.
    void forgetEditedStarts(const std::optional<TextChange>& change);
    qint64 m_removals = 0;
    QString m_checkedText;
    // The edits made since the running check's text left, to place its reply in today's text.
    std::vector<TextChange> m_editsSinceSent;
    bool m_awaitingReply = false;

    std::unique_ptr<DraftTypingMarks> m_typingMarks;

    TaskScope m_reportSends;
    TaskScope m_sourceReads;
    TaskScope m_checks;  // last: its tasks end before the fields they touch
};
