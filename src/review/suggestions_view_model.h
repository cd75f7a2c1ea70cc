#pragma once
// The state of one review of a checked selection: the fixes a check produced (whole or streamed),
// what the popup shows about them, which rows went stale or failed to write, accepting, skipping,
// accepting all with its timed undo, the copy fallback for text read by copying, answers kept per
// writing profile, the tone reading, the status texts and the problem reports. Main thread only.
//
// The shortcut router drives one check at a time (begin, the intake or a whole answer, fail,
// finish) and drops calls of superseded checks before they get here; the popup's views read the
// state and call the user's actions. Fixes are written through `Services::writeFix` (the
// accessibility writer in the app), never by the model itself. Every observed field emits
// `changed()` when its value changes; assigning the display state, the auto-check offer or the
// reporter always emits `layoutChanged()`. Where the user leaves the review, or asks for more than
// it holds, it emits a request; the popup, the check start and the review flow connect them.
//
// A facade over the objects of the review's concerns: the rows are its `ReviewRows`', the accept
// steps (accept, skip, accept all and its undo, the selection they keep current) its
// `ReviewAccepting`'s, the streaming progress its `ReviewStream`'s, the writing or copying of a fix
// its `ReviewWriteBack`'s, the problem reports its `ReviewReports`', the answers kept per profile
// its `ProfileAnswers`', the cards' read aloud its `ReviewSpeech`'s, the display state with the
// status texts and actions and the offers that hang on it its `ReviewStatus`', the notes around
// the cards its `ReviewNotes`'; the views and
// callers reach those parts' actions through them. Its own operations: the check and answers in
// suggestions_view_model.cpp, the streaming intake in suggestions_streaming.cpp, what the accept
// steps are told of the text in suggestions_accepting.cpp, the QML face in
// suggestions_view_qml.cpp.

#include "capture/write_result.h"
#include "cloud/check_sources.h"
#include "common/field_change.h"
#include "model/content_blocks.h"
#include "model/suggestion.h"
#include "model/suggestion_report.h"
#include "model/tone_reading.h"
#include "model/writing_profile.h"
#include "platform/accessibility.h"
#include "review/accept_all_undo.h"
#include "review/accepted_fix_edit.h"
#include "review/profile_answers.h"
#include "review/review_accepting.h"
#include "review/review_reports.h"
#include "review/review_notes.h"
#include "review/review_rows.h"
#include "review/review_speech.h"
#include "review/review_status.h"
#include "review/review_stream.h"
#include "review/review_view_texts.h"
#include "review/review_write_back.h"
#include "review/suggestion_reporter.h"
#include "review/suggestion_row.h"
#include "review/suggestions_display_state.h"

#include <QHash>
#include <QObject>
#include <QSet>
#include <QUuid>
#include <QVariantList>
#include <QVariantMap>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <variant>
#include <vector>

class Announcer;
class Clock;
class Pasteboard;
class ProfileStore;
class Speaker;
class SuggestionCardList;

