/*
 * Turns the account model's status, sign-in attempt and code entry into the values and texts of
 * the sign-in page. The free functions in setup_sign_in map plain values; the class fetches the
 * current ones, calls the matching function and keeps no copy, so views stay right only as long as
 * changed is emitted. The button methods go the other way and hand over to the account model,
 * whose coroutines run as tasks in m_tasks.
 */
#include "setup/setup_sign_in_model.h"

#include "cloud/account/account_model.h"
#include "cloud/account/sign_in_addresses.h"
#include "common/logging.h"
#include "setup/setup_model.h"

#include <QLocale>

PARLAVENT_LOGGER(lcSetupSignIn, "SetupWindow")

namespace setup_sign_in {

Phase phase(const AccountStatus& status)
{
    return status.isSignedIn() ? Phase::signedIn : status.isSigningIn() ? Phase::signingIn : Phase::signedOut;
}

// The mode matters only while the attempt waits: a code attempt that expired gives timedOut, not
// codeEntry.
AttemptLook attemptLook(const AccountSignInAttempt& attempt)
{
    switch (attempt.status) {
    case AccountSignInAttempt::Status::expired: return AttemptLook::timedOut;
    case AccountSignInAttempt::Status::failed: return AttemptLook::failed;
    case AccountSignInAttempt::Status::waiting: break;
    }
    return attempt.mode == AccountSignInAttempt::Mode::code ? AttemptLook::codeEntry : AttemptLook::waitingForBrowser;
}

QString attemptLookName(AttemptLook look)
{
    switch (look) {
    case AttemptLook::waitingForBrowser: return QStringLiteral("waiting");
    case AttemptLook::codeEntry: return QStringLiteral("code");
    case AttemptLook::timedOut: return QStringLiteral("timedOut");
    case AttemptLook::failed: break;
    }
    return QStringLiteral("failed");
}

// Any status but expired gets the failure title, a waiting one included, so the result has meaning
// only for an attempt that has ended.
QString endedTitle(AccountSignInAttempt::Status status)
{
    return status == AccountSignInAttempt::Status::expired ? QObject::tr("The sign-in timed out")
                                                           : QObject::tr("Couldn’t sign in");
}

QString codeErrorText(std::optional<AccountSignInError::Kind> error)
{
    if (!error)
        return {};
    if (*error == AccountSignInError::Kind::network)
        return QObject::tr("Couldn’t reach Parlavent. Try again.");
    return QObject::tr("That code didn’t work. Paste it again, or start over.");
}

// Trimming serves the test only: a code of two spaces is refused, and the code itself is left
// unchanged.
bool canSubmitCode(const QString& code, bool isSubmitting)
{
    return !isSubmitting && !code.trimmed().isEmpty();
}

QString accountLine(const AccountSummary& summary)
{
    return summary.email.isEmpty() ? QObject::tr("Signed in") : summary.email;
}

QString creditsLine(const std::optional<Plans>& plans)
{
    // Without plans the line shows 1000. The int count only picks the plural form of the
    // translation; the visible figure is the locale's text put in for %1, so 1000 reads "1,000" in
    // US English.
    const qint64 credits = plans ? plans->free.credits : 1000;
    return QObject::tr("%1 credits a day, shared by all your devices", nullptr, int(credits)).arg(QLocale().toString(credits));
}

QString signInHint(const QUrl& accountService)
{
    return QObject::tr("Opens %1 in your browser.").arg(accountService.host());
}

}  // namespace setup_sign_in

using namespace setup_sign_in;

SetupSignInModel::SetupSignInModel(AccountViewModel& account, const SetupModel& setup, QObject* parent)
    : QObject(parent), m_account(account), m_setup(setup), m_tasks(lcSetupSignIn)
{
    // One signal covers the changing properties, so a getter that reads something else of the
    // account needs its signal in this list. The braced list deduces a single pointer type, hence
    // signals of one signature.
    for (auto signal : {&AccountViewModel::statusChanged, &AccountViewModel::codeInputChanged,
                        &AccountViewModel::codeErrorChanged, &AccountViewModel::flagsChanged})
        connect(&m_account, signal, this, &SetupSignInModel::changed);
}

bool SetupSignInModel::activationFailed() const
{
    return m_setup.activationFailed();
}

int SetupSignInModel::phase() const
{
    // The qualified name is needed because the member phase hides the free function. The cast
    // hands views 0, 1 or 2.
    return int(setup_sign_in::phase(m_account.status()));
}

QString SetupSignInModel::attemptLook() const
{
    // The attempt pointer is taken from this local, which keeps the status in scope until the look
    // is worked out. Without an attempt the name is empty.
    const AccountStatus status = m_account.status();
    const AccountSignInAttempt* attempt = status.attempt();
    return attempt ? attemptLookName(setup_sign_in::attemptLook(*attempt)) : QString();
}

QString SetupSignInModel::endedTitle() const
{
    const AccountStatus status = m_account.status();
    const AccountSignInAttempt* attempt = status.attempt();
    return attempt ? setup_sign_in::endedTitle(attempt->status) : QString();
}

QString SetupSignInModel::codeErrorText() const
{
    return setup_sign_in::codeErrorText(m_account.codeError());
}

bool SetupSignInModel::hasCodeError() const
{
    return m_account.codeError().has_value();
}

bool SetupSignInModel::canSubmitCode() const
{
    return setup_sign_in::canSubmitCode(m_account.codeInput(), m_account.isSubmittingCode());
}

QString SetupSignInModel::accountLine() const
{
    const AccountStatus status = m_account.status();
    const AccountSummary* summary = status.summary();
    return summary ? setup_sign_in::accountLine(*summary) : QString();
}

QString SetupSignInModel::email() const
{
    const AccountStatus status = m_account.status();
    const AccountSummary* summary = status.summary();
    return summary ? summary->email : QString();
}

QString SetupSignInModel::planName() const
{
    const AccountStatus status = m_account.status();
    const AccountSummary* summary = status.summary();
    // Without a summary the free plan's name shows, while showsCredits stays false. The leading ::
    // picks the global function over this method.
    return ::planName(summary ? summary->tier : AccountTier::free);
}

bool SetupSignInModel::showsCredits() const
{
    const AccountStatus status = m_account.status();
    const AccountSummary* summary = status.summary();
    return summary && summary->tier != AccountTier::paid;
}

QString SetupSignInModel::creditsLine() const
{
    const AccountStatus status = m_account.status();
    const AccountSummary* summary = status.summary();
    return setup_sign_in::creditsLine(summary ? summary->plans : std::nullopt);
}

QString SetupSignInModel::signInHint() const
{
    return setup_sign_in::signInHint(AccountEndpoints::live().accountServiceBaseURL);
}

void SetupSignInModel::startSignIn()
{
    // The lambda returns the account model's own coroutine, so m_account has to live as long as
    // the task.
    m_tasks.start([this](std::stop_token) { return m_account.startSignIn(false); });
}

void SetupSignInModel::startCodeSignIn()
{
    m_tasks.start([this](std::stop_token) { return m_account.startCodeSignIn(); });
}

void SetupSignInModel::cancelSignIn()
{
    m_tasks.start([this](std::stop_token) { return m_account.cancelSignIn(); });
}

void SetupSignInModel::copySignInLink()
{
    m_account.copySignInLink();
}

void SetupSignInModel::submitCode()
{
    // Passes no code and makes no check of its own; canSubmitCode is the property that tells a
    // view whether submitting makes sense.
    m_tasks.start([this](std::stop_token) { return m_account.submitCode(); });
}
