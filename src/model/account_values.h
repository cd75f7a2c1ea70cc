#pragma once
// The plain values in which the app talks about the user's account with the hosted service:
// the plan class, today's credits, the plans on offer, the account summary, what a refusal
// for used-up credits tells, and the sign-in as callers see it (status, pending attempt, errors).

#include "common/json.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <exception>
#include <optional>
#include <variant>

enum class AccountTier { free, paid };

template <>
inline constexpr auto json::rawValues<AccountTier> =
    json::RawValues<AccountTier, 2>{{{{AccountTier::free, "free"}, {AccountTier::paid, "paid"}}}};

// True for the plan texts "paid" and "velto" exactly.
bool isPaidTier(const std::optional<QString>& plan);
// The plan's name as every window shows it, never translated: "Velto" or "Free".
QString planName(AccountTier tier);

struct HostedCredits {
    qint64 used = 0;
    qint64 limit = 0;  // below 1 never counts as used up
    std::optional<QDateTime> resetsAt;  // when `used` goes back to 0

    // The credits as they stand at `now`: after the reset time, nothing is used.
    HostedCredits asOf(const QDateTime& now) const;
    bool isUsedUp(const QDateTime& now) const;

    friend bool operator==(const HostedCredits&, const HostedCredits&) = default;
};

struct Plans {
    struct Plan {
        qint64 credits = 0;  // per day
        qint64 storage = 0;
        friend bool operator==(const Plan&, const Plan&) = default;
    };
    Plan free;
    Plan velto;
    friend bool operator==(const Plans&, const Plans&) = default;
};

struct AccountSummary {
    QString email;  // empty in the placeholder of an account not yet read
    AccountTier tier = AccountTier::free;
    std::optional<HostedCredits> credits;
    std::optional<QString> chatAgreed;  // YYYY-MM-DD of the agreed chat-summary text
    std::optional<Plans> plans;

    // The user agreed to the chat-summary text of `version` or a later one.
    bool hasAgreedToChatCopy(const QString& version) const;

    friend bool operator==(const AccountSummary&, const AccountSummary&) = default;
};

// What a refusal for used-up hosted credits tells. In memory only.
struct CreditsSpent {
    std::optional<QDateTime> resetsAt;
    std::optional<AccountTier> tier;
    std::optional<qint64> limit;
    friend bool operator==(const CreditsSpent&, const CreditsSpent&) = default;
};

// A pending browser or pasted-code sign-in as callers see it. In memory only.
struct AccountSignInAttempt {
    enum class Mode { browser, code };
    enum class Status { waiting, expired, failed };

    QString id;  // a random UUID's text, unique per attempt
    Mode mode = Mode::browser;
    QUrl authorizationURL;
    QDateTime expiresAt;  // the start plus 600 seconds
    Status status = Status::waiting;

    friend bool operator==(const AccountSignInAttempt&, const AccountSignInAttempt&) = default;
};

// The errors of a sign-in.
class AccountSignInError : public std::exception {
public:
    // wrongCode: the pasted text holds no usable code, its state does not match, or the service
    // refused the code; noAttempt: no waiting attempt of the right mode (or it was replaced or
    // cancelled during the exchange); network: anything else, or the random source failed.
    enum class Kind { wrongCode, noAttempt, network };
    explicit AccountSignInError(Kind kind) : m_kind(kind) {}
    Kind kind() const { return m_kind; }
    const char* what() const noexcept override;
    friend bool operator==(const AccountSignInError& a, const AccountSignInError& b) { return a.m_kind == b.m_kind; }

private:
    Kind m_kind;
};

// Whether the user is signed in. In memory only.
struct AccountStatus {
    // No account session; `ended` when the service refused to renew the session.
    struct SignedOut {
        bool ended;  // value-initialised (false) in a default status
        friend bool operator==(const SignedOut&, const SignedOut&) = default;
    };
    // An attempt is pending (waiting, expired or failed), also while an older session exists.
    struct SigningIn {
        AccountSignInAttempt attempt;
        friend bool operator==(const SigningIn&, const SigningIn&) = default;
    };
    // A session exists; the summary may be the placeholder until the account has been read.
    struct SignedIn {
        AccountSummary summary;
        friend bool operator==(const SignedIn&, const SignedIn&) = default;
    };

    std::variant<SignedOut, SigningIn, SignedIn> value;

    static AccountStatus signedOut(bool ended) { return {SignedOut{ended}}; }
    static AccountStatus signingIn(AccountSignInAttempt attempt) { return {SigningIn{std::move(attempt)}}; }
    static AccountStatus signedIn(AccountSummary summary) { return {SignedIn{std::move(summary)}}; }

    bool isSignedIn() const { return std::holds_alternative<SignedIn>(value); }
    bool isSigningIn() const { return std::holds_alternative<SigningIn>(value); }
    // Signed out after the sign-in ended by itself.
    bool hasEnded() const;
    const AccountSummary* summary() const;
    const AccountSignInAttempt* attempt() const;

    friend bool operator==(const AccountStatus&, const AccountStatus&) = default;
};

// The summary of an account that is signed in but not read yet: no e-mail, the free tier.
AccountSummary placeholderAccountSummary();

void to_json(Json& json, const HostedCredits& credits);  // "resetsAt": seconds since 2001
void from_json(const Json& json, HostedCredits& credits);
void to_json(Json& json, const Plans::Plan& plan);
void from_json(const Json& json, Plans::Plan& plan);
void to_json(Json& json, const Plans& plans);
void from_json(const Json& json, Plans& plans);
void to_json(Json& json, const AccountSummary& summary);
void from_json(const Json& json, AccountSummary& summary);

// What signing out now would lose, found after one sync pass of profiles, drafts and dictionary.
struct SignOutLosses {
    // The profiles differ from what the account last agreed, or never synced.
    bool profilesChanged = false;
    // The ids of the drafts not yet safely in the account.
    QStringList draftsNotInAccount;
    bool syncsDrafts = false;
    // Dictionary changes wait to be sent.
    bool dictionaryQueued = false;

    friend bool operator==(const SignOutLosses&, const SignOutLosses&) = default;
};