class SuggestionsViewModel : public QObject {
    Q_OBJECT
    // What the popup's views read, in the shapes QML binds to; every one follows `changed`.
    Q_PROPERTY(bool showsCards READ showsCards NOTIFY changed)
    Q_PROPERTY(bool wholeSelection READ wholeSelection NOTIFY changed)
    Q_PROPERTY(bool awaitsProposals READ isLoadingProposals NOTIFY changed)
    Q_PROPERTY(QString headerTitle READ headerTitle NOTIFY changed)
    Q_PROPERTY(QString headerReserve READ headerReserve NOTIFY changed)
    Q_PROPERTY(bool showsProfileSwitch READ showsProfileSwitch NOTIFY changed)
    Q_PROPERTY(QString profileName READ profileName NOTIFY changed)
    Q_PROPERTY(double readLine READ readLine NOTIFY changed)
    Q_PROPERTY(QVariantMap sourceBar READ sourceBar NOTIFY changed)
    Q_PROPERTY(QVariantMap toneLine READ toneLine NOTIFY changed)
    Q_PROPERTY(bool awaitsTone READ awaitsTone NOTIFY changed)
    Q_PROPERTY(bool offersToneRewrite READ offersToneRewrite NOTIFY changed)
    Q_PROPERTY(QString yourText READ yourText NOTIFY changed)
    // The cards, keyed by row: the list the popup's card views are made from.
    Q_PROPERTY(QObject* cardList READ cardListObject CONSTANT)
    Q_PROPERTY(qint64 placeholderCount READ placeholderCount NOTIFY changed)
    Q_PROPERTY(QString checkedTextOrEmpty READ checkedTextOrEmpty NOTIFY changed)
    Q_PROPERTY(QString footerNote READ footerNote NOTIFY changed)
    Q_PROPERTY(QString autoCheckFace READ autoCheckFace NOTIFY changed)
    Q_PROPERTY(bool autoCheckHasFixes READ autoCheckHasFixes NOTIFY changed)
    // The parts the views read whole: the rows, the accept steps, the streaming progress, the
    // problem reports, the write-back, the cards' read aloud, the state and its status texts, the
    // notes around the cards.
    Q_PROPERTY(ReviewRows* rows READ rows CONSTANT)
    Q_PROPERTY(ReviewAccepting* accepting READ accepting CONSTANT)
    Q_PROPERTY(ReviewStream* stream READ stream CONSTANT)
    Q_PROPERTY(ReviewReports* reports READ reports CONSTANT)
    Q_PROPERTY(ReviewWriteBack* writeBack READ writeBack CONSTANT)
    Q_PROPERTY(ReviewSpeech* speech READ speech CONSTANT)
    Q_PROPERTY(ReviewStatus* status READ status CONSTANT)
    Q_PROPERTY(ReviewNotes* notes READ notes CONSTANT)
public:
    using WriteFix = ReviewWriteBack::WriteFix;

    struct Services {
        Clock* clock = nullptr;  // the undo window, the vacancy timer
        Announcer* announcer = nullptr;
        Pasteboard* pasteboard = nullptr;  // where copied fixes go
        WriteFix writeFix;
        SuggestionReporter::Services reports;  // the reports this review opens
        std::function<QStringList()> preferredLanguages;  // the user's languages, in order
        Speaker* speaker = nullptr;  // read-aloud of the cards; none hides their speak buttons
        ProfileStore* profiles = nullptr;  // the "Check again with" menu's profiles
    };

    enum class AutoCheckOffer { asking, turnedOn };

    using AcceptedEdit = AcceptedFixEdit;

    using Answer = ProfileAnswers::Answer;

    using AcceptedAll = AcceptAllUndo::AcceptedAll;

    static constexpr std::chrono::milliseconds undoTime = AcceptAllUndo::undoTime;

    SuggestionsViewModel(Services services, std::vector<Suggestion> suggestions, AXElement element,
                         std::optional<SuggestionRange> selectedTextRange, ReplacementScope replacementScope, QString profileName,
                         QObject* parent = nullptr);
    ~SuggestionsViewModel() override;

    // --- The check, in the router's order ---
    void begin(const WritingProfile& profile, const QString& text, bool takesLonger,
               const std::vector<ContentBlocks::Block>& blocks, SuggestionMode mode, bool awaitsTone);
    void showAnswer(std::vector<Suggestion> suggestions, qint64 leftOutCount,
                    std::optional<SuggestionReport::Answer> reportAnswer);
    void showNoSuggestions(qint64 inputUnitCount, qint64 leftOutCount, std::optional<SuggestionReport::Answer> reportAnswer);
    void fail(const QString& message, const std::optional<QString>& detail);
    void receiveTone(std::vector<ToneLabel> labels, bool fits, std::vector<ToneReading::Reason> because);
    void finish();

    // --- Streaming intake ---
    void receive(const std::vector<Suggestion>& batch);
    void streamEnded(qint64 leftOutCount, std::optional<SuggestionReport::Answer> reportAnswer);
    void streamBrokeOff(const QString& message, const std::optional<QString>& detail);
    void stopArriving();
    void clearPlaceholders(qint64 count) { m_stream.clearPlaceholders(count); }
    bool isLoadingProposals() const;
    std::optional<double> readFraction() const;

