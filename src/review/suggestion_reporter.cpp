/*
 * Runs one report from the choice of a reason to its outcome. choose or confirm leads to submit,
 * either directly or by way of the note, and submit moves the phase to sending and starts the
 * delivery as a task. The task ends in thanks and finish, or in applyFailure, which chooses
 * between refused, signed out and a failure that can be tried again. m_phase guards the steps, so
 * calls that do not suit the current phase are ignored. Views follow through changed,
 * phaseAssigned and finished.
 */
#include "review/suggestion_reporter.h"

#include "common/clock.h"
#include "common/icu_text.h"
#include "common/task_scope.h"
#include "review/announcer.h"
#include "review/report_delivery.h"

#include <QCoreApplication>

namespace {

using Reason = SuggestionReport::Reason;

// Gives tr() the context SuggestionReporter within this file.
struct SuggestionReporterTexts {
    Q_DECLARE_TR_FUNCTIONS(SuggestionReporter)
};

// The order of a list is the order of its rows: m_focusedIndex and chooseRow count along it. The
// lists are static, so the returned reference stays valid after the call.
const std::vector<Reason>& reasonsOfKind(SuggestionReporter::Kind kind)
{
    using Kind = SuggestionReporter::Kind;
    static const std::vector<Reason> check{Reason::notAMistake, Reason::fixWrong,  Reason::changedMeaning,
                                           Reason::wrongTone,   Reason::offensive, Reason::other};
    static const std::vector<Reason> rewrite{Reason::fixWrong, Reason::changedMeaning, Reason::wrongTone, Reason::offensive,
                                             Reason::other};
    static const std::vector<Reason> missed{Reason::missed};
    static const std::vector<Reason> ask{Reason::missedAsk, Reason::inaccurate, Reason::wrongTone, Reason::offensive,
                                         Reason::other};
    static const std::vector<Reason> declinedAsk{Reason::wrongDecline, Reason::other};
    switch (kind) {
    case Kind::check: return check;
    case Kind::rewrite:
    case Kind::translation: return rewrite;
    case Kind::missed: return missed;
    case Kind::ask: return ask;
    case Kind::declinedAsk: return declinedAsk;
    }
    return check;
}

bool isAskKind(SuggestionReporter::Kind kind)
{
    return kind == SuggestionReporter::Kind::ask || kind == SuggestionReporter::Kind::declinedAsk;
}

}  // namespace

// Without a delivery, or with one that is not signed in, the reporter goes straight to
// signInNeeded, a phase in which choose refuses every reason.
SuggestionReporter::SuggestionReporter(const Services& services, TaskScope& sends, std::optional<QUuid> rowID, Kind kind,
                                       bool isOwnKey, Draft draft)
    : m_services(services), m_sends(sends), m_rowID(rowID), m_kind(kind), m_isOwnKey(isOwnKey), m_draft(std::move(draft))
{
    if (!m_services.delivery || !m_services.delivery->signedIn())
        setPhase(Phase::of(Phase::Case::signInNeeded));
}

// changed is sent for a different phase only, while phaseAssigned is sent each time, even when the
// same phase is set again. The new phase is stored before either signal, so receivers read the new
// state.
void SuggestionReporter::setPhase(const Phase& phase)
{
    const bool differs = !(m_phase == phase);
    m_phase = phase;
    if (differs)
        Q_EMIT changed();
    Q_EMIT phaseAssigned();
}

void SuggestionReporter::setTakesNote(bool takesNote)
{
    if (m_takesNote == takesNote)
        return;
    m_takesNote = takesNote;
    Q_EMIT changed();
}

// The limit counts UTF-16 units, as size() does. A note that is too long is cut, not refused, and
// typing past the limit therefore ends in the same kept text and sends no signal.
void SuggestionReporter::setNote(const QString& note)
{
    const QString kept = note.size() > noteLimit ? clippedNote(note) : note;
    if (m_note == kept)
        return;
    m_note = kept;
    Q_EMIT changed();
}

bool SuggestionReporter::isOpen() const
{
    return m_phase.kind != Phase::Case::sent && m_phase.kind != Phase::Case::refused;
}

// The phase alone cannot tell where a sending report came from, so m_sendsFromNote keeps the note
// in view while it is sent. showsFailure does the same for a retry through m_retriesFailure.
bool SuggestionReporter::showsNote() const
{
    return m_phase.kind == Phase::Case::noting || (m_phase.kind == Phase::Case::sending && m_sendsFromNote);
}

