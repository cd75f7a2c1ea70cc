#pragma once
// The app's own updater: it reads the update feed the build names, compares the release there
// with this one (never going back to an older one), and on the user's request downloads the file,
// checks its Ed25519 signature before anything else touches it, puts it in place of a
// single-file install this user owns and relaunches; any other install gets the download page.
// Scheduled checks only mark a newer release as waiting (the tray shows it). Without a feed
// every check is "unavailable" at once and the automatic-check flag reads true.

#include "app/app_updater.h"
#include "app/update_feed.h"
#include "common/clock.h"
#include "common/task_scope.h"

#include <QCoro/QCoroTask>
#include <QTimer>
#include <QUrl>

#include <memory>

class Defaults;
class LinkOpener;
class QNetworkAccessManager;
class UpdateConfirmation;

struct FeedAppUpdaterSettings {
    // The feed's address; empty when the build names none.
    QUrl feed;
    // The maker's Ed25519 public key, 32 raw bytes.
    QByteArray publicKey;
    QString installedVersion;
    // The file to replace; none when this install is not a single file this user owns.
    std::optional<QString> installTarget;
    // Where a release is fetched by hand when the feed names no page.
    QUrl downloadPage;
    std::chrono::milliseconds scheduleInterval = std::chrono::hours(24);
    // No scheduled check runs sooner than this after the schedule starts (launch stays quiet).
    std::chrono::milliseconds firstCheckDelay = std::chrono::minutes(1);
};

struct FeedAppUpdaterActions {
    // Where a release without a file to replace sends the user; none opens nothing.
    LinkOpener* links = nullptr;
    // Shows a found release and waits for the user: true takes it, false leaves it for later.
    // Without it nothing is taken.
    UpdateConfirmation* confirmation = nullptr;
};

class FeedAppUpdater final : public AppUpdater {
    Q_OBJECT
public:
    FeedAppUpdater(FeedAppUpdaterSettings settings, FeedAppUpdaterActions actions, Defaults& defaults, Clock& clock,
                   QObject* parent = nullptr);
    ~FeedAppUpdater() override;

    bool updateAvailable() const override { return m_updateAvailable; }
    std::optional<QString> availableVersion() const override { return m_availableVersion; }
    std::optional<AppUpdateStatus> status() const override { return m_status; }
    void checkForUpdates() override;
    bool automaticChecks() const override;
    void setAutomaticChecks(bool on) override;

    bool hasFeed() const { return !m_settings.feed.isEmpty(); }
    // Starts the schedule: a check when the last one is a whole interval old, then one per
    // interval while automatic checks are on.
    void startSchedule();
    // One cycle; `userRequested` offers a newer release to the user and installs it when taken,
    // otherwise it is only marked waiting.
    // Returns how it ended (none: a newer release was marked or installed).
    QCoro::Task<std::optional<UpdateOutcome>> runCycle(bool userRequested);
    // The last cycle's outcome, for the log and the tests.
    std::optional<UpdateOutcome> lastOutcome() const { return m_lastOutcome; }

Q_SIGNALS:
    // The replaced file is in place: the app quits and starts it.
    void relaunchDue();

private:
    // What the cycle reports, as an update framework's delegate would.
    void foundNoUpdate();
    void cycleFinished(std::optional<UpdateOutcome> outcome);
    void setUpdateAvailable(bool available, const std::optional<QString>& version);
    void setStatus(std::optional<AppUpdateStatus> status);
    QCoro::Task<std::optional<UpdateOutcome>> install(const UpdateFeedItem& item, std::stop_token token);
    QCoro::Task<std::optional<QByteArray>> fetch(const QUrl& url, qint64 sizeCap, std::stop_token token);
    void scheduledCheck();

    FeedAppUpdaterSettings m_settings;
    FeedAppUpdaterActions m_actions;
    Defaults& m_defaults;
    Clock& m_clock;
    std::unique_ptr<QNetworkAccessManager> m_network;
    std::optional<AppUpdateStatus> m_status;
    bool m_updateAvailable = false;
    std::optional<QString> m_availableVersion;
    std::optional<UpdateOutcome> m_lastOutcome;
    bool m_running = false;
    bool m_userJoined = false;  // the user asked for a check while a scheduled one ran
    QTimer m_schedule;
    TaskScope m_tasks;  // last: ends first
};
