/*
 * Builds the report form for a row or a missed finding and swaps it in and out of m_reporter.
 * reportMissed and reportRow copy the cited answer into a draft function, have newReporter wire
 * the form's signals, and hand the form to setReporter, which replaces one already there. A report
 * needs an answer from setReportAnswer first; without one both return and leave the current form
 * as it is.
 */
#include "review/review_reports.h"

#include "common/logging.h"

#include <QPointer>

PARLAVENT_DECLARE_LOGGER(lcSuggestionsViewModel)

ReviewReports::ReviewReports(SuggestionReporter::Services services, QObject* parent)
    : QObject(parent), m_services(std::move(services)), m_sends(lcSuggestionsViewModel)
{
}

ReviewReports::~ReviewReports() = default;

void ReviewReports::setReportAnswer(const std::optional<SuggestionReport::Answer>& answer)
{
    if (assignChanged(m_reportAnswer, answer))
        Q_EMIT changed();
}

void ReviewReports::setReportedMissed(bool reported)
{
    if (assignChanged(m_reportedMissed, reported))
        Q_EMIT changed();
}

void ReviewReports::setReporter(std::shared_ptr<SuggestionReporter> reporter)
{
    // Compared by pointer, so a new form counts as a change even when it is for the same row;
    // layoutChanged goes out either way.
    if (m_reporter != reporter) {
        m_reporter = std::move(reporter);
        Q_EMIT changed();
    }
    Q_EMIT layoutChanged();
}

QString ReviewReports::reporterRowID() const
{
    if (!m_reporter || !m_reporter->rowID())
        return {};
    return m_reporter->rowID()->toString(QUuid::WithoutBraces);
}

std::shared_ptr<SuggestionReporter> ReviewReports::newReporter(SuggestionReporter::Kind kind, std::optional<QUuid> rowID,
                                                               std::function<SuggestionReport(SuggestionReport::Reason)> draft,
                                                               bool takesNote, std::function<void()> onSent)
{
    // Reads the answer without a test: reportMissed and reportRow return before this call when
    // there is none.
    const bool ownKey = std::holds_alternative<SuggestionReport::OwnKeyAnswer>(*m_reportAnswer);
    auto reporter = std::make_shared<SuggestionReporter>(m_services, m_sends, rowID, kind, ownKey, std::move(draft));
    reporter->setTakesNote(takesNote);
    // Connected without a context object, so the connection does not end with this object; a
    // callback that uses this object has to guard itself, as reportMissed does with its QPointer.
    connect(reporter.get(), &SuggestionReporter::finished, std::move(onSent));
    connect(reporter.get(), &SuggestionReporter::phaseAssigned, this, &ReviewReports::layoutChanged);
    return reporter;
}

void ReviewReports::reportMissed(SuggestionReport::Mode mode, ReplacementScope scope)
{
    if (!m_reportAnswer)
        return;
    // Holds a copy of the answer, so a later setReportAnswer does not change what an open form
    // reports.
    auto draft = [answer = *m_reportAnswer, mode, scope](SuggestionReport::Reason reason) {
        return SuggestionReport{answer, std::nullopt, SuggestionReport::Surface::review, mode, scope, std::nullopt,
                                reason, std::nullopt};
    };
    QPointer<ReviewReports> self(this);
    setReporter(newReporter(SuggestionReporter::Kind::missed, std::nullopt, std::move(draft), false, [self] {
        if (self)
            self->markMissedReported();
    }));
}

void ReviewReports::reportRow(const SuggestionRow& row, SuggestionReport::Mode mode, ReplacementScope scope,
                              std::function<void()> onSent)
{
    if (!m_reportAnswer)
        return;
    // Copies the suggestion too, since the draft may outlive the row it was given by reference. A
    // fix without a category is reported as grammar.
    auto draft = [answer = *m_reportAnswer, mode, scope, fix = row.suggestion](SuggestionReport::Reason reason) {
        return SuggestionReport{answer, fix.item,    SuggestionReport::Surface::review,
                                mode,   scope,       fix.category.value_or(SuggestionCategory::grammar),
                                reason, std::nullopt};
    };
    setReporter(newReporter(SuggestionReporter::Kind::check, row.id, std::move(draft), true, std::move(onSent)));
}

void ReviewReports::markMissedReported()
{
    // The flag goes first, so whoever hears that the form closed already finds reportedMissed
    // true.
    setReportedMissed(true);
    setReporter(nullptr);
}

void ReviewReports::backOut()
{
    // Only the noting phase has a step to go back to; any other phase, or no form at all, ends in
    // setReporter(nullptr).
    if (m_reporter && m_reporter->phase().kind == SuggestionReporter::Phase::Case::noting)
        m_reporter->setPhase(SuggestionReporter::Phase::of(SuggestionReporter::Phase::Case::choosing));
    else
        setReporter(nullptr);
}