bool SuggestionReporter::showsFailure() const
{
    return m_phase.kind == Phase::Case::failed || (m_phase.kind == Phase::Case::sending && m_retriesFailure);
}

// The focus stops at the ends and does not wrap: with 5 reasons, a step of 1 from index 4 stays at
// 4, and a step of -1 from 0 stays at 0. While a note is being written the focus does not move.
void SuggestionReporter::moveFocus(qsizetype step)
{
    if (m_phase.kind == Phase::Case::noting)
        return;
    const qsizetype count = qsizetype(reasons().size());
    qsizetype index = 0;
    if (count > 0) {
        const qsizetype sum = m_focusedIndex + step;
        index = sum < 1 ? 0 : std::min(sum, count - 1);
    }
    if (index != m_focusedIndex) {
        m_focusedIndex = index;
        Q_EMIT changed();
    }
}

// True means that a report was submitted. False also covers the case where choose merely opened
// the note. In the noting phase submit is called directly, because choose does not accept that
// phase.
bool SuggestionReporter::confirm()
{
    if (m_phase.kind == Phase::Case::noting) {
        submit(Reason::other);
        return true;
    }
    if (m_focusedIndex >= 0 && m_focusedIndex < qsizetype(reasons().size()))
        return choose(reasons()[std::size_t(m_focusedIndex)]);
    return false;
}

bool SuggestionReporter::choose(Reason reason)
{
    // Refusing the sending phase keeps a second choice from starting a second delivery.
    if (m_phase.kind != Phase::Case::choosing && m_phase.kind != Phase::Case::failed)
        return false;
    const auto& list = reasons();
    // Moves the focus to the chosen reason, so that a reason picked by other means than the keys
    // leaves the focus in the right row.
    if (const auto found = std::find(list.begin(), list.end(), reason); found != list.end()) {
        const qsizetype index = found - list.begin();
        if (index != m_focusedIndex) {
            m_focusedIndex = index;
            Q_EMIT changed();
        }
    }
    // The note opens from the choosing phase only. After a failure "other" is sent again at once,
    // and submit still attaches the note already written.
    if (reason == Reason::other && m_takesNote && !m_isOwnKey && m_phase.kind == Phase::Case::choosing) {
        setPhase(Phase::of(Phase::Case::noting));
        return false;
    }
    submit(reason);
    return true;
}

void SuggestionReporter::submit(Reason reason)
{
    // Both origins must be read before setPhase below replaces the phase they are taken from.
    const bool fromNote = m_phase.kind == Phase::Case::noting;
    const bool retry = m_phase.kind == Phase::Case::failed;
    if (m_sendsFromNote != fromNote || m_retriesFailure != retry) {
        m_sendsFromNote = fromNote;
        m_retriesFailure = retry;
        Q_EMIT changed();
    }
    setPhase(Phase::of(Phase::Case::sending));
    // The report is built anew for each attempt, so a retry may carry another reason.
    SuggestionReport report = m_draft(reason);
    if (reason == Reason::other && m_takesNote && !m_isOwnKey) {
        const QString trimmed = m_note.trimmed();
        // A note of nothing but white space is sent as no note.
        report.note = trimmed.isEmpty() ? std::nullopt : std::optional<QString>(trimmed);
    }
    m_sends.start(
        [weak = weak_from_this(), delivery = m_services.delivery, report = std::move(report), reason](
            std::stop_token token) -> QCoro::Task<> {
            std::exception_ptr failure;
            try {
                if (delivery)
                    co_await delivery->send(report);
                else
                    throw SuggestionReport::Failure(SuggestionReport::Failure::Kind::failed);
            } catch (const Cancelled&) {
                // Cancellation passes through, so that it is not shown as a failed report.
                throw;
            } catch (...) {
                // Kept for later, so that the checks for cancellation and for a living reporter
                // come before any outcome is shown.
                failure = std::current_exception();
            }
            throwIfCancelled(token);
            const std::shared_ptr<SuggestionReporter> reporter = weak.lock();
            // The reporter went away during the delivery, so there is nobody to show the outcome
            // to.
            if (!reporter)
                co_return;
            if (failure) {
                reporter->applyFailure(failure);
                co_return;
            }
            const QString thanks = reporter->thanksText(reason);
            reporter->setPhase(Phase::sent(thanks));
            if (reporter->m_services.announcer)
                reporter->m_services.announcer->post(thanks);
            // The reporter is held through the hold, so a sent report always finishes.
            if (reporter->m_services.clock)
                co_await reporter->m_services.clock->sleep(thanksHold, token);
            reporter->finish();
        });
}

