/*
 * Turns the session's answers into the status, flags and signals that views bind to. A status read
 * takes a number from beginStatusRead before it suspends and hands it to apply, which drops
 * answers older than the last one applied. Overlapping plan reads share one request through
 * m_planRead, and m_planReadAt spaces the routine ones. Sign-in, code submission and sign-out each
 * hold a busy flag while they await the session. Where throwIfCancelled follows a suspension, it
 * keeps a resumed coroutine from touching a model that was destroyed meanwhile.
 */
#include "cloud/account/account_model.h"

#include "cloud/account/account_host.h"
#include "cloud/account/account_session_source.h"
#include "common/clock.h"
#include "common/logging.h"
#include "platform/settings_keys.h"

PARLAVENT_LOGGER(lcAccountModel, "AccountViewModel")

namespace {

// False without an attempt and for one that expired or failed, so it doubles as the condition for
// polling to go on.
bool isWaiting(const AccountStatus& status)
{
    const AccountSignInAttempt* attempt = status.attempt();
    return attempt && attempt->status == AccountSignInAttempt::Status::waiting;
}

// For the log: which kind of status, never what it holds.
const char* statusKindName(const AccountStatus& status)
{
    return status.isSignedIn() ? "signedIn" : status.isSigningIn() ? "signingIn" : "signedOut";
}

}  // namespace

AccountViewModel::AccountViewModel(AccountSession& session, Services services, QObject* parent)
    : QObject(parent), m_session(&session), m_services(std::move(services)), m_resetTask(lcAccountModel),
      m_tasks(lcAccountModel)
{
}

AccountViewModel::AccountViewModel(AccountSessionSource& sessions, Services services, QObject* parent)
    : QObject(parent), m_sessions(&sessions), m_services(std::move(services)), m_resetTask(lcAccountModel),
      m_tasks(lcAccountModel)
{
}

// Leaves the session pointers and the services null, so a base operation that reaches the session
// or the clock cannot run on such an object.
AccountViewModel::AccountViewModel(QObject* parent) : QObject(parent), m_resetTask(lcAccountModel), m_tasks(lcAccountModel) {}

AccountViewModel::~AccountViewModel() = default;

AccountSession& AccountViewModel::session() const
{
    // A source is asked on each call and its answer is not kept, so constructing the model does
    // not touch the session.
    return m_session ? *m_session : m_sessions->accountSession();
}

// Plan reads are spaced on this scale; credit resets are calendar instants and are compared with
// the clock's now() instead.
std::chrono::milliseconds AccountViewModel::uptime() const
{
    return m_services.clock->uptime();
}

// The flags share one signal, so a listener has to re-read the ones it shows. Setting the same
// value emits nothing.
void AccountViewModel::setFlag(bool& flag, bool value)
{
    if (flag == value)
        return;
    flag = value;
    Q_EMIT flagsChanged();
}

void AccountViewModel::setCodeError(std::optional<AccountSignInError::Kind> error)
{
    if (m_codeError == error)
        return;
    m_codeError = error;
    Q_EMIT codeErrorChanged();
}

void AccountViewModel::setCodeInput(const QString& text)
{
    if (m_codeInput != text) {
        m_codeInput = text;
        Q_EMIT codeInputChanged();
    }
    // Runs for unchanged text too: pasting the same code again still clears the error shown for
    // it.
    setCodeError(std::nullopt);
}

bool AccountViewModel::isReadingPlan() const
{
    // The placeholder summary is recognised by its empty email.
    const AccountSummary* summary = m_status.summary();
    return summary && summary->email.isEmpty() && !m_planFailed;
}

void AccountViewModel::setStatus(const AccountStatus& status)
{
    if (!(status == m_status)) {
        // Compares only the kind of status, so new credits or a repeated poll answer add no log
        // line.
        if (status.value.index() != m_status.value.index())
            qCInfo(lcAccountModel) << "status:" << statusKindName(status);
        m_status = status;
        Q_EMIT statusChanged();
    }
    // Called for an equal status as well; scheduleResetRead itself ignores an instant it has
    // already taken.
    scheduleResetRead(m_services.clock->now());
}