    // --- Profile answers ---
    Answer saveAnswer() const;
    void restoreAnswer(const Answer& answer, const WritingProfile& profile);

    // --- Accepting fixes ---
    WriteResult copyFixedText(const Suggestion& suggestion);
    void skipRow(const QUuid& id);
    bool isStale(qsizetype index) const;
    bool hadWriteError(qsizetype index) const;
    // What a row whose fix could not be put in place shows: a refused write, or a failed copy.
    ReviewCardProblem writeProblem() const;
    qsizetype acceptableCount() const;

    // --- Reports and profiles ---
    qint64 placeholderCount() const;
    bool offersToneRewrite() const;
    Q_INVOKABLE void reportMissed();
    void makeReporter(qsizetype index);
    void markMissedReported();
    void checkWithProfile(const WritingProfile& profile);
    void takeWayOut(ToneLabel label);

    // --- Fields ---
    ReviewRows* rows() { return &m_rows; }
    ReviewAccepting* accepting() { return &m_accepting; }
    ReviewStream* stream() { return &m_stream; }
    ReviewReports* reports() { return &m_reports; }
    ReviewWriteBack* writeBack() { return &m_writeBack; }
    ReviewSpeech* speech() { return &m_speech; }
    ReviewStatus* status() { return &m_status; }
    ReviewNotes* notes() { return &m_notes; }
    const std::vector<Suggestion>& suggestions() const { return m_rows.suggestions(); }
    const SuggestionsDisplayState& displayState() const { return m_status.displayState(); }
    void setDisplayState(const SuggestionsDisplayState& state);
    ReplacementScope replacementScope() const { return m_replacementScope; }
    const QString& profileName() const { return m_profileName; }
    const std::optional<QUuid>& profileID() const { return m_profileID; }
    const AXElement& element() const { return m_writeBack.element(); }
    const std::optional<SuggestionRange>& selectedTextRange() const { return m_accepting.selectedTextRange(); }
    const std::optional<QString>& targetAppName() const { return m_targetAppName; }
    void setTargetAppName(const std::optional<QString>& name)
    {
        assign(m_targetAppName, name);
        updateAcceptContext();
    }
    const std::optional<QString>& clipboardText() const { return m_writeBack.clipboardText(); }
    void setClipboardText(const std::optional<QString>& text) { m_writeBack.setClipboardText(text); }
    const std::optional<qint64>& selectionStart() const { return m_accepting.selectionStart(); }
    qint64 leftOutCount() const { return m_status.leftOutCount(); }
    const std::optional<QString>& copiedNote() const { return m_writeBack.copiedNote(); }
    const std::optional<QString>& emptyDetail() const { return m_status.emptyDetail(); }
    void setEmptyDetail(const std::optional<QString>& detail) { m_status.setEmptyDetail(detail); }
    const std::vector<QUuid>& rowIDs() const { return m_rows.rowIDs(); }
    const QSet<QUuid>& staleRowIDs() const { return m_rows.staleRowIDs(); }
    const QSet<QUuid>& writeErrorRowIDs() const { return m_rows.writeErrorRowIDs(); }
    const CheckSources& sources() const { return m_sources; }
    void setSources(const CheckSources& sources)
    {
        assign(m_sources, sources);
        updateAcceptContext();
    }
    const std::optional<QString>& failureDetail() const { return m_status.failureDetail(); }
    bool takesLonger() const { return m_takesLonger; }
    const std::optional<QString>& checkedText() const { return m_checkedText; }
    qint64 expected() const { return m_stream.expected(); }
    qint64 vacant() const { return m_stream.vacant(); }
    bool isArriving() const { return m_stream.isArriving(); }
    qint64 arrivedCount() const { return m_stream.arrivedCount(); }
    qint64 readEnd() const { return m_stream.readEnd(); }
    bool brokeOff() const { return m_stream.brokeOff(); }
    const std::vector<AcceptedEdit>& acceptedEdits() const { return m_accepting.acceptedEdits(); }
    bool isCheckingAgain() const { return m_isCheckingAgain; }
    const QHash<QUuid, Answer>& answers() const { return m_profileAnswers.answers(); }
    bool isFinished() const { return m_isFinished; }
    const std::optional<std::vector<Suggestion>>& comparisonBase() const { return m_profileAnswers.comparisonBase(); }
    bool hasAccepted() const { return m_accepting.hasAccepted(); }
    const std::optional<SuggestionReport::Answer>& reportAnswer() const { return m_reports.reportAnswer(); }
    SuggestionReporter* reporter() const { return m_reports.reporter(); }
    void setReporter(std::shared_ptr<SuggestionReporter> reporter);
    bool reportedMissed() const { return m_reports.reportedMissed(); }
    const std::optional<ToneReading>& tone() const { return m_tone; }
    const QString& toneContext() const { return m_toneContext; }
    bool awaitsTone() const { return m_awaitsTone; }
    SuggestionMode checkedMode() const { return m_checkedMode; }
    const std::optional<AutoCheckOffer>& autoCheckOffer() const { return m_autoCheckOffer; }
    void setAutoCheckOffer(const std::optional<AutoCheckOffer>& offer);
    bool autoCheckAsked() const { return m_autoCheckAsked; }
    void setAutoCheckAsked(bool asked) { assign(m_autoCheckAsked, asked); }
    // Whether a check start takes the review's requests for a check with another profile and for
    // a tone rewrite; without one the popup offers neither.
    bool offersRechecks() const { return m_offersRechecks; }
    void setOffersRechecks(bool offers) { assign(m_offersRechecks, offers); }
    qint64 removals() const { return m_rows.removals(); }
    const std::optional<AcceptedAll>& acceptedAll() const { return m_accepting.acceptedAll(); }
    bool isAcceptingAll() const { return m_accepting.isAcceptingAll(); }

