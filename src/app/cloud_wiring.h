#pragma once
// The AI services and the account: the one coordinator of cloud operations (own keys, the hosted
// clients, the account session), built on first use because it reads the provider configuration
// that the start-up's device reset may rewrite first; the user's account over its session; the
// shell's questions about the check source; the languages the service offers; and where problem
// reports go.

#include "app/cloud_offered_languages.h"
#include "cloud/account/account_host.h"
#include "cloud/account/account_model.h"
#include "cloud/account/account_session_source.h"
#include "cloud/cloud_operations.h"
#include "cloud/cloud_operations_adapter.h"
#include "cloud/cloud_operations_source.h"
#include "platform/linux/browser_hand_off.h"
#include "review/announcer.h"
#include "review/client_refusal_state.h"
#include "review/report_delivery.h"
#include "review/suggestion_reporter.h"

#include <optional>

class ProfilesWiring;
class QuickSetupWindowController;
class SettingsOpener;

struct CloudNeeds {
    Defaults& defaults;
    Clock& clock;
    Keychain& keychain;
    const LanguageRecognizer& languageRecognizer;
    Announcer& announcer;
    ProfilesWiring& profiles;
    SettingsOpener& settings;
    // After "parlavent://signed-in", the Setup window may take the user back.
    QuickSetupWindowController& setup;
};

class CloudWiring final : public CloudOperationsSource, private AccountSessionSource {
public:
    explicit CloudWiring(CloudNeeds needs);
    CloudWiring(const CloudWiring&) = delete;
    CloudWiring& operator=(const CloudWiring&) = delete;

    // Features hold copies.
    CloudOperations& operations() override;
    OfferedLanguages& offeredLanguages() { return m_offeredLanguages.languages(); }
    // Asks the service for the offered languages when they are due (each check start).
    void refreshOfferedLanguages() { m_offeredLanguages.refreshIfDue(); }
    // The review's and Translate's problem reports: the account's report call.
    SuggestionReporter::Services reportServices();
    // The hosted service's words when it refuses this version; none while it serves it.
    std::optional<QString> refusalMessage();
    // The signed-in account's tier; none when signed out.
    std::optional<AccountTier> accountTier() const;

private:
    AccountSession& accountSession() override { return operations().account(); }

    // The browser, the clipboard, the operations' prediction hold, Setup and the account syncs.
    class Host final : public AccountHost {
    public:
        explicit Host(CloudWiring& wiring) : m_wiring(wiring) {}
        bool openURL(const QUrl& url) override;
        void copyText(const QString& text) override;
        void announce(const QString& text) override { m_wiring.m_needs.announcer.post(text); }
        QCoro::Task<> syncPredictHold() override;
        bool returnAfterSignIn() override;
        QCoro::Task<SignOutLosses> signOutLosses() override;

    private:
        CloudWiring& m_wiring;
    };

    // The problem reports: the account's report call.
    class Reports final : public ReportDelivery {
    public:
        explicit Reports(CloudWiring& wiring) : m_wiring(wiring) {}
        bool signedIn() const override;
        QCoro::Task<> send(SuggestionReport report) override;

    private:
        CloudWiring& m_wiring;
    };

    CloudNeeds m_needs;
    BrowserHandOff m_browserHandOff;
    Host m_host{*this};
    Reports m_reports{*this};
    std::optional<CloudOperations> m_operations;
    CloudOfferedLanguages m_offeredLanguages;

public:
    AccountViewModel account;
    CloudOperationsAdapter port;
    // The hosted service's refusal of this version, followed once the operations are built.
    ClientRefusalState updateRequired;
};
