/*
 * Collects probe outcomes into a queue stored in the settings and, while the switch is on, uploads
 * them in batches. One long-running task looks at intervals whether a pass is due and starts a
 * second task that waits, then sends. Both work on the one queue in memory, and each change is
 * written back to the settings. Turning the switch off cancels the sending and empties the queue,
 * so code resuming from a wait checks its state again.
 */
#include "inline/app_results_reporter.h"

#include "common/clock.h"
#include "common/json.h"
#include "common/logging.h"
#include "platform/settings_keys.h"

#include <QRandomGenerator>

PARLAVENT_LOGGER(lcAppResults, "AppResults")

AppResultsReporter::AppResultsReporter(Defaults& defaults, Clock& clock, AppResultsUploads* uploads,
                                       DayCalendar calendar, QObject* parent)
    : QObject(parent), m_defaults(defaults), m_clock(clock), m_uploads(uploads), m_calendar(std::move(calendar)),
      m_lookingTask(lcAppResults), m_sendingTask(lcAppResults)
{
}

std::chrono::seconds AppResultsReporter::randomUploadWait()
{
    // The upper bound of bounded() is exclusive, so the draw is 0 to 3540 and the wait 60 to 3600
    // seconds.
    return std::chrono::seconds(60 + QRandomGenerator::system()->bounded(3541));
}

bool AppResultsReporter::isOn() const
{
    return m_defaults.read(SettingKeys::inlineProbeReports);
}

void AppResultsReporter::setOn(bool on)
{
    const bool changed = on != isOn();
    m_defaults.write(SettingKeys::inlineProbeReports, on);
    if (!on) {
        m_sendingTask.cancelAll();
        m_sending = false;
        // An empty value, not a reset optional: save() goes through loaded(), which would
        // otherwise read the settings again.
        m_results = AppResults{};
        save();
    }
    if (changed)
        Q_EMIT isOnChanged();
}

AppResults& AppResultsReporter::loaded()
{
    if (m_results)
        return *m_results;
    m_results = AppResults{};
    const QByteArray stored = m_defaults.read(SettingKeys::inlineProbeReportsPending);
    // With the switch off, or with stored text that does not parse, the queue starts empty and the
    // next save overwrites what was stored.
    if (isOn() && !stored.isEmpty()) {
        try {
            m_results = json::parse(stored).get<AppResults>();
        } catch (const std::exception&) {
            m_results = AppResults{};
        }
    }
    return *m_results;
}

void AppResultsReporter::save()
{
    m_defaults.write(SettingKeys::inlineProbeReportsPending, json::serialize(Json(loaded())));
}

void AppResultsReporter::record(const std::optional<ProbeOutcome>& outcome)
{
    if (!outcome || !isOn())
        return;
    loaded().record(*outcome, m_clock.now(), m_calendar);
    save();
}

void AppResultsReporter::start()
{
    if (m_looking || !m_uploads)
        return;
    m_looking = true;
    m_lookingTask.start([this](std::stop_token token) { return look(token); });
}

QCoro::Task<> AppResultsReporter::look(std::stop_token token)
{
    for (;;) {
        co_await checkDue(token);
        co_await m_clock.sleep(lookEvery, token);
    }
}

QCoro::Task<> AppResultsReporter::checkDue(std::stop_token token)
{
    loaded().prune(m_clock.now(), m_calendar);
    save();
    if (!isOn() || m_sending || !loaded().isDue(m_clock.now(), m_calendar))
        co_return;
    const bool stored = co_await m_uploads->hasSession();
    throwIfCancelled(token);
    // The switch may have changed during the session query, so the conditions are tested again.
    if (!stored || !isOn() || m_sending)
        co_return;
    m_sending = true;
    m_sendingTask.start([this](std::stop_token token) { return waitAndUpload(token); });
}

QCoro::Task<> AppResultsReporter::waitAndUpload(std::stop_token token)
{
    try {
        co_await m_clock.sleep(m_uploads->uploadWait(), token);
        co_await upload(token);
    } catch (const Cancelled&) {
        // Clearing m_sending here could wipe the flag of a newer pass, begun after the switch came
        // on again.
        throw;  // turned off: the switch has let go of the upload already
    } catch (...) {
        m_sending = false;
        throw;
    }
    m_sending = false;
}

QCoro::Task<> AppResultsReporter::upload(std::stop_token token)
{
    // The wait may have been long, so whether a pass is due is decided afresh.
    if (!isOn() || !loaded().isDue(m_clock.now(), m_calendar))
        co_return;
    const bool stored = co_await m_uploads->hasSession();
    throwIfCancelled(token);
    if (!stored)
        co_return;
    // From here on today's pass counts as tried, whatever its outcome.
    loaded().tried = AppResultLine::dayString(m_clock.now(), m_calendar);
    // Saved before the first send, so a restart in mid-pass still finds the day marked.
    save();
    for (int batch = 0; batch < batchesPerPass; ++batch) {
        const std::vector<AppResultLine> lines = loaded().sendableLines(m_clock.now(), m_calendar);
        if (lines.empty())
            co_return;
        const std::optional<AppResults::UploadOutcome> outcome = co_await m_uploads->send(lines);
        throwIfCancelled(token);  // turned off meanwhile: the queue is already empty
        loaded().removeSent(lines, outcome);
        save();
        if (!outcome)
            co_return;
    }
}
