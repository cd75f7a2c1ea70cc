#pragma once
// The account's profile sync set ("me/write-profiles"): one JSON object with an integer revision,
// read whole and replaced under an optimistic revision check ("If-Match"); a 412 brings the
// account's current copy. Also the plumbing every account-data client shares: sending with the
// transport-failure rules, the revision of a reply ("ETag"), and the refusal of an unaccepted
// reply. These clients never retry: the sync engines decide.

#include "cloud/hosted/hosted_call.h"
#include "common/json_value.h"

#include <exception>
#include <optional>

class AccountSyncError : public std::exception {
public:
    enum class Case { unavailable, signedOut, signInEnded, offline, refused };

    explicit AccountSyncError(Case kind, std::optional<double> retryAfter = std::nullopt) : m_case(kind), m_retryAfter(retryAfter)
    {
    }
    Case kind() const { return m_case; }
    // unavailable: the service's delay in seconds, 0...3600, when it gave a number.
    std::optional<double> retryAfter() const { return m_retryAfter; }
    const char* what() const noexcept override;

    friend bool operator==(const AccountSyncError& a, const AccountSyncError& b)
    {
        return a.m_case == b.m_case && a.m_retryAfter == b.m_retryAfter;
    }

private:
    Case m_case;
    std::optional<double> m_retryAfter;
};

struct ProfileSyncPush {
    enum class Outcome { saved, changed };
    Outcome outcome = Outcome::saved;
    qint64 rev = 0;
    JSONValue current = JSONValue::object();  // changed: the account's set

    friend bool operator==(const ProfileSyncPush&, const ProfileSyncPush&) = default;
};

namespace ProfileSyncClient {

inline constexpr double requestTimeout = 20;

// GET of a path under the hosted base with the bearer token and the identification headers.
HttpRequest request(const HostedCall& call, const QString& path);
// Vets the address and sends; 401 is CloudAdapterError::invalidKey, no HTTP answer is offline
// (logged unless cancelled). Every other status is handed back.
QCoro::Task<std::pair<QByteArray, HttpResponse>> send(HttpRequest request, const HostedCall& call, std::stop_token token);
// The revision of the "ETag" header ("12", W/"12" or 12).
std::optional<qint64> etag(const HttpResponse& response);
// The text of a revision in "If-Match" and "If-None-Match": the decimal number between quotes.
QString revisionHeader(qint64 rev);
// An unaccepted reply: unavailable for 429 and 5xx (with the Retry-After number, within 0...3600 s),
// otherwise refused. Logged with its status.
AccountSyncError refusal(const HttpResponse& response);

// The set and its revision.
QCoro::Task<std::pair<JSONValue, qint64>> pull(HostedCall call, std::stop_token token = {});
QCoro::Task<ProfileSyncPush> push(JSONValue set, qint64 rev, HostedCall call, std::stop_token token = {});

}  // namespace ProfileSyncClient
