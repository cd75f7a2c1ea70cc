/*
 * Runs the report form of a card by holding one SuggestionReporter at a time and translating its
 * phase into what the views read. `start` builds and wires a reporter, `setReport` installs or
 * removes it and emits `changed`, and `markReported` records the variation and drops the form.
 */
#include "translate/translation_reports.h"

#include "common/logging.h"

#include <QPointer>

PARLAVENT_DECLARE_LOGGER(lcTranslateModel)

TranslationReports::TranslationReports(SuggestionReporter::Services services, QObject* parent)
    : QObject(parent), m_services(std::move(services)), m_sends(lcTranslateModel)
{
}

TranslationReports::~TranslationReports() = default;

void TranslationReports::setReport(std::optional<Report> report)
{
    m_report = std::move(report);
    Q_EMIT changed();
}

void TranslationReports::start(qsizetype index, const std::optional<QString>& requestID, std::function<void()> onSent)
{
    SuggestionReport::ParlaventAnswer answer{requestID, SuggestionReport::Endpoint::translate};
    // Captures copies, so a draft made later still names the answer and variation the form was
    // opened on.
    auto draft = [answer, index](SuggestionReport::Reason reason) {
        SuggestionReport report;
        report.answer = answer;
        report.item = index;
        report.surface = SuggestionReport::Surface::translate;
        report.mode = SuggestionReport::Mode::translate;
        report.reason = reason;
        return report;
    };
    auto reporter = std::make_shared<SuggestionReporter>(m_services, m_sends, std::nullopt, SuggestionReporter::Kind::translation,
                                                         false, std::move(draft));
    // Both connections are made before `setReport` shows the form, so no phase assigned after that
    // is missed.
    connect(reporter.get(), &SuggestionReporter::finished, std::move(onSent));
    connect(reporter.get(), &SuggestionReporter::phaseAssigned, this, &TranslationReports::changed);
    setReport(Report{index, std::move(reporter)});
}

void TranslationReports::markReported(qsizetype index)
{
    // Inserted before the form is dropped, because the insert emits nothing: views that reread on
    // the `changed` from `setReport` must already find the index in the set.
    m_reported.insert(index);
    setReport(std::nullopt);
}

QObject* TranslationReports::reporterObject() const
{
    return m_report ? m_report->reporter.get() : nullptr;
}

QString TranslationReports::reportView() const
{
    if (!m_report)
        return {};
    // An open form takes precedence over its phase; once closed, phases other than sent and
    // refused give an empty view.
    if (m_report->reporter->isOpen())
        return QStringLiteral("reasons");
    const SuggestionReporter::Phase& phase = m_report->reporter->phase();
    if (phase.kind == SuggestionReporter::Phase::Case::sent)
        return QStringLiteral("thanks");
    if (phase.kind == SuggestionReporter::Phase::Case::refused)
        return QStringLiteral("refused");
    return {};
}

QString TranslationReports::reportMessage() const
{
    return m_report ? m_report->reporter->phase().message : QString();
}

bool TranslationReports::reportActive() const
{
    // A sent report still counts as active until the form is dropped.
    return m_report && m_report->reporter->phase().kind != SuggestionReporter::Phase::Case::refused;
}

bool TranslationReports::noneOrRefused() const
{
    // The exact opposite of `reportActive`; change the two together.
    return !m_report || m_report->reporter->phase().kind == SuggestionReporter::Phase::Case::refused;
}
