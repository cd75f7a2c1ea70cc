#pragma once
// What the About pane shows and does: the version line, the outcome of the last update check,
// the links (changelog, help, feedback), copying the support text, the app-results switch and the
// family's other apps. The pane's QML only lays these out.

#include "app/app_updater.h"
#include "app/feedback_link.h"
#include "platform/link_opener.h"
#include "app/other_apps.h"
#include "common/clock.h"
#include "common/task_scope.h"
#include "inline/app_results_reporter.h"

#include <QObject>
#include <QStringList>

class Announcer;
class Pasteboard;

struct AboutInputs {
    AppUpdater& updater;
    FeedbackLink& feedback;
    OtherApps& otherApps;
    CloudOperationsPort& cloud;
    Clock& clock;
    LinkOpener& links;
    // Takes the support text.
    Pasteboard& pasteboard;
    // Read aloud by assistive software.
    Announcer& announcer;
    // Whether anonymous app results are shared.
    AppResultsReporter& appResults;
    QString version;
    std::optional<QString> build;
    std::optional<QString> releaseDate;
    QString os;
};

class AboutViewModel : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString versionLine READ versionLine CONSTANT)
    Q_PROPERTY(QString minimumSystem READ minimumSystem CONSTANT)
    // The last check's outcome, or empty; `statusSerial` changes with every new outcome.
    Q_PROPERTY(QString statusLine READ statusLine NOTIFY statusChanged)
    Q_PROPERTY(int statusSerial READ statusSerial NOTIFY statusChanged)
    Q_PROPERTY(bool showsFeedback READ showsFeedback CONSTANT)
    Q_PROPERTY(bool copied READ copied NOTIFY copiedChanged)
    Q_PROPERTY(bool appResultsOn READ appResultsOn WRITE setAppResultsOn NOTIFY appResultsOnChanged)
    Q_PROPERTY(QObject* otherApps READ otherApps CONSTANT)
public:
    explicit AboutViewModel(AboutInputs inputs, QObject* parent = nullptr);

    QString versionLine() const;
    static QString minimumSystem();
    QString statusLine() const;
    int statusSerial() const { return m_statusSerial; }
    bool showsFeedback() const { return m_inputs.feedback.isConfigured(); }
    bool copied() const { return m_copied; }
    bool appResultsOn() const { return m_inputs.appResults.isOn(); }
    void setAppResultsOn(bool on) { m_inputs.appResults.setOn(on); }
    QObject* otherApps() const { return &m_inputs.otherApps; }

    Q_INVOKABLE void checkForUpdates() { m_inputs.updater.checkForUpdates(); }
    Q_INVOKABLE void openChangelog();
    Q_INVOKABLE void openHelp();
    Q_INVOKABLE void sendFeedback() { m_inputs.feedback.open(); }
    Q_INVOKABLE void copySupportInfo();

Q_SIGNALS:
    void statusChanged();
    void copiedChanged();
    void appResultsOnChanged();

private:
    void updaterChanged();
    QCoro::Task<> copy(std::stop_token token);

    AboutInputs m_inputs;
    std::optional<AppUpdateStatus> m_status;
    int m_statusSerial = 0;
    bool m_copied = false;
    TaskScope m_tasks;  // last: ends first
};
