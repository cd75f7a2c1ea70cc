#pragma once
// One open problem report about an answer: the reasons offered for its kind, the reason with
// keyboard focus, the optional note, the sending and its outcome with the texts shown and
// announced. The creator supplies how the report about a reason is built (`draft`); reports go
// through the `ReportDelivery` of its services. Main thread only.

#include "model/suggestion_report.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QStringList>
#include <QUuid>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class Announcer;
class Clock;
class ReportDelivery;
class TaskScope;

class SuggestionReporter : public QObject, public std::enable_shared_from_this<SuggestionReporter> {
    Q_OBJECT
    // What the report's views read; every one follows `changed`.
    Q_PROPERTY(QString phaseName READ phaseName NOTIFY changed)
    Q_PROPERTY(QString phaseMessage READ phaseMessage NOTIFY changed)
    Q_PROPERTY(bool isOpen READ isOpen NOTIFY changed)
    Q_PROPERTY(bool showsNote READ showsNote NOTIFY changed)
    Q_PROPERTY(bool showsFailure READ showsFailure NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString privacyLine READ privacyLine NOTIFY changed)
    Q_PROPERTY(int focusedRow READ focusedRow NOTIFY changed)
    Q_PROPERTY(QStringList reasonLabels READ reasonLabels NOTIFY changed)
    Q_PROPERTY(QString note READ note WRITE setNote NOTIFY changed)
    Q_PROPERTY(QString noteCounter READ noteCounter NOTIFY changed)
public:
    enum class Kind { check, rewrite, translation, missed, ask, declinedAsk };

    struct Phase {
        enum class Case { sent, refused, choosing, noting, sending, failed, signInNeeded };
        Case kind = Case::choosing;
        QString message;  // sent: the thanks; refused: why

        static Phase sent(QString message) { return {Case::sent, std::move(message)}; }
        static Phase refused(QString message) { return {Case::refused, std::move(message)}; }
        static Phase of(Case kind) { return {kind, {}}; }
        friend bool operator==(const Phase&, const Phase&) = default;
    };

    using Draft = std::function<SuggestionReport(SuggestionReport::Reason)>;

    struct Services {
        // The account's report call; none: not signed in, and a send fails.
        ReportDelivery* delivery = nullptr;
        Announcer* announcer = nullptr;
        Clock* clock = nullptr;  // the thanks' hold
    };

    static constexpr qsizetype noteLimit = 500;  // UTF-16 units
    static constexpr std::chrono::seconds thanksHold{2};

    // Sending tasks run in `sends`, which must outlive the reporter's sends it cares about.
    SuggestionReporter(const Services& services, TaskScope& sends, std::optional<QUuid> rowID, Kind kind, bool isOwnKey,
                       Draft draft);

    const std::optional<QUuid>& rowID() const { return m_rowID; }
    Kind kind() const { return m_kind; }
    bool isOwnKey() const { return m_isOwnKey; }
    qsizetype focusedIndex() const { return m_focusedIndex; }
    const Phase& phase() const { return m_phase; }
    // Every assignment emits phaseAssigned, equal value or not.
    void setPhase(const Phase& phase);
    bool takesNote() const { return m_takesNote; }
    void setTakesNote(bool takesNote);
    const QString& note() const { return m_note; }
    void setNote(const QString& note);
    bool isFinished() const { return m_isFinished; }
    bool sendsFromNote() const { return m_sendsFromNote; }
    bool retriesFailure() const { return m_retriesFailure; }

    bool isOpen() const;
    bool showsNote() const;
    bool showsFailure() const;
    void moveFocus(qsizetype step);
    // True when a sending started.
    bool confirm();
    bool choose(SuggestionReport::Reason reason);
    void submit(SuggestionReport::Reason reason);
    void finish();

    const std::vector<SuggestionReport::Reason>& reasons() const;
    QString title() const;
    QString reasonLabel(SuggestionReport::Reason reason) const;
    QString privacyLine() const;
    QString thanksText(SuggestionReport::Reason reason) const;

    // --- The reason list's view ---
    QString phaseName() const;
    const QString& phaseMessage() const { return m_phase.message; }
    int focusedRow() const { return int(m_focusedIndex); }
    // The labels of the rows shown: the note's single reason while the note shows.
    QStringList reasonLabels() const;
    QString noteCounter() const;
    Q_INVOKABLE void chooseRow(int row);
    Q_INVOKABLE bool confirmFocused() { return confirm(); }
    Q_INVOKABLE void moveRowFocus(int step) { moveFocus(step); }
    // Send and Return in the note field: only while the note is being written.
    Q_INVOKABLE void sendNote();
    // Back and Escape in the note field: only while the note is being written.
    Q_INVOKABLE void leaveNote();

Q_SIGNALS:
    // An observed property changed.
    void changed();
    // The phase was assigned, equal value or not: the owner's card redraws around the form.
    void phaseAssigned();
    // A sent report's thanks were held: the owner closes the form and moves on.
    void finished();

private:
    void applyFailure(std::exception_ptr failure);

    Services m_services;
    TaskScope& m_sends;
    const std::optional<QUuid> m_rowID;
    const Kind m_kind;
    const bool m_isOwnKey;
    const Draft m_draft;
    qsizetype m_focusedIndex = 0;
    Phase m_phase;
    bool m_takesNote = false;
    QString m_note;
    bool m_isFinished = false;
    bool m_sendsFromNote = false;
    bool m_retriesFailure = false;
};

// The note cut to at most 500 UTF-16 units of whole characters.
QString clippedNote(const QString& text);
