/*
 * Checks an update feed for a newer release and, when the user takes it, downloads, verifies and
 * installs the file. A check by hand and a timer tick both run runCycle as a task; it fetches and
 * parses the feed, compares versions, then marks the release or offers it and calls install.
 * m_running keeps cycles from overlapping, and a request that arrives during one is folded into
 * it. Since the object may be gone after a wait, runCycle, install and fetch look at the stop
 * token before touching members again.
 */
#include "app/feed_app_updater.h"

#include "app/update_confirmation.h"
#include "app/updated_notice.h"
#include "common/logging.h"
#include "platform/link_opener.h"
#include "platform/settings_keys.h"

#include <QCoro/QCoroNetworkReply>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QScopeGuard>

#include <utility>

PARLAVENT_LOGGER(lcUpdater, "Updater")

namespace {
constexpr qint64 feedSizeCap = 64 * 1024;
constexpr qint64 downloadSizeCap = 1024LL * 1024 * 1024;

const char* outcomeName(std::optional<UpdateOutcome> outcome)
{
    if (!outcome)
        return "update";
    switch (*outcome) {
    case UpdateOutcome::noUpdateFound: return "no update found";
    case UpdateOutcome::installCancelled: return "install cancelled";
    case UpdateOutcome::installDeferred: return "download page opened";
    case UpdateOutcome::feedUnreachable: return "feed unreachable";
    case UpdateOutcome::feedUnreadable: return "feed unreadable";
    case UpdateOutcome::downloadFailed: return "download failed";
    case UpdateOutcome::truncatedDownload: return "download of the wrong size";
    case UpdateOutcome::badSignature: return "bad signature";
    case UpdateOutcome::installFailed: return "install failed";
    }
    return "unknown";
}
}  // namespace

FeedAppUpdater::FeedAppUpdater(FeedAppUpdaterSettings settings, FeedAppUpdaterActions actions, Defaults& defaults,
                               Clock& clock, QObject* parent)
    : AppUpdater(parent),
      m_settings(std::move(settings)),
      m_actions(std::move(actions)),
      m_defaults(defaults),
      m_clock(clock),
      m_tasks(lcUpdater)
{
    // One tick starts one check; scheduledCheck arms the timer again afterwards, so ticks cannot
    // pile up behind a slow feed.
    m_schedule.setSingleShot(true);
    connect(&m_schedule, &QTimer::timeout, this, &FeedAppUpdater::scheduledCheck);
}

FeedAppUpdater::~FeedAppUpdater() = default;

void FeedAppUpdater::checkForUpdates()
{
    // setStatus stays silent when the value is unchanged, so clearing it first lets a repeated
    // verdict reach listeners as a change again.
    setStatus(std::nullopt);
    if (!hasFeed()) {
        qCInfo(lcUpdater) << "checkForUpdates: no update feed configured";
        setStatus(AppUpdateStatus::noFeed);
        return;
    }
    m_tasks.start([this](std::stop_token) -> QCoro::Task<> { co_await runCycle(true); });
}

bool FeedAppUpdater::automaticChecks() const
{
    return !hasFeed() || m_defaults.read(SettingKeys::updaterAutomaticChecks);
}

void FeedAppUpdater::setAutomaticChecks(bool on)
{
    if (!hasFeed() || on == automaticChecks())
        return;
    m_defaults.write(SettingKeys::updaterAutomaticChecks, on);
    Q_EMIT changed();
    // Runs after the write because it reads the flag back: it stops the timer and arms it again
    // only when checks are on.
    startSchedule();
}

void FeedAppUpdater::startSchedule()
{
    m_schedule.stop();
    if (!hasFeed() || !automaticChecks())
        return;
    const QDateTime last = m_defaults.read(SettingKeys::updaterLastCheck);
    // With a 24-hour interval, a check 20 hours ago leaves 4 hours; one 30 hours ago gives -6
    // hours, clamped to 0 and then raised to firstCheckDelay. A stored time in the future, as
    // after the clock was set back, is held to one interval.
    qint64 wait = 0;
    if (last.isValid())
        wait = std::clamp<qint64>(m_clock.now().msecsTo(last.addMSecs(m_settings.scheduleInterval.count())), 0,
                                  m_settings.scheduleInterval.count());
    m_schedule.start(std::chrono::milliseconds(std::max(wait, qint64(m_settings.firstCheckDelay.count()))));
}