    // --- The popup's views (the properties above and the actions they call) ---
    bool showsCards() const;
    bool wholeSelection() const { return m_replacementScope == ReplacementScope::wholeSelection; }
    QString headerTitle() const;
    QString headerReserve() const;
    bool showsProfileSwitch() const { return m_offersRechecks && !hasAccepted(); }
    double readLine() const;  // negative while no read line shows
    QVariantMap sourceBar() const;
    QVariantMap toneLine() const;
    QString yourText() const;
    QVariantList cards() const;
    SuggestionCardList* cardList() const { return m_cardList; }
    QObject* cardListObject() const;
    QString checkedTextOrEmpty() const { return m_checkedText.value_or(QString()); }
    bool reportOpen() const { return m_reports.reportOpen(); }
    QString footerNote() const;
    QString autoCheckFace() const;
    bool autoCheckHasFixes() const { return !m_rows.isEmpty() || m_accepting.acceptedAll().has_value(); }

    Q_INVOKABLE void reportCard(int index) { makeReporter(index); }
    Q_INVOKABLE void recheck();
    Q_INVOKABLE void leave();
    Q_INVOKABLE void editProfiles();
    Q_INVOKABLE void turnOnAutoCheck();
    Q_INVOKABLE void declineAutoCheck() { setAutoCheckOffer(std::nullopt); }
    Q_INVOKABLE void wayOut(const QString& label);
    // The sign-in of the popup's sign-in card and of a report that needs an account.
    Q_INVOKABLE void signIn(bool reauthenticate);
    Q_INVOKABLE void update();
    // {title, checked, badge, subtitle, id} per profile of the store, in its order.
    Q_INVOKABLE QVariantList profileChoices() const;
    Q_INVOKABLE void chooseProfile(const QString& id);
    // The "Check again with" menu: a section titled `menuTitle`, the profiles, a separator and
    // "Edit Profiles…", hanging below the anchor's view (a MenuAnchor).
    Q_INVOKABLE void openProfileMenu(QObject* anchor, const QString& menuTitle);
    // Spoken announcements of the popup: the state just shown, and a change of the count.
    Q_INVOKABLE void announceState();
    Q_INVOKABLE void announceCountChange(int before, int after);

Q_SIGNALS:
    // An observed field changed.
    void changed();
    // What the popup shows may have changed its size: the display state, the auto-check offer,
    // the tone line, the stream's end or the reporter.
    void layoutChanged();
    // The last card went (accepted, skipped, or a stream that ended with none), or Accept all's
    // undo ended.
    void emptied();
    // The user stopped the fixes still arriving.
    void arrivalStopped();