void AccountViewModel::scheduleResetRead(const QDateTime& now)
{
    if (!m_observing)
        return;
    const AccountSummary* summary = m_status.summary();
    // A reset that is not in the future is ignored, so a summary still carrying a passed instant
    // cannot set off one read after another.
    if (!summary || !summary->credits || !summary->credits->resetsAt || !(*summary->credits->resetsAt > now))
        return;
    const QDateTime resetsAt = *summary->credits->resetsAt;
    // m_resetRead keeps its value after the wait ends, which limits each reset instant to one
    // scheduled read until a different one arrives.
    if (m_resetRead == resetsAt)
        return;
    m_resetRead = resetsAt;
    m_resetTask.restart([this, resetsAt](std::stop_token token) -> QCoro::Task<> {
        // With a reset at 12:00:00 and the time 11:59:00, the wait is 60 s + 5 s = 65 s. The max
        // below keeps at least 5 s if the reset passes before this line runs.
        const auto wait = std::chrono::milliseconds(m_services.clock->now().msecsTo(resetsAt)) + resetReadDelay;
        auto sleeping = m_services.clock->sleep(std::max<std::chrono::milliseconds>(wait, resetReadDelay), token);
        co_await std::move(sleeping);
        // Without this, a plan read less than 60 s ago would make refreshPlanIfDue return without
        // reading.
        m_planReadAt.reset();
        auto refreshing = refreshPlanIfDue(uptime());
        co_await std::move(refreshing);
    });
}

QCoro::Task<AccountStatus> AccountViewModel::sessionStatus()
{
    auto reading = session().status();
    co_return co_await std::move(reading);
}

void AccountViewModel::apply(const AccountStatus& status)
{
    apply(status, beginStatusRead());
}

void AccountViewModel::apply(const AccountStatus& status, quint64 read)
{
    // Example: reads 4 and 5 start, 5 answers first and m_appliedRead becomes 5; when 4 arrives, 4
    // < 5 and it is dropped. An equal number passes.
    if (read < m_appliedRead) {
        qCDebug(lcAccountModel) << "apply: dropped an older status read";
        return;
    }
    m_appliedRead = read;
    // Taken before setStatus replaces the status. Only the step from signing in to signed in is
    // announced, so a session found at launch stays silent.
    const bool wasSigningIn = m_status.isSigningIn();
    setStatus(status);
    if (wasSigningIn && m_status.isSignedIn() && m_services.host)
        m_services.host->announce(tr("Signed in to Parlavent."));
    // Any applied status can reveal a waiting attempt; the m_polling check keeps a second loop
    // from starting beside the first.
    if (isWaiting(m_status) && !m_polling)
        startPolling();
}

QCoro::Task<> AccountViewModel::refreshPlanIfDue(std::chrono::milliseconds now)
{
    const std::stop_token alive = m_tasks.lifetime();
    // After a read at 100 s, a call at 159 s returns (59 < 60) and one at 160 s reads. The time is
    // set before the first suspension, so overlapping calls return here too.
    if (m_planReadAt && now - *m_planReadAt < planReadInterval)
        co_return;
    m_planReadAt = now;
    const quint64 read = beginStatusRead();
    auto reading = sessionStatus();
    const AccountStatus status = co_await std::move(reading);
    throwIfCancelled(alive);
    apply(status, read);
    if (!m_status.isSignedIn())
        co_return;
    auto planning = readPlan(now);
    const auto summary = co_await std::move(planning);
    throwIfCancelled(alive);
    if (!summary) {
        // A sign-in that ended during the read shows at once.
        const quint64 again = beginStatusRead();
        auto rereading = sessionStatus();
        const AccountStatus current = co_await std::move(rereading);
        throwIfCancelled(alive);
        apply(current, again);
    }
}

QCoro::Task<> AccountViewModel::refresh()
{
    auto refreshing = refreshPlanIfDue(uptime());
    co_await std::move(refreshing);
}

// Reads the plan regardless of the spacing and returns nullopt when the read failed. A caller that
// arrives during a read waits for it and gets its result.
QCoro::Task<std::optional<AccountSummary>> AccountViewModel::readPlan(std::chrono::milliseconds now)
{
    const std::stop_token alive = m_tasks.lifetime();
    // The local pointer keeps the run alive after the reading caller resets m_planRead.
    if (const std::shared_ptr<PlanRead> running = m_planRead) {
        co_await running->finished.wait(alive);
        std::optional<AccountSummary> shared = running->summary;  // co_return moves from what it is given
        co_return shared;
    }
    m_planReadAt = now;
    const auto run = std::make_shared<PlanRead>();
    m_planRead = run;
    // Numbered before the request goes out: an attempt that starts meanwhile raises m_appliedRead,
    // and the late summary then cannot replace the signing-in status.
    const quint64 read = beginStatusRead();
    auto reading = session().readSummary();
    run->summary = co_await std::move(reading);
    throwIfCancelled(alive);
    // The hold is brought up to date before the new plan is published or waiting callers wake, and
    // also after a failed read.
    if (m_services.host) {
        auto holding = m_services.host->syncPredictHold();
        co_await std::move(holding);
        throwIfCancelled(alive);
    }
    // Cleared before the waiters are woken, so the next caller starts a new read instead of
    // joining a finished one.
    m_planRead.reset();
    run->finished.set();
    setFlag(m_planFailed, !run->summary);
    if (run->summary && read >= m_appliedRead) {
        m_appliedRead = read;
        setStatus(AccountStatus::signedIn(*run->summary));
    }
    // Copied, since moving it out of the run would leave nothing for callers that have yet to
    // wake.
    std::optional<AccountSummary> summary = run->summary;
    co_return summary;
}

