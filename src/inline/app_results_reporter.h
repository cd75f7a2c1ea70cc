#pragma once
// The switch for sharing anonymous app results (whether auto-check works in each app and
// version, never the user's text) and the queue of results it keeps for upload: one line per day,
// app, versions, failure and route, kept for seven days in the preferences. About every 900 s it
// looks whether the lines of past days are due; when they are and an account session is stored,
// it waits 1 to 60 minutes and sends at most three batches of 100, at most one pass a day.
// Turning it off empties the stored queue, so that nothing gathered before goes out later.

#include "common/task_scope.h"
#include "model/app_probe_results.h"

#include <QCoro/QCoroTask>
#include <QObject>

#include <chrono>
#include <optional>

class Clock;
class Defaults;

// How the queue reaches the hosted service; the app implements it.
class AppResultsUploads {
public:
    virtual ~AppResultsUploads() = default;
    // Whether an account session is stored (an unreadable one counts as none).
    virtual QCoro::Task<bool> hasSession() = 0;
    // Sends one batch: accepted or refused (present), or not delivered (none).
    virtual QCoro::Task<std::optional<AppResults::UploadOutcome>> send(std::vector<AppResultLine> lines) = 0;
    // The wait before an upload: 60 s plus a whole number of seconds drawn from 0 to 3540.
    virtual std::chrono::seconds uploadWait() = 0;
};

class AppResultsReporter : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool isOn READ isOn WRITE setOn NOTIFY isOnChanged)
public:
    static constexpr std::chrono::seconds lookEvery{900};
    static constexpr int batchesPerPass = 3;

    // Without uploads, the switch and the queue alone: nothing is sent.
    AppResultsReporter(Defaults& defaults, Clock& clock, AppResultsUploads* uploads = nullptr,
                       DayCalendar calendar = DayCalendar(), QObject* parent = nullptr);

    // On unless the user turned it off (a stored value that is no Bool reads on).
    bool isOn() const;
    // Every write stores the value, also the one already stored; off cancels a waiting upload
    // and empties the queue.
    void setOn(bool on);

    // Starts looking for due uploads, the first look at once; later calls do nothing.
    void start();
    // Files a probe's outcome under today (none, or with the switch off, files nothing). Never
    // starts an upload.
    void record(const std::optional<ProbeOutcome>& outcome);
    // The queue (read from the preferences on first use, after the start-up's device reset).
    const AppResults& results() { return loaded(); }

    // The 60 to 3600 s the app waits before an upload, drawn from the system's random source.
    static std::chrono::seconds randomUploadWait();

Q_SIGNALS:
    void isOnChanged();

private:
    AppResults& loaded();
    void save();
    QCoro::Task<> look(std::stop_token token);
    QCoro::Task<> checkDue(std::stop_token token);
    QCoro::Task<> waitAndUpload(std::stop_token token);
    QCoro::Task<> upload(std::stop_token token);

    Defaults& m_defaults;
    Clock& m_clock;
    AppResultsUploads* m_uploads;
    DayCalendar m_calendar;
    std::optional<AppResults> m_results;
    bool m_looking = false;
    bool m_sending = false;
    // Last, so that their tasks end before the fields they use.
    TaskScope m_lookingTask;
    TaskScope m_sendingTask;
};