// Must be called with an exception held, as it is thrown again here to learn its type. Anything
// other than a SuggestionReport::Failure leaves kind empty, matches none of the comparisons and
// ends as a plain failure. The phase is set before the announcement is posted.
void SuggestionReporter::applyFailure(std::exception_ptr failure)
{
    std::optional<SuggestionReport::Failure::Kind> kind;
    try {
        std::rethrow_exception(failure);
    } catch (const SuggestionReport::Failure& reportFailure) {
        kind = reportFailure.kind();
    } catch (...) {
    }
    using FailureKind = SuggestionReport::Failure::Kind;
    QString announcement;
    if (kind == FailureKind::paused || kind == FailureKind::limited) {
        const QString message = kind == FailureKind::paused ? SuggestionReporterTexts::tr("Reports are paused right now.")
            : isAskKind(m_kind) ? SuggestionReporterTexts::tr("You\u2019ve sent all the reports you can for now. Thanks for every one.")
                                : SuggestionReporterTexts::tr("Report limit reached for now. Thanks!");
        // refused closes the report, as isOpen shows, whereas failed below lets choose try again.
        setPhase(Phase::refused(message));
        announcement = message;
    } else if (kind == FailureKind::signedOut) {
        setPhase(Phase::of(Phase::Case::signInNeeded));
        announcement = SuggestionReporterTexts::tr("Sign in to send a report");
    } else {
        setPhase(Phase::of(Phase::Case::failed));
        announcement = SuggestionReporterTexts::tr("Couldn\u2019t send the report. Check your connection, then try once more.");
    }
    if (m_services.announcer)
        m_services.announcer->post(announcement);
}

void SuggestionReporter::finish()
{
    // Acts once, and only after a sent report. The flag is set before the signals, so a receiver
    // that calls finish again gets no further.
    if (m_phase.kind != Phase::Case::sent || m_isFinished)
        return;
    m_isFinished = true;
    Q_EMIT changed();
    Q_EMIT finished();
}

const std::vector<Reason>& SuggestionReporter::reasons() const
{
    return reasonsOfKind(m_kind);
}

QString SuggestionReporter::title() const
{
    switch (m_kind) {
    case Kind::check: return SuggestionReporterTexts::tr("What\u2019s wrong with this suggestion?");
    case Kind::rewrite: return SuggestionReporterTexts::tr("What\u2019s wrong with this rewrite?");
    case Kind::translation: return SuggestionReporterTexts::tr("What\u2019s wrong with this translation?");
    case Kind::missed: return SuggestionReporterTexts::tr("Did the check miss a mistake?");
    case Kind::ask:
    case Kind::declinedAsk: return SuggestionReporterTexts::tr("What went wrong?");
    }
    return {};
}

QString SuggestionReporter::reasonLabel(Reason reason) const
{
    switch (reason) {
    case Reason::notAMistake: return SuggestionReporterTexts::tr("It wasn\u2019t a mistake");
    // The same reason is worded after what was reported: a translation, a rewrite or, for the
    // rest, a fix.
    case Reason::fixWrong:
        return m_kind == Kind::translation ? SuggestionReporterTexts::tr("The translation is wrong")
            : m_kind == Kind::rewrite      ? SuggestionReporterTexts::tr("The rewrite is wrong")
                                           : SuggestionReporterTexts::tr("The fix is wrong");
    case Reason::changedMeaning: return SuggestionReporterTexts::tr("It changed what I meant");
    case Reason::wrongTone: return m_kind == Kind::ask ? SuggestionReporterTexts::tr("Wrong tone or language") : SuggestionReporterTexts::tr("Wrong tone");
    case Reason::offensive: return SuggestionReporterTexts::tr("It\u2019s offensive or harmful");
    case Reason::other: return SuggestionReporterTexts::tr("Something else");
    case Reason::missed: return SuggestionReporterTexts::tr("It missed a mistake");
    case Reason::missedAsk: return SuggestionReporterTexts::tr("It didn\u2019t do what I asked");
    case Reason::inaccurate: return SuggestionReporterTexts::tr("It\u2019s wrong or made up");
    case Reason::wrongDecline: return SuggestionReporterTexts::tr("It shouldn\u2019t have been turned away");
    }
    return {};
}