// Skips the 60 s spacing, for moments when the account may just have changed. The plan is
// requested only when the fresh status says signed in.
QCoro::Task<> AccountViewModel::reload()
{
    const std::stop_token alive = m_tasks.lifetime();
    auto reading = readStatus();
    co_await std::move(reading);
    throwIfCancelled(alive);
    if (!m_status.isSignedIn())
        co_return;
    auto planning = readPlan(uptime());
    const auto summary = co_await std::move(planning);
    throwIfCancelled(alive);
    if (summary)
        Q_EMIT planRead();
}

QCoro::Task<> AccountViewModel::readStatus()
{
    const std::stop_token alive = m_tasks.lifetime();
    const quint64 read = beginStatusRead();
    auto reading = sessionStatus();
    const AccountStatus status = co_await std::move(reading);
    throwIfCancelled(alive);
    apply(status, read);
}

void AccountViewModel::startObserving()
{
    if (m_observing)
        return;
    m_observing = true;
    // A recorded plan is shown as it stands (its credits as of now) until the app is first used,
    // whose activation reads it: a read at launch would load the TLS stack for a plan nobody looks
    // at. The placeholder is read at once.
    if (m_status.summary() && !isReadingPlan()) {
        // Needed here because scheduleResetRead returned early for statuses set before m_observing
        // was true.
        scheduleResetRead(m_services.clock->now());
        return;
    }
    m_tasks.start([this](std::stop_token) { return refresh(); });
}

void AccountViewModel::applicationBecameActive()
{
    if (m_observing)
        m_tasks.start([this](std::stop_token) { return refresh(); });
}

void AccountViewModel::creditsChanged()
{
    // Reads the status alone: the session answers from its recorded summary, so no account request
    // is made.
    if (m_observing)
        m_tasks.start([this](std::stop_token) { return readStatus(); });
}

void AccountViewModel::retryPlanRead()
{
    // Both resets matter: the first lets the read pass the spacing, the second puts a placeholder
    // account back into its reading state at once.
    m_planReadAt.reset();
    setFlag(m_planFailed, false);
    m_tasks.start([this](std::stop_token) { return refresh(); });
}

QCoro::Task<> AccountViewModel::startSignIn(bool reauthenticate)
{
    // Passed as a function so that the session is not called while another start is running; its
    // start methods drop the pending attempt straight away.
    auto starting = startAttempt([this, reauthenticate] { return session().startBrowserSignIn(reauthenticate); }, false);
    co_await std::move(starting);
}

QCoro::Task<> AccountViewModel::startCodeSignIn()
{
    auto starting = startAttempt([this] { return session().startCodeSignIn(); }, true);
    co_await std::move(starting);
}

QCoro::Task<> AccountViewModel::startAttempt(std::function<QCoro::Task<AccountSignInAttempt>()> start, bool clearsCode)
{
    const std::stop_token alive = m_tasks.lifetime();
    if (m_isStartingSignIn)
        co_return;
    setFlag(m_isStartingSignIn, true);
    setFlag(m_actionFailed, false);
    if (clearsCode)
        setCodeInput(QString());
    std::optional<AccountSignInAttempt> attempt;
    try {
        auto starting = start();
        attempt = co_await std::move(starting);
    } catch (...) {
    }
    // Checked after the catch-all, which would otherwise turn a cancellation into a failed action.
    throwIfCancelled(alive);
    if (attempt)
        followAttempt(*attempt);
    else
        setFlag(m_actionFailed, true);
    setFlag(m_isStartingSignIn, false);
}