void FeedAppUpdater::scheduledCheck()
{
    m_tasks.start([this](std::stop_token) -> QCoro::Task<> {
        // The cycle stores the time of this check, which startSchedule reads; armed before that,
        // the timer would go by the old time and fire again after firstCheckDelay.
        co_await runCycle(false);
        startSchedule();
    });
}

QCoro::Task<std::optional<UpdateOutcome>> FeedAppUpdater::runCycle(bool userRequested)
{
    if (m_running) {
        // The running cycle reports for both; a user who asked is offered what it finds.
        m_userJoined = m_userJoined || userRequested;
        co_return std::nullopt;
    }
    m_running = true;
    const std::stop_token token = m_tasks.lifetime();
    // Whatever ends the cycle (a failure included), the next check starts one of its own. Once
    // the lifetime has stopped the updater may be gone, so it is left alone.
    const auto idle = qScopeGuard([this, token] {
        if (token.stop_requested())
            return;
        m_running = false;
        m_userJoined = false;
    });
    std::optional<UpdateOutcome> outcome;
    const auto feedBytes = co_await fetch(m_settings.feed, feedSizeCap, token);
    if (token.stop_requested())
        co_return std::nullopt;
    // Takes up a user's request that came in while the feed was loading. A scheduled cycle has no
    // later wait, so a request cannot slip in after this point and be lost.
    userRequested = userRequested || std::exchange(m_userJoined, false);
    // Written for a failed fetch too, so an unreachable feed is tried again after an interval, not
    // after firstCheckDelay.
    m_defaults.write(SettingKeys::updaterLastCheck, m_clock.now());
    const auto item = feedBytes ? UpdateFeedItem::parse(*feedBytes) : std::nullopt;
    if (!feedBytes) {
        outcome = UpdateOutcome::feedUnreachable;
    } else if (!item) {
        outcome = UpdateOutcome::feedUnreadable;
    } else if (compareVersions(item->version, m_settings.installedVersion) <= 0) {
        // The same release, or an older one: never a downgrade.
        outcome = UpdateOutcome::noUpdateFound;
        foundNoUpdate();
    } else if (!userRequested) {
        setUpdateAvailable(true, item->version);  // a gentle reminder in the tray
    } else {
        setUpdateAvailable(false, std::nullopt);  // the user attends to it now
        const UpdateOffer offer{.version = item->version,
                                .installedVersion = m_settings.installedVersion,
                                .notes = item->notes,
                                .installs = m_settings.installTarget.has_value()};
        bool taken = false;
        if (m_actions.confirmation)
            taken = co_await m_actions.confirmation->ask(offer, token);
        if (token.stop_requested())
            co_return std::nullopt;
        if (taken)
            outcome = co_await install(*item, token);
        else
            outcome = UpdateOutcome::installCancelled;
        if (token.stop_requested())
            co_return std::nullopt;
    }
    qCInfo(lcUpdater) << "cycle:" << (userRequested ? "requested," : "scheduled,") << outcomeName(outcome);
    m_running = false;
    m_userJoined = false;
    m_lastOutcome = outcome;
    cycleFinished(outcome);
    co_return outcome;
}

