#pragma once
// The problem reports of one Translate card: the report form open on a variation, and the
// variations already reported, which the card no longer shows. Every assignment of the form, and
// every change the open form shows, emits `changed()`. The card's views read it as its model's
// `reports`. Main thread only.

#include "common/task_scope.h"
#include "review/suggestion_reporter.h"

#include <QObject>

#include <functional>
#include <memory>
#include <optional>
#include <set>

class TranslationReports : public QObject {
    Q_OBJECT
    Q_PROPERTY(QObject* reporter READ reporterObject NOTIFY changed)
    Q_PROPERTY(QString view READ reportView NOTIFY changed)
    Q_PROPERTY(QString message READ reportMessage NOTIFY changed)
    // The variation the form is on; -1 for none.
    Q_PROPERTY(int index READ reportIndex NOTIFY changed)
    Q_PROPERTY(bool active READ reportActive NOTIFY changed)
    Q_PROPERTY(bool open READ reportOpen NOTIFY changed)
public:
    struct Report {
        qsizetype index = 0;
        std::shared_ptr<SuggestionReporter> reporter;
    };

    explicit TranslationReports(SuggestionReporter::Services services, QObject* parent = nullptr);
    ~TranslationReports() override;

    const std::optional<Report>& report() const { return m_report; }
    void setReport(std::optional<Report> report);
    const std::set<qsizetype>& reported() const { return m_reported; }
    bool isReported(qsizetype index) const { return m_reported.contains(index); }
    // A new result's variations are all shown again.
    void clearReported() { m_reported.clear(); }

    // Opens the form on variation `index` of the answer `requestID`; `onSent` runs once the
    // report was taken.
    void start(qsizetype index, const std::optional<QString>& requestID, std::function<void()> onSent);
    // The variation was reported: left out from now on, and the form closes.
    void markReported(qsizetype index);

    // --- What the views read ---
    QObject* reporterObject() const;
    // "reasons" while the form is open, "thanks" after it was sent, "refused", else empty.
    QString reportView() const;
    QString reportMessage() const;
    // A form is on a row and not refused: the row's keys act on it.
    bool reportActive() const;
    bool reportOpen() const { return m_report && m_report->reporter->isOpen(); }
    int reportIndex() const { return m_report ? int(m_report->index) : -1; }
    // No form, or a refused one: nothing keeps Copy from the user.
    bool noneOrRefused() const;

Q_SIGNALS:
    void changed();

private:
    SuggestionReporter::Services m_services;
    std::optional<Report> m_report;
    std::set<qsizetype> m_reported;
    // Last: it ends first, so no send reaches a reporter being destroyed.
    TaskScope m_sends;
};