    // The user's requests that leave the review or reach past it; those that leave it come after
    // `leaveRequested()`.
    void recheckRequested();
    void leaveRequested();
    void editProfilesRequested();
    void profileCheckRequested(const WritingProfile& profile);
    void wayOutRequested(ToneLabel label);
    void autoCheckTurnedOn();
    void signInRequested(bool reauthenticate);
    void upgradeRequested();
    void updateRequested();
    void openInWriteRequested(const QString& text);

private:
    template <typename T> void assign(T& field, const T& value)
    {
        if (assignChanged(field, value))
            Q_EMIT changed();
    }
    // Hands the accept steps and the status what the review tells of the text, whenever that
    // changes.
    void updateAcceptContext();
    SuggestionReport::Mode reportMode() const;
    // A failure action the user chose on the status section.
    void runStatusAction(ReviewStatus::Action action);

    Services m_services;
    ReplacementScope m_replacementScope = ReplacementScope::sentence;
    QString m_profileName;
    std::optional<QUuid> m_profileID;
    ReviewWriteBack m_writeBack;
    std::optional<QString> m_targetAppName;
    CheckSources m_sources;
    bool m_takesLonger = false;
    std::optional<QString> m_checkedText;
    bool m_isCheckingAgain = false;
    ProfileAnswers m_profileAnswers;
    bool m_isFinished = false;
    std::optional<ToneReading> m_tone;
    QString m_toneContext;
    bool m_awaitsTone = false;
    SuggestionMode m_checkedMode = SuggestionMode::check;
    std::optional<AutoCheckOffer> m_autoCheckOffer;
    bool m_autoCheckAsked = false;
    bool m_offersRechecks = false;
    SuggestionCardList* m_cardList = nullptr;  // a child, kept equal to cards() on every change

    ReviewRows m_rows;
    ReviewReports m_reports;
    ReviewStream m_stream;
    ReviewSpeech m_speech;
    ReviewStatus m_status;
    ReviewNotes m_notes;

    // Last: it ends first (its undo window with it), so no undo expiry reaches a model being
    // destroyed.
    ReviewAccepting m_accepting;
};

// The "Check again with" menu: one choice per profile ({title, checked, badge, subtitle, id}),
// popped up below a MenuAnchor with "Edit Profiles…" after them.
QVariantList profileMenuChoices(const ProfileStore& profiles, const std::optional<QUuid>& current);
void popUpProfileMenu(QObject* anchor, const QString& menuTitle, const QVariantList& choices,
                      const std::function<void(const QString&)>& choose, const std::function<void()>& editProfiles);
// One card as the review card's view reads it.
QVariantMap suggestionCardMap(const SuggestionRow& row, bool proposals, std::optional<qsizetype> total,
                              const std::optional<ReviewCardProblem>& problem, const QString& acceptTitle,
                              const QString& speakMissing);
// The detail of the check's source line.
std::optional<QString> takesLongerText(const std::optional<CheckSources::Cloud>& cloud, bool takesLonger);
// Model and credential of an own-key source, the empty ones left out; none for the hosted service.
std::optional<QString> sourceLabel(const CheckSources::Cloud& cloud);
// The note of a selection with tables, images, code or lists; none for prose and headings alone.
std::optional<QString> mixedContentNote(const std::vector<ContentBlocks::Block>& blocks);
// Whether two answers hold the same fixes: location, length and replacement, in any order.
bool sameFixes(const std::vector<Suggestion>& a, const std::vector<Suggestion>& b);
// "312 characters", or "312 characters, checked by <source>".
QString checkedSummary(qint64 count, const std::optional<QString>& source);