QCoro::Task<std::optional<UpdateOutcome>> FeedAppUpdater::install(const UpdateFeedItem& item, std::stop_token token)
{
    if (!m_settings.installTarget) {
        if (m_actions.links)
            m_actions.links->open(item.page.value_or(m_settings.downloadPage));
        co_return UpdateOutcome::installDeferred;
    }
    // The extra byte makes an oversized file visible: for a named size of 1,000 the cap is 1,001,
    // so a file of 1,001 bytes arrives whole and a longer one is cut off past that, and both
    // differ from 1,000. Adding after std::min also keeps a huge named size from overflowing.
    const auto file = co_await fetch(item.url, std::min(item.size, downloadSizeCap) + 1, token);
    if (token.stop_requested())
        co_return std::nullopt;
    if (!file)
        co_return UpdateOutcome::downloadFailed;
    if (file->size() != item.size)
        co_return UpdateOutcome::truncatedDownload;
    // Nothing is written or run before the signature holds.
    if (!verifyUpdateSignature(*file, item.signature, m_settings.publicKey))
        co_return UpdateOutcome::badSignature;
    if (!replaceInstalledFile(*m_settings.installTarget, *file))
        co_return UpdateOutcome::installFailed;
    Q_EMIT relaunchDue();
    co_return std::nullopt;
}

QCoro::Task<std::optional<QByteArray>> FeedAppUpdater::fetch(const QUrl& url, qint64 sizeCap, std::stop_token token)
{
    if (!isUpdateAddress(url)) {
        qCWarning(lcUpdater) << "refused an address that is not https";
        co_return std::nullopt;
    }
    if (!m_network)
        m_network = std::make_unique<QNetworkAccessManager>();
    QNetworkRequest request(url);
    // Under this policy Qt holds each redirect until redirectAllowed is emitted, so the handler
    // below can apply the address check to every hop.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::UserVerifiedRedirectPolicy);
    // Counts time without any data moving, while the 30 minutes below limit the whole transfer.
    request.setTransferTimeout(60'000);
    std::unique_ptr<QNetworkReply> reply(m_network->get(request));
    connect(reply.get(), &QNetworkReply::redirected, reply.get(), [raw = reply.get()](const QUrl& to) {
        if (isUpdateAddress(to))
            Q_EMIT raw->redirectAllowed();
        else
            raw->abort();
    });
    QByteArray received;
    bool tooLarge = false;
    connect(reply.get(), &QNetworkReply::readyRead, reply.get(), [&received, &tooLarge, sizeCap, raw = reply.get()] {
        received += raw->readAll();
        // Checked as data arrives, since a server may leave out the length or state a wrong one.
        // Aborting finishes the reply, which ends the wait below.
        if (received.size() > sizeCap) {
            tooLarge = true;
            raw->abort();
        }
    });
    co_await qCoro(reply.get()).waitForFinished(std::chrono::minutes(30));
    if (token.stop_requested())
        co_return std::nullopt;
    if (!tooLarge)
        received += reply->readAll();
    // Without an HTTP status the attribute converts to 0, which the range check rejects.
    const int statusCode = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // Comes before the error check: abort() leaves an error on the reply, which would turn an
    // oversized download into a failed one.
    if (tooLarge)
        co_return received;  // the caller sees a size other than the one named
    if (reply->error() != QNetworkReply::NoError || statusCode < 200 || statusCode >= 300)
        co_return std::nullopt;
    co_return received;
}

void FeedAppUpdater::foundNoUpdate()
{
    setStatus(AppUpdateStatus::upToDate);
    setUpdateAvailable(false, std::nullopt);
}

void FeedAppUpdater::cycleFinished(std::optional<UpdateOutcome> outcome)
{
    if (isUpdateFailure(outcome) && m_status != AppUpdateStatus::unavailable)
        setStatus(AppUpdateStatus::unavailable);
}

void FeedAppUpdater::setUpdateAvailable(bool available, const std::optional<QString>& version)
{
    // The version is dropped along with the mark, and both members are set before changed() so
    // listeners read a matching pair.
    const std::optional<QString> shown = available ? version : std::nullopt;
    if (available == m_updateAvailable && shown == m_availableVersion)
        return;
    m_updateAvailable = available;
    m_availableVersion = shown;
    Q_EMIT changed();
}

void FeedAppUpdater::setStatus(std::optional<AppUpdateStatus> status)
{
    if (status == m_status)
        return;
    m_status = status;
    Q_EMIT changed();
}
