#pragma once
// The inline engine's state for the one text field of another app that the inline assistant
// follows: the text as last read, the answers of its paragraphs (keyed by paragraph text, so they
// survive edits elsewhere and equal paragraphs share one), the caret and a settled selection, and
// the waits, check passes and refresh loop. Overlays, the badge and the cards read its issues and
// flags and hear of changes through `changed`. Offsets and lengths are UTF-16 units.
//
// The type-level operations (choosing paragraphs, the local language test, one paragraph's
// request with every failure turned into an outcome, turning a reply into issues) hold no state,
// so that Write's as-you-type checking runs the same rules with its own sets.
//
// Main thread only. Tasks hold the session through its task scopes and end with it.

#include "capture/ax_attributes.h"
#include "capture/write_result.h"
#include "common/task_scope.h"
#include "inline/editor_geometry.h"
#include "inline/field_writer.h"
#include "inline/inline_check_service.h"
#include "inline/inline_issue.h"
#include "inline/paragraph_memory.h"
#include "model/inline_check.h"
#include "model/personal_dictionary.h"
#include "model/provider_catalog.h"

#include <QCoro/QCoroTask>
#include <QHash>
#include <QObject>
#include <QSet>
#include <QString>
#include <QUuid>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <stop_token>
#include <variant>
#include <vector>

class Accessibility;
class AXObserver;
class Clock;
class InlineWritingContext;
class LanguageRecognizer;
class SecureEventInput;
class SharedInlineChecks;
class UpdateRequired;

// Everything a session reads and calls outside itself.
struct EditorSessionServices {
    Accessibility& accessibility;
    SecureEventInput& secureInput;
    Clock& clock;
    SharedInlineChecks& shared;
    const UpdateRequired* updateRequired = nullptr;  // none: never outdated
    // Each paragraph's check, and the local language test (none: every paragraph is sent).
    InlineCheckService& checkService;
    const LanguageRecognizer* recognizer = nullptr;
    // The steering, the languages and the personal dictionary.
    InlineWritingContext& context;
    // Writes the fixes and their undo.
    FieldWriter& writer;
};

class EditorSession : public QObject {
    Q_OBJECT
public:
    using Duration = std::chrono::milliseconds;
    static constexpr qsizetype oversizedAbove = 20000;
    static constexpr qsizetype offeredLanguagesSent = 10;
    static constexpr Duration checkWait{1000};
    static constexpr Duration indicatorDelay{300};
    static constexpr Duration selectionSettles{250};
    static constexpr Duration refreshEvery{250};

    // The result of one paragraph's request.
    struct Answered {
        InlineCheckReply reply;
        friend bool operator==(const Answered&, const Answered&) = default;
    };
    struct Failed {
        QString text;
        friend bool operator==(const Failed&, const Failed&) = default;
    };
    struct RateLimited {
        QString text;
        std::optional<Duration> retryAfter;
        friend bool operator==(const RateLimited&, const RateLimited&) = default;
    };
    struct Busy {
        QString text;
        std::optional<Duration> retryAfter;
        friend bool operator==(const Busy&, const Busy&) = default;
    };
    struct TooLong {
        friend bool operator==(const TooLong&, const TooLong&) = default;
    };
    struct Dropped {
        friend bool operator==(const Dropped&, const Dropped&) = default;
    };
    using InlineCheckOutcome = std::variant<Answered, Failed, RateLimited, Busy, TooLong, Dropped>;

    // A fix written by accept, kept by the caller for undo.
    struct AcceptedFix {
        qint64 location = 0;
        QString original;
        QString replacement;
        friend bool operator==(const AcceptedFix&, const AcceptedFix&) = default;
    };
    struct AcceptAllResult {
        std::vector<AcceptedFix> accepted;
        std::optional<InlineIssue> failed;  // the issue whose write gave an accessibility error
    };

    EditorSession(AXElement element, ParagraphMemory& memory, EditorSessionServices services);
    ~EditorSession() override;

    // ---- Following the field (editor_session.cpp) ----
    // False when the field cannot be followed; nothing stays registered then.
    bool registerWith(AXObserver& observer);
    void unregister();
    // The first read; `previousText` is the text this editor had when its last session ended
    // moments ago (the owner decides), so that paragraphs written in between count as new.
    void attach(const std::optional<QString>& previousText);
    // attach in two steps, so that an owner can give each a turn of the event loop of its own (in
    // a slow app each holds the main thread for a while): the text, then the route through the
    // field's geometry that remembered issues need to be drawn.
    // `typed`: the session begins on a text change heard before the field's focus (a word
    // processor whose paragraph is named focused only once the keys are handled, or an editor
    // loading a file): only the paragraph that the caret ends was typed, the rest was there.
    void attachText(const std::optional<QString>& previousText, bool typed = false);
    void routeForRecalled();  // editor_session_recall.cpp, with the answers recalled
    void textChanged();
    void selectionChanged();
    // The same words still selected when the session begins (the user comes back from a card of
    // ours that took the keys): settled at once, as they were before.
    void resumeSelection(SuggestionRange range, QStringView words);
    void detach();
    // While held (one of our own writes is under way), the session reads nothing of the field:
    // refreshes, checks and a settling selection wait, and run once it is released.
    void setHeld(bool held);
    bool isHeld() const { return m_held; }
    TextSpace chromiumTextMap();

