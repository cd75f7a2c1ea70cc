/*
 * Carries one problem report from the note to its delivery and the closing of its panel. The phase
 * begins as writing; send moves it to sending, and the task it starts ends in sent or failed. A
 * failed report can be sent again with the note as it then stands. The task works on copies and
 * reaches the model through a weak pointer, which it tests again after each wait.
 */
#include "cards/report_problem_model.h"

#include "common/clock.h"
#include "common/task_scope.h"
#include "model/suggestion_report.h"
#include "review/announcer.h"
#include "review/suggestion_reporter.h"

#include <QCoreApplication>
#include <QPointer>

namespace {

struct ReportProblemModelTexts {
    Q_DECLARE_TR_FUNCTIONS(ProblemReport)
};

QString thanksText()
{
    return ReportProblemModelTexts::tr("Thanks. Parlavent reads every report like this.");
}

}  // namespace

QString problemReportFailureMessage(const std::exception_ptr& error)
{
    try {
        // The pointer must hold an exception, since rethrowing a null one is undefined. Errors of
        // other types, and the plain failed kind, fall through to the general connection message
        // at the end.
        std::rethrow_exception(error);
    } catch (const SuggestionReport::Failure& failure) {
        switch (failure.kind()) {
        case SuggestionReport::Failure::Kind::paused: return ReportProblemModelTexts::tr("Reports are paused right now.");
        case SuggestionReport::Failure::Kind::limited: return ReportProblemModelTexts::tr("Report limit reached for now. Thanks!");
        case SuggestionReport::Failure::Kind::signedOut: return ReportProblemModelTexts::tr("Sign in to send a report");
        case SuggestionReport::Failure::Kind::failed: break;
        }
    } catch (...) {
    }
    return ReportProblemModelTexts::tr("Couldn\u2019t send the report. Check your connection, then try once more.");
}

ProblemReportModel::ProblemReportModel(AppProblemReport report, QString appName, Services services, QObject* parent)
    : QObject(parent), m_report(std::move(report)), m_appName(std::move(appName)), m_services(std::move(services))
{
}

void ProblemReportModel::setNote(const QString& note)
{
    const QString clipped = clippedNote(note);
    if (clipped == m_note) {
        // The field may still show the longer text: tell it to show the clipped one.
        if (clipped != note)
            Q_EMIT noteChanged();
        return;
    }
    m_note = clipped;
    Q_EMIT noteChanged();
}

QString ProblemReportModel::phaseName() const
{
    switch (m_phase.kind) {
    case Phase::Case::failed: return QStringLiteral("failed");
    case Phase::Case::writing: return QStringLiteral("writing");
    case Phase::Case::sending: return QStringLiteral("sending");
    case Phase::Case::sent: return QStringLiteral("sent");
    }
    return {};
}

QString ProblemReportModel::title() const
{
    return ReportProblemModelTexts::tr("Report a problem in %1").arg(m_appName);
}

QString ProblemReportModel::disclosure() const
{
    // The text must name what is sent, so a version recorded as "unknown" is left out instead of
    // being shown as a number. With version 5.1 the sentence begins "Sends" with the app's name
    // followed by 5.1; without one, the name stands alone.
    if (m_report.appVersion == u"unknown")
        return ReportProblemModelTexts::tr("Sends %1, %2 and how auto-check works there. Never your text.").arg(m_appName, m_report.os);
    return ReportProblemModelTexts::tr("Sends %1 %2, %3 and how auto-check works there. Never your text.")
        .arg(m_appName, m_report.appVersion, m_report.os);
}

void ProblemReportModel::send()
{
    if (m_phase.kind == Phase::Case::sending || m_phase.kind == Phase::Case::sent)
        return;
    // The phase changes before the task starts, so a second press of Return meets the guard above
    // and cannot send the report twice.
    setPhase({Phase::Case::sending, {}});
    AppProblemReport report = m_report;
    const QString trimmed = m_note.trimmed();
    // A note of nothing but spaces counts as no note. The trimmed text goes into the copy; the
    // field keeps what the user typed.
    report.note = trimmed.isEmpty() ? std::nullopt : std::optional(trimmed);
    const QPointer<ProblemReportModel> self(this);
    // The services are copied because the model may be gone when the task resumes. The copy holds
    // plain pointers, so the announcer and the clock must live as long as the task.
    m_services.sends->start([self, report, services = m_services](std::stop_token token) -> QCoro::Task<> {
        std::exception_ptr error;
        try {
            co_await services.deliver(report);
        } catch (...) {
            error = std::current_exception();
        }
        if (error) {
            const QString message = problemReportFailureMessage(error);
            // The screen needs the model, the announcement does not: a user who has closed the
            // panel still hears how the report ended.
            if (self)
                self->setPhase({Phase::Case::failed, message});
            if (services.announcer)
                services.announcer->post(message);
            co_return;
        }
        if (self)
            self->setPhase({Phase::Case::sent, {}});
        if (services.announcer)
            services.announcer->post(thanksText());
        // The panel closes after the hold, also when the hold is cut short.
        try {
            co_await services.clock->sleep(closeAfterSent, token);
        } catch (const Cancelled&) {
        }
        if (self)
            Q_EMIT self->closeRequested();
    });
}

void ProblemReportModel::setPhase(Phase phase)
{
    // Equality covers the message as well as the kind. Two equal failures in a row still signal,
    // because the second attempt passes through sending in between.
    if (m_phase == phase)
        return;
    m_phase = std::move(phase);
    Q_EMIT phaseChanged();
}
