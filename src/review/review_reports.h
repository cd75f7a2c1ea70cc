#pragma once
// The problem reports of one review: the answer a report cites, the report form open on a row or
// on a missed finding, and whether a missed finding was reported. Every observed field emits
// `changed()` when its value changes; assigning the reporter, and any change the open form shows,
// emits `layoutChanged()`. The popup's views read it as the review's `reports`. Main thread only.

#include "common/field_change.h"
#include "common/task_scope.h"
#include "model/suggestion_report.h"
#include "review/suggestion_reporter.h"
#include "review/suggestion_row.h"

#include <QObject>

#include <functional>
#include <memory>
#include <optional>

class ReviewReports : public QObject {
    Q_OBJECT
    Q_PROPERTY(SuggestionReporter* reporter READ reporter NOTIFY changed)
    Q_PROPERTY(QString reporterRowID READ reporterRowID NOTIFY changed)
    Q_PROPERTY(bool offersReports READ offersReports NOTIFY changed)
public:
    explicit ReviewReports(SuggestionReporter::Services services, QObject* parent = nullptr);
    ~ReviewReports() override;

    // What a report cites; none hides the report buttons.
    const std::optional<SuggestionReport::Answer>& reportAnswer() const { return m_reportAnswer; }
    void setReportAnswer(const std::optional<SuggestionReport::Answer>& answer);
    bool offersReports() const { return m_reportAnswer.has_value(); }
    bool reportedMissed() const { return m_reportedMissed; }
    void setReportedMissed(bool reported);
    SuggestionReporter* reporter() const { return m_reporter.get(); }
    void setReporter(std::shared_ptr<SuggestionReporter> reporter);
    bool reportOpen() const { return m_reporter && m_reporter->isOpen(); }
    // The row the reporter belongs to; empty for none or a missed-finding report.
    QString reporterRowID() const;

    // The form for a finding the check missed; nothing without an answer to cite.
    void reportMissed(SuggestionReport::Mode mode, ReplacementScope scope);
    // The form for one row's fix; `onSent` runs once the report was taken.
    void reportRow(const SuggestionRow& row, SuggestionReport::Mode mode, ReplacementScope scope, std::function<void()> onSent);
    void markMissedReported();
    // Back from the note to the reasons, else the form closes.
    Q_INVOKABLE void backOut();

Q_SIGNALS:
    void changed();
    void layoutChanged();

private:
    std::shared_ptr<SuggestionReporter> newReporter(SuggestionReporter::Kind kind, std::optional<QUuid> rowID,
                                                    std::function<SuggestionReport(SuggestionReport::Reason)> draft,
                                                    bool takesNote, std::function<void()> onSent);

    SuggestionReporter::Services m_services;
    std::optional<SuggestionReport::Answer> m_reportAnswer;
    std::shared_ptr<SuggestionReporter> m_reporter;
    bool m_reportedMissed = false;
    // Last: it ends first, so no send reaches a reporter being destroyed.
    TaskScope m_sends;
};