    // ---- Checking (editor_session_passes.cpp; the route in editor_session_geometry.cpp) ----
    void scheduleCheck();
    void checkPass(bool force);
    void checkNow();
    bool tier2();
    void abandonInFlight();

    // ---- Fixes (editor_session_fixes.cpp) ----
    QCoro::Task<WriteResult> accept(InlineIssue issue);
    QCoro::Task<AcceptAllResult> acceptAll(std::vector<InlineIssue> issues);
    QCoro::Task<int> undoAccepted(std::vector<AcceptedFix> fixes);
    void skip(const InlineIssue& issue);

    // ---- What to show (editor_session_issues.cpp) ----
    std::vector<InlineIssue> allIssues() const;
    // All issues but the word being typed: the one that holds the caret while the caret stays
    // where the user's last edit left it. A caret moved there (a click on an underline) shows it.
    std::vector<InlineIssue> visibleIssues() const;
    std::optional<ParagraphLanguage> caretParagraphLanguage() const;
    std::optional<ParagraphLanguage> shownLanguage() const;
    std::optional<QString> languageOf(const Paragraph& paragraph) const;

    // ---- Type-level rules, shared with Write (editor_session_rules.cpp) ----
    static std::vector<Paragraph> pickParagraphs(QStringView text, const QSet<QString>& checked, const QSet<QString>& baseline,
                                                 const QSet<QString>& failed,
                                                 const QHash<QString, ParagraphLanguage>& paragraphLanguages, bool force);
    static std::vector<Paragraph> pickParagraphs(std::vector<Paragraph> paragraphs, const QSet<QString>& checked,
                                                 const QSet<QString>& baseline, const QSet<QString>& failed,
                                                 const QHash<QString, ParagraphLanguage>& paragraphLanguages, bool force);
    static std::optional<Paragraph> paragraphAt(qint64 location, QStringView text);
    static std::optional<Paragraph> paragraphAt(qint64 location, std::vector<Paragraph> paragraphs);
    // A skipped reply when the text is surely in a language outside `accepted`; none to send.
    static std::optional<InlineSkippedReply> detectLanguage(const QString& text, const QStringList& accepted,
                                                            const QStringList& offered, const LanguageRecognizer& recognizer);
    // Never throws; a cancelled wait ends with Cancelled.
    static QCoro::Task<InlineCheckOutcome> requestCheck(InlineCheckRequest request, InlineCheckService& service,
                                                        const LanguageRecognizer* recognizer, QStringList offered,
                                                        std::stop_token token = {});
    // The issues of a reply, relative to the paragraph, by location.
    static std::vector<InlineIssue> takeAnswer(const InlineCheckReply& reply, const QString& paragraph,
                                               const LanguageRecognizer* recognizer);
    static std::vector<InlineIssue> splitSuggestions(const std::vector<Suggestion>& suggestions,
                                                     const std::optional<SuggestionReport::Answer>& answer);
    static std::vector<InlineIssue> vetIssues(std::vector<InlineIssue> issues, const QString& paragraph,
                                              const LanguageRecognizer* recognizer);
    static std::vector<InlineIssue> dictionaryFiltered(const std::vector<InlineIssue>& issues, const DictionaryMatcher& matcher,
                                                       bool updateRequired);
    // The steering context of inline checks made from the default profile's.
    static SuggestionSteeringContext inlineSteering(const SuggestionSteeringContext& profile);
    // `original`, U+001F, `replacement`.
    static QString skipKey(const InlineIssue& issue);
    static QSet<QString> baselineParagraphs(QStringView text, const std::optional<QString>& previousText);
    static QSet<QString> paragraphTexts(QStringView text);
    static QSet<QString> paragraphTexts(std::vector<Paragraph> paragraphs);

    // ---- Read by overlays and cards ----
    const AXElement& element() const { return m_element; }
    EditorGeometry& geometry() { return m_geometry; }
    const QString& text() const { return m_text; }
    const std::optional<AXRange>& caret() const { return m_caret; }
    const std::optional<SuggestionRange>& settledSelection() const { return m_settledSelection; }
    bool isOversized() const { return m_isOversized; }
    const std::optional<QString>& failure() const { return m_failure; }
    bool showsChecking() const { return m_showsChecking; }
    bool isChecking() const { return m_isChecking; }
    bool checkedNow() const { return m_checkedNow; }
    qint64 userEdits() const { return m_userEdits; }
    bool isUnread() const { return m_unread; }
    const QSet<QString>& baseline() const { return m_baseline; }
    const QSet<QString>& checked() const { return m_checked; }
    const QSet<QString>& failed() const { return m_failed; }
    const QHash<QString, QUuid>& keys() const { return m_keys; }
    const QHash<QString, std::vector<InlineIssue>>& results() const { return m_results; }

