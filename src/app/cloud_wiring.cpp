#include "app/cloud_wiring.h"

#include "app/profiles_wiring.h"
#include "app/relaunch.h"
#include "app/settings_opener.h"
#include "platform/settings_keys.h"

#include <QClipboard>
#include <QGuiApplication>

CloudWiring::CloudWiring(CloudNeeds needs)
    : m_needs(needs), m_offeredLanguages(needs.defaults, needs.clock, [this]() -> CloudOperations& { return operations(); }),
      account([this]() -> AccountSession& { return operations().account(); }, accountServices()),
      port([this]() -> CloudOperations& { return operations(); })
{
    ProfilesWiring& profiles = m_needs.profiles;
    QObject::connect(&account, &AccountViewModel::planRead, &account, [&profiles] { profiles.syncProfilesNow(); });
    QObject::connect(&account, &AccountViewModel::accountSettingsRequested, &m_needs.settings,
                     [&settings = m_needs.settings] { settings.openSettings(SettingsTab::account); });
    QObject::connect(&account, &AccountViewModel::relaunchRequested, &account, &relaunchApp);
    // Coming back to the app re-reads the plan when it is due.
    QObject::connect(qApp, &QGuiApplication::applicationStateChanged, &account, [this](Qt::ApplicationState state) {
        if (state == Qt::ApplicationActive)
            account.applicationBecameActive();
    });
}

CloudOperations& CloudWiring::operations()
{
    if (!m_operations) {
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
        .signedIn = [this] { return account.status().isSignedIn(); },
        .send = [this](SuggestionReport report) { return operations().sendReport(std::move(report)); },
        .announcer = &m_needs.announcer,
        .clock = &m_needs.clock,
    };
}

std::optional<QString> CloudWiring::refusalMessage()
{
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

AccountViewModel::Services CloudWiring::accountServices()
{
    ProfilesWiring& profiles = m_needs.profiles;
    return {
        .clock = &m_needs.clock,
        .defaults = &m_needs.defaults,
        // The sign-in address names this attempt's state and listener: never on a command line.
        .openURL = [this](const QUrl& url) { return m_browserHandOff.open(url); },
        .copyText = [](const QString& text) { QGuiApplication::clipboard()->setText(text); },
        .announce = [](const QString&) {},  // Qt 6.4 has no route for spoken announcements
        .syncPredictHold = [this]() -> QCoro::Task<> {
            operations().syncPredictHold();
            co_return;
        },
        .returnAfterSignIn = m_needs.returnAfterSignIn,
        .signOutLosses = [&profiles] { return profiles.signOutLosses(); },
    };
}
