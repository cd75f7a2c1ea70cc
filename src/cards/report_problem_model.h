#pragma once
// One report of an app in which inline checking misbehaves: the report as the badge menu built
// it, the user's optional note (at most 500 UTF-16 units of whole characters), and the sending
// with its outcome. A sent report closes its panel 2 s later. The sending runs in the caller's
// task scope and holds the model weakly: a report still on its way when the panel closes is
// still delivered and its outcome still announced, but changes nothing on screen. Main thread.

#include "model/app_problem_report.h"

#include <QCoro/QCoroTask>
#include <QObject>

#include <chrono>
#include <functional>

class Announcer;
class Clock;
class TaskScope;

class ProblemReportModel final : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString note READ note WRITE setNote NOTIFY noteChanged)
    // "writing", "sending", "sent" or "failed".
    Q_PROPERTY(QString phaseName READ phaseName NOTIFY phaseChanged)
    Q_PROPERTY(QString failureMessage READ failureMessage NOTIFY phaseChanged)
    Q_PROPERTY(QString appName READ appName CONSTANT)
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString disclosure READ disclosure CONSTANT)

public:
    struct Phase {
        enum class Case { failed, writing, sending, sent };
        Case kind = Case::writing;
        QString message;  // failed
        friend bool operator==(const Phase&, const Phase&) = default;
    };

    using Deliver = std::function<QCoro::Task<>(AppProblemReport)>;

    struct Services {
        Deliver deliver;  // the cloud operations' problem report
        Announcer* announcer = nullptr;
        Clock* clock = nullptr;  // required: the hold after sending
        TaskScope* sends = nullptr;  // required: outlives the model
    };

    static constexpr std::chrono::seconds closeAfterSent{2};

    ProblemReportModel(AppProblemReport report, QString appName, Services services, QObject* parent = nullptr);

    const AppProblemReport& report() const { return m_report; }
    const QString& appName() const { return m_appName; }
    const QString& note() const { return m_note; }
    // Keeps the longest prefix of whole characters within 500 UTF-16 units.
    void setNote(const QString& note);
    const Phase& phase() const { return m_phase; }
    QString phaseName() const;
    QString failureMessage() const { return m_phase.message; }
    QString title() const;
    QString disclosure() const;

    // Send and Return in the note field; ignored while sending or once sent.
    Q_INVOKABLE void send();
    // Cancel, Escape and the close button.
    Q_INVOKABLE void close() { Q_EMIT closeRequested(); }

Q_SIGNALS:
    void noteChanged();
    void phaseChanged();
    // Close the panel, giving the reported app the focus back: the user's close, or the hold
    // after a sent report.
    void closeRequested();

private:
    void setPhase(Phase phase);

    AppProblemReport m_report;
    const QString m_appName;
    Services m_services;
    QString m_note;
    Phase m_phase;
};

// The message a failed problem report shows for the error thrown.
QString problemReportFailureMessage(const std::exception_ptr& error);