    // Tells the views to redraw now, held or not: for changes the session cannot see (the window
    // moved, the dictionary changed).
    void announceChange() { Q_EMIT changed(); }

    // ---- Set by the owner ----
    std::function<bool()> marksRun = [] { return true; };

Q_SIGNALS:
    // What the session shows changed: its text, issues, caret, selection or flags.
    void changed();
    // The second probe of the field (its lines on screen) failed, or passed by `route`, after
    // `tier2` of work.
    void demoted(std::chrono::milliseconds tier2);
    void supported(EditorGeometry::Route route, std::chrono::milliseconds tier2);

private:
    struct EditedPair {
        Paragraph old;
        Paragraph now;
    };
    struct PassInputs {
        std::vector<Paragraph> paragraphs;
        std::optional<Duration> backoffSnapshot;
        SuggestionSteeringContext steering;
        QStringList languages;
        bool force = false;
    };

    bool secureInputOn() const;
    SuggestionSteeringContext steeringNow() const;
    QStringList languagesNow() const;
    void recallAnswers();
    void readCaret();
    std::optional<AXRange> readSelectedRange();
    // True when it took a paragraph out of the baseline.
    bool takeCaretParagraphAsTyped();
    void carryIssues(const InlineIssue::ChangedSpan& span, const QString& newText);
    std::optional<EditedPair> editedParagraphs(QStringView oldText, QStringView newText,
                                               const InlineIssue::ChangedSpan& span);
    // The paragraphs of the text as last read.
    std::vector<Paragraph> paragraphs() const { return m_split.paragraphs(m_text); }
    void trimToParagraphs();
    void settleSelection();
    // A non-empty `caret` settles once it has stayed for `selectionSettles`.
    void awaitSettling();
    // `changed`, or noted for the release while held.
    void notifyChange();
    void setChecking(bool checking);
    void cancelPass();
    QCoro::Task<> runPass(PassInputs inputs, std::stop_token token);
    QCoro::Task<> checkParagraph(const Paragraph& paragraph, const PassInputs& inputs, std::stop_token token);
    void handleOutcome(const InlineCheckOutcome& outcome, const QString& paragraph, const PassInputs& inputs);
    void fileAnswer(std::vector<InlineIssue> issues, std::optional<ParagraphLanguage> language, const QString& paragraph,
                    const PassInputs& inputs);
    void applyAccepted(const InlineIssue& issue, const QString& newText);
    void dropStale(const InlineIssue& issue);
    void afterWrite(const std::optional<QString>& newText);
    QCoro::Task<> waitThenCheck(Duration wait, std::stop_token token);
    QCoro::Task<> refreshLoop(std::stop_token token);
    std::vector<InlineIssue> withoutSkipped(std::vector<InlineIssue> issues) const;
    bool hasParagraph(const QString& paragraph) const;

    AXElement m_element;
    EditorSessionServices m_services;
    ParagraphMemory& m_memory;
    EditorGeometry m_geometry;
    QString m_text;
    mutable ParagraphSplitter m_split;
    QHash<QString, std::vector<InlineIssue>> m_results;
    QSet<QString> m_checked;
    QHash<QString, ParagraphLanguage> m_paragraphLanguages;
    QSet<QString> m_baseline;
    QSet<QString> m_skipped;
    QHash<QString, QUuid> m_keys;
    QSet<QString> m_failed;
    qint64 m_userEdits = 0;
    bool m_isAccepting = false;
    bool m_held = false;
    struct HeldWork {
        bool change = false;
        bool check = false;
        bool selection = false;
    } m_heldWork;
    std::optional<QString> m_written;
    std::optional<AXRange> m_caret;
    // Where the user's last edit of the text ended; none after our own writes.
    std::optional<qint64> m_typedAt;
    std::optional<SuggestionRange> m_settledSelection;
    bool m_isChecking = false;
    bool m_showsChecking = false;
    bool m_isOversized = false;
    std::optional<QString> m_failure;
    bool m_queued = false;
    std::optional<QUuid> m_inFlight;
    std::vector<std::pair<AXElement, QString>> m_registered;
    AXObserver* m_observer = nullptr;
    bool m_unread = false;
    bool m_missedAnswers = false;  // the app did not answer at a refresh
    bool m_placesQueued = false;   // a redraw waits for the event loop, for places that came in
    bool m_passPutOff = false;     // a pass waits for the app to answer its line reads
    bool m_checkedNow = false;
    std::optional<TextSpace> m_spaceRead;
    // Tells coroutines that outlive an await whether the session is still there.
    std::shared_ptr<char> m_alive = std::make_shared<char>();
    // Last, so that they end before the fields their tasks use.
    TaskScope m_checkingShows;
    TaskScope m_selectionTimer;
    TaskScope m_poll;
    TaskScope m_pending;
    TaskScope m_pass;
};