void AccountViewModel::followAttempt(const AccountSignInAttempt& attempt)
{
    m_appliedRead = beginStatusRead();  // reads started before the attempt are older than it
    setStatus(AccountStatus::signingIn(attempt));
    const bool opened = !m_services.host || m_services.host->openURL(attempt.authorizationURL);
    if (!opened)
        qCWarning(lcAccountModel) << "sign-in: the browser did not open the sign-in page";
    // A browser that did not open does not end the attempt: it stays waiting and is polled, as its
    // link can still be copied.
    setFlag(m_browserFailed, !opened);
    if (!m_polling)
        startPolling();
}

void AccountViewModel::startPolling()
{
    setFlag(m_polling, true);
    m_tasks.start([this](std::stop_token token) { return pollAttempt(token); });
}

QCoro::Task<> AccountViewModel::pollAttempt(std::stop_token token)
{
    // The session marks an overdue attempt expired when asked for its status, which ends this loop
    // without a timer here.
    while (isWaiting(m_status)) {
        auto sleeping = m_services.clock->sleep(pollInterval, token);
        co_await std::move(sleeping);
        // Numbered after the sleep, so that a status applied during the sleep does not make this
        // read count as old.
        const quint64 read = beginStatusRead();
        auto reading = sessionStatus();
        const AccountStatus status = co_await std::move(reading);
        throwIfCancelled(token);
        apply(status, read);
    }
    if (m_status.isSignedIn()) {
        auto planning = readPlan(uptime());
        const auto summary = co_await std::move(planning);
        throwIfCancelled(token);
        if (summary)
            Q_EMIT planRead();
    }
    setFlag(m_polling, false);
}

QCoro::Task<> AccountViewModel::cancelSignIn()
{
    session().cancelAttempt();
    setCodeInput(QString());
    // Reads what lies under the dropped attempt: a user who was signing in again may still hold a
    // session.
    auto reloading = reload();
    co_await std::move(reloading);
}

void AccountViewModel::copySignInLink()
{
    if (const AccountSignInAttempt* attempt = m_status.attempt(); attempt && m_services.host)
        m_services.host->copyText(attempt->authorizationURL.toString(QUrl::FullyEncoded));
}

QCoro::Task<> AccountViewModel::submitCode()
{
    const std::stop_token alive = m_tasks.lifetime();
    if (m_isSubmittingCode)
        co_return;
    setFlag(m_isSubmittingCode, true);
    std::optional<AccountSignInError::Kind> error;
    try {
        auto submitting = session().submitCode(m_codeInput);
        co_await std::move(submitting);
    } catch (const AccountSignInError& failure) {
        error = failure.kind();
    } catch (...) {
        // Other failures, such as a credential store error, are shown as the network kind.
        error = AccountSignInError::Kind::network;
    }
    throwIfCancelled(alive);
    if (error)
        setCodeError(error);  // the pasted text stays
    else
        setCodeInput(QString());
    // Reloads after an error too, since the attempt may have expired. The busy flag stays set
    // until the reload ends.
    auto reloading = reload();
    co_await std::move(reloading);
    setFlag(m_isSubmittingCode, false);
}

QCoro::Task<> AccountViewModel::signOut()
{
    const std::stop_token alive = m_tasks.lifetime();
    if (m_isSigningOut)
        co_return;
    setFlag(m_isSigningOut, true);
    setFlag(m_actionFailed, false);
    bool signedOut = false;
    try {
        auto signingOut = session().signOut();
        co_await std::move(signingOut);
        signedOut = true;
    } catch (...) {
    }
    throwIfCancelled(alive);
    if (signedOut) {
        // Written before the relaunch, so the reset runs at the next launch whatever happens.
        m_services.defaults->write(SettingKeys::resetOnNextLaunch, true);
        Q_EMIT relaunchRequested();
    } else {
        setFlag(m_actionFailed, true);
    }
    setFlag(m_isSigningOut, false);
    // Runs on both outcomes; after a failure it shows what the session still holds.
    auto reloading = reload();
    co_await std::move(reloading);
}

QCoro::Task<> AccountViewModel::handleSignedInLink()
{
    const bool setupTookIt = m_services.host && m_services.host->returnAfterSignIn();
    qCInfo(lcAccountModel) << "signed-in link:" << (setupTookIt ? "Setup" : "Settings");
    if (!setupTookIt)
        Q_EMIT accountSettingsRequested();
    // The link only says that the browser is back; the outcome of the sign-in comes from the
    // session.
    auto reloading = reload();
    co_await std::move(reloading);
}

QCoro::Task<SignOutLosses> AccountViewModel::signOutLosses()
{
    if (!m_services.host)
        co_return SignOutLosses{};
    co_return co_await m_services.host->signOutLosses();
}
