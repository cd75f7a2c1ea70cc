/*
 * Turns the account's current status and flags into display texts and yes/no answers, computed
 * anew on each read, so views stay right only through the change signals relayed in the
 * constructor. The one piece of state kept here is the flag that a sign-out is being prepared. The
 * text getters branch on the phase number or on the account summary and fall back to an empty or
 * neutral value when there is none. User actions run as tasks in the panel's task scope, and their
 * results come back through the account's own signals.
 */
#include "settings/account_panel_model.h"

#include "cloud/account/checks_widget_texts.h"
#include "cloud/check_sources.h"
#include "common/clock.h"
#include "common/logging.h"
#include "platform/link_opener.h"
#include "settings/sign_out_confirmation.h"
#include "settings/settings_texts.h"

#include <QCoreApplication>

PARLAVENT_LOGGER(lcAccountPanel, "Settings")

AccountPanelModel::AccountPanelModel(AccountViewModel& account, Services services, QObject* parent)
    : QObject(parent), m_account(account), m_services(std::move(services)), m_tasks(lcAccountPanel)
{
    // The relays cross over because some properties read both kinds of state but name a single
    // notify signal. showsPlanFailure notifies through flagsChanged yet depends on the status and
    // the email, and canSubmitCode notifies through codeChanged yet depends on isSubmittingCode. A
    // property that starts reading another source needs its relay here, or bindings to it go
    // stale.
    connect(&m_account, &AccountViewModel::statusChanged, this, &AccountPanelModel::statusChanged);
    connect(&m_account, &AccountViewModel::statusChanged, this, &AccountPanelModel::flagsChanged);
    connect(&m_account, &AccountViewModel::flagsChanged, this, &AccountPanelModel::flagsChanged);
    connect(&m_account, &AccountViewModel::flagsChanged, this, &AccountPanelModel::statusChanged);  // the detail
    connect(&m_account, &AccountViewModel::flagsChanged, this, &AccountPanelModel::codeChanged);
    connect(&m_account, &AccountViewModel::codeInputChanged, this, &AccountPanelModel::codeChanged);
    connect(&m_account, &AccountViewModel::codeErrorChanged, this, &AccountPanelModel::codeChanged);
}

int AccountPanelModel::phase() const
{
    return settings::accountPhase(m_account.status());
}

QString AccountPanelModel::title() const
{
    // The local object stays alive for the whole call, so what attempt() points to can be used
    // until the return.
    const AccountStatus status = m_account.status();
    switch (phase()) {
    case 0: return status.hasEnded() ? settings::SettingsTexts::tr("Sign in again") : settings::SettingsTexts::tr("Sign in to Parlavent");
    case 1: return settings::SettingsTexts::tr("Finish signing in in your browser");
    case 2: return settings::SettingsTexts::tr("Paste the code from your browser");
    // Phase 3 has to imply that an attempt exists, as it is dereferenced unchecked; a change to
    // the phase mapping must keep that.
    case 3: return settings::endedAttemptText(*status.attempt());
    default: return {};
    }
}

QString AccountPanelModel::detail() const
{
    switch (phase()) {
    case 0:
        return m_account.status().hasEnded()
            ? settings::SettingsTexts::tr("Your sign-in ended. Nothing on this computer was deleted.")
            : settings::SettingsTexts::tr("Free: 1,000 credits a day for every feature. Your profiles and drafts sync across your devices.");
    case 1:
    case 2:
        // A browser that failed to open takes precedence over both waiting texts, since the user
        // must then act on the link first.
        if (m_account.browserFailed())
            return settings::SettingsTexts::tr("Your browser didn\u2019t open. Copy the link and open it in your browser.");
        return phase() == 1 ? settings::SettingsTexts::tr("This updates when you\u2019re done.")
                            : settings::SettingsTexts::tr("Sign in on the page that opened, then copy its code and paste it here.");
    case 3: return settings::SettingsTexts::tr("Nothing changed on this computer. Start again when you\u2019re ready.");
    default: return {};
    }
}

QString AccountPanelModel::email() const
{
    const AccountStatus status = m_account.status();
    const AccountSummary* summary = status.summary();
    return summary ? summary->email : QString();
}

QString AccountPanelModel::emailLine() const
{
    const QString address = email();
    return address.isEmpty() ? settings::SettingsTexts::tr("Signed in") : address;
}