// The two ask kinds are answered before the own key is looked at, so an own key changes the
// wording for the remaining kinds only.
QString SuggestionReporter::privacyLine() const
{
    if (m_kind == Kind::ask)
        return SuggestionReporterTexts::tr("Sends your reason to Parlavent with this ask, your text and the answer. Parlavent may read "
                          "them to fix the problem.");
    if (m_kind == Kind::declinedAsk)
        return SuggestionReporterTexts::tr("Sends your reason and your ask to Parlavent, but not your text.");
    return m_isOwnKey ? SuggestionReporterTexts::tr("Sends your reason, not your text or your key.")
                      : SuggestionReporterTexts::tr("Sends your reason, not your text. Parlavent may read this check to fix it.");
}

// The same text serves the sent phase and the announcement, so what is shown and what is spoken
// agree.
QString SuggestionReporter::thanksText(Reason reason) const
{
    if (isAskKind(m_kind))
        return reason == Reason::offensive ? SuggestionReporterTexts::tr("Report sent. Every report like this is reviewed.")
                                           : SuggestionReporterTexts::tr("Report sent. Reports like this help improve Ask.");
    return reason == Reason::offensive ? SuggestionReporterTexts::tr("Report sent. Each one is reviewed.") : SuggestionReporterTexts::tr("Report sent. Thanks!");
}

// Keeps as many whole characters as fit. If the limit were 2, a letter followed by an emoji of two
// units would have boundaries 0, 1 and 3; 3 is too far, so the letter alone stays. Cutting at the
// limit itself could split the emoji.
QString clippedNote(const QString& text)
{
    const std::vector<qsizetype> bounds = icu_text::graphemeBoundaries(text);
    qsizetype end = 0;
    for (std::size_t c = 1; c < bounds.size() && bounds[c] <= SuggestionReporter::noteLimit; ++c)
        end = bounds[c];
    return text.left(end);
}

// The names are fixed identifiers and are not translated, so they can be compared in any language.
QString SuggestionReporter::phaseName() const
{
    switch (m_phase.kind) {
    case Phase::Case::sent:
        return QStringLiteral("sent");
    case Phase::Case::refused:
        return QStringLiteral("refused");
    case Phase::Case::choosing:
        return QStringLiteral("choosing");
    case Phase::Case::noting:
        return QStringLiteral("noting");
    case Phase::Case::sending:
        return QStringLiteral("sending");
    case Phase::Case::failed:
        return QStringLiteral("failed");
    case Phase::Case::signInNeeded:
        return QStringLiteral("signInNeeded");
    }
    return {};
}

QStringList SuggestionReporter::reasonLabels() const
{
    // While the note is shown the list shrinks to the one reason it belongs to.
    if (showsNote())
        return {reasonLabel(Reason::other)};
    QStringList labels;
    for (const Reason reason : reasons())
        labels << reasonLabel(reason);
    return labels;
}

QString SuggestionReporter::noteCounter() const
{
    // Counts the same UTF-16 units as the limit in setNote, so an emoji may count as 2 and the
    // counter reaches the limit exactly when the note is full.
    return SuggestionReporterTexts::tr("%1 / %2").arg(m_note.size()).arg(noteLimit);
}

// The row counts along the full list from reasons(), not the single row shown with a note. That
// does no harm, because choose refuses the phases in which the note is shown. Rows outside the
// list are ignored.
void SuggestionReporter::chooseRow(int row)
{
    const auto& list = reasons();
    if (row >= 0 && row < int(list.size()))
        choose(list[std::size_t(row)]);
}

// The first call leaves the noting phase, so a repeated one sends nothing more. An empty note may
// be sent; the report then goes without one.
void SuggestionReporter::sendNote()
{
    if (m_phase.kind == Phase::Case::noting)
        submit(Reason::other);
}

// Goes back to the reasons without clearing m_note, so the text is still there when the note is
// opened again.
void SuggestionReporter::leaveNote()
{
    if (m_phase.kind == Phase::Case::noting)
        setPhase(Phase::of(Phase::Case::choosing));
}
