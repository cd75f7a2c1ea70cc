/*
 * Builds the cloud operations on first demand and connects the account to the parts around it. The
 * operations, the offered languages, the reports and the refusal message all go through
 * operations(), so whichever is used first triggers the build. The nested host and report classes
 * carry the account's and the reporter's calls back into this object, which must therefore outlive
 * both.
 */
#include "app/cloud_wiring.h"

#include "app/profiles_wiring.h"
#include "app/relaunch.h"
#include "app/settings_opener.h"
#include "platform/settings_keys.h"
#include "setup/quick_setup_window_controller.h"

#include <QClipboard>
#include <QGuiApplication>

// The members receive this object while it is still being built, as a reference to use later. The
// application object must already exist, since its state signal is connected here.
CloudWiring::CloudWiring(CloudNeeds needs)
    : m_needs(needs), m_offeredLanguages(needs.defaults, needs.clock, *this),
      account(static_cast<AccountSessionSource&>(*this),
              AccountViewModel::Services{.clock = &needs.clock, .defaults = &needs.defaults, .host = &m_host}),
      port(*this)
{
    ProfilesWiring& profiles = m_needs.profiles;
    QObject::connect(&account, &AccountViewModel::planRead, &account, [&profiles] { profiles.syncProfilesNow(); });
    // The settings opener is the receiver, so this connection ends when either it or the account
    // goes.
    QObject::connect(&account, &AccountViewModel::accountSettingsRequested, &m_needs.settings,
                     [&settings = m_needs.settings] { settings.openSettings(SettingsTab::account); });
    QObject::connect(&account, &AccountViewModel::relaunchRequested, &account, &relaunchApp);
    // Coming back to the app re-reads the plan when it is due.
    QObject::connect(qApp, &QGuiApplication::applicationStateChanged, &account, [this](Qt::ApplicationState state) {
        // The application can outlive this object; with the account as context, the connection
        // ends before the captured pointer goes stale.
        if (state == Qt::ApplicationActive)
            account.applicationBecameActive();
    });
}

CloudOperations& CloudWiring::operations()
{
    if (!m_operations) {
        // The own-keys setting is read just at this first build. The connections belong in this
        // branch too: made on each call, they would pile up, and one credits change would reach
        // the account several times.
        m_operations.emplace(CloudOperations::makeLive(m_needs.keychain, m_needs.clock, m_needs.languageRecognizer,
                                                       m_needs.defaults.read(SettingKeys::ownKeysEnabled)));
        QObject::connect(&m_operations->creditsNotice(), &CreditsNotice::creditsChanged, &account,
                         &AccountViewModel::creditsChanged);
        updateRequired.follow(m_operations->floor());
    }
    return *m_operations;
}

SuggestionReporter::Services CloudWiring::reportServices()
{
    return {
        .delivery = &m_reports,
        .announcer = &m_needs.announcer,
        .clock = &m_needs.clock,
    };
}

bool CloudWiring::Reports::signedIn() const
{
    return m_wiring.account.status().isSignedIn();
}

QCoro::Task<> CloudWiring::Reports::send(SuggestionReport report)
{
    return m_wiring.operations().sendReport(std::move(report));
}

std::optional<QString> CloudWiring::refusalMessage()
{
    // Asking for the refusal builds the operations if nothing has yet, which is why this method is
    // not const.
    const auto refusal = operations().floor().state();
    return refusal ? std::optional(refusal->message) : std::nullopt;
}

std::optional<AccountTier> CloudWiring::accountTier() const
{
    // The summary points into the status: keep the status alive while reading it.
    const AccountStatus status = account.status();
    const AccountSummary* summary = status.summary();
    return summary ? std::optional(summary->tier) : std::nullopt;
}

bool CloudWiring::Host::openURL(const QUrl& url)
{
    // The sign-in address names this attempt's state and listener: never on a command line.
    return m_wiring.m_browserHandOff.open(url);
}

void CloudWiring::Host::copyText(const QString& text)
{
    QGuiApplication::clipboard()->setText(text);
}

QCoro::Task<> CloudWiring::Host::syncPredictHold()
{
    m_wiring.operations().syncPredictHold();
    co_return;
}

bool CloudWiring::Host::returnAfterSignIn()
{
    return m_wiring.m_needs.setup.returnAfterSignIn();
}

QCoro::Task<SignOutLosses> CloudWiring::Host::signOutLosses()
{
    return m_wiring.m_needs.profiles.signOutLosses();
}