QString AccountPanelModel::planName() const
{
    // The leading :: is needed: inside the class, plain planName would find this member instead of
    // the free function. With no summary yet, isPaid() is false and the free plan's name shows.
    return ::planName(isPaid() ? AccountTier::paid : AccountTier::free);
}

bool AccountPanelModel::isPaid() const
{
    const AccountStatus status = m_account.status();
    const AccountSummary* summary = status.summary();
    return summary && summary->tier == AccountTier::paid;
}

QString AccountPanelModel::creditsDetail() const
{
    const AccountStatus status = m_account.status();
    const AccountSummary* summary = status.summary();
    if (!summary)
        return {};
    const QDateTime now = m_services.clock->now();
    const std::optional<QDateTime> resetsAt = summary->credits ? summary->credits->resetsAt : std::nullopt;
    return ChecksWidget::allowanceText(summary->credits, summary->tier, summary->plans, now) + QStringLiteral(" \u00B7 ")
        + ChecksWidget::resetText(resetsAt);
}

QVariant AccountPanelModel::usedShare() const
{
    const AccountStatus status = m_account.status();
    const AccountSummary* summary = status.summary();
    if (!summary)
        return {};
    // An unknown share gives an invalid QVariant, which the view can tell apart from a known share
    // of 0.
    const std::optional<double> share = ChecksWidget::usedShare(summary->credits, m_services.clock->now());
    return share ? QVariant(*share) : QVariant();
}

QString AccountPanelModel::creditsNote()
{
    return CheckSources::creditsExplainer();
}

bool AccountPanelModel::showsPlanFailure() const
{
    // Once an email is known, a later failed plan read is not shown here.
    return m_account.status().isSignedIn() && email().isEmpty() && m_account.planFailed();
}

QString AccountPanelModel::codeError() const
{
    const auto error = m_account.codeError();
    if (!error)
        return {};
    return *error == AccountSignInError::Kind::network
        ? settings::SettingsTexts::tr("Couldn\u2019t reach Parlavent. Try again.")
        : settings::SettingsTexts::tr("That code didn\u2019t work. Paste it again, or start over.");
}

bool AccountPanelModel::canSubmitCode() const
{
    // A code of only spaces counts as empty, and a running submission blocks a second one.
    return !m_account.codeInput().trimmed().isEmpty() && !m_account.isSubmittingCode();
}

void AccountPanelModel::start(std::function<QCoro::Task<>()> call)
{
    // The scope's stop token is not handed on, so the account call receives no cancellation
    // request from here.
    m_tasks.start([call = std::move(call)](std::stop_token) { return call(); });
}

void AccountPanelModel::startSignIn()
{
    start([this] { return m_account.startSignIn(false); });
}

void AccountPanelModel::cancelSignIn()
{
    start([this] { return m_account.cancelSignIn(); });
}

void AccountPanelModel::startCodeSignIn()
{
    start([this] { return m_account.startCodeSignIn(); });
}

void AccountPanelModel::submitCode()
{
    start([this] { return m_account.submitCode(); });
}

void AccountPanelModel::openPlan()
{
    if (m_services.links)
        m_services.links->open(m_services.upgradeLink);
}

void AccountPanelModel::signOut()
{
    // A second press while the losses are still being gathered is ignored, so one confirmation is
    // asked for at a time during that wait.
    if (m_isPreparingSignOut)
        return;
    m_isPreparingSignOut = true;
    Q_EMIT flagsChanged();
    m_tasks.start([this](std::stop_token) { return prepareSignOut(); });
}

QCoro::Task<> AccountPanelModel::prepareSignOut()
{
    // Held as a local so that the check after the wait touches no member; the panel's fields are
    // used again only once it has passed.
    const std::stop_token alive = m_tasks.lifetime();
    auto asking = m_account.signOutLosses();
    const SignOutLosses losses = co_await std::move(asking);
    throwIfCancelled(alive);
    // Cleared before the confirmation opens, so the flag covers only the gathering of the losses,
    // not the time the user takes to answer.
    m_isPreparingSignOut = false;
    Q_EMIT flagsChanged();
    const bool confirmed = m_services.confirmation
        && m_services.confirmation->confirmSignOut(settings::signOutMessage(losses), settings::signOutIsDestructive(losses));
    if (!confirmed)
        co_return;
    auto signingOut = m_account.signOut();
    co_await std::move(signingOut);
}
