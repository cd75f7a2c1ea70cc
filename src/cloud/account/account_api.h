#pragma once
// The wire client of the account calls: the OAuth token calls (code exchange and refresh),
// revocation, reading the account and recording an agreement. Builds each request, sends it
// through the injected transport with a 30-second timeout, maps statuses to its three failures
// and decodes the replies. Keeps no state. Logs under "AccountAPI": transport errors by their
// log text and statuses outside 200–299; never a token, a code or a body.

#include "cloud/account/sign_in_addresses.h"
#include "cloud/net/transport_types.h"
#include "cloud/providers/stored_credential.h"
#include "model/account_values.h"

#include <QMap>

#include <exception>

class Clock;

class AccountAPI {
public:
    class Failure : public std::exception {
    public:
        // refused: the service turned down the token or credential; network: no HTTP reply;
        // unexpected: an HTTP reply this client cannot use.
        enum class Kind { refused, network, unexpected };
        explicit Failure(Kind kind) : m_kind(kind) {}
        Kind kind() const { return m_kind; }
        const char* what() const noexcept override;
        friend bool operator==(const Failure& a, const Failure& b) { return a.m_kind == b.m_kind; }

    private:
        Kind m_kind;
    };

    using Fields = QMap<QString, QString>;

    DataTransport transport;
    const Clock* clock = nullptr;  // expiry times of new tokens
    AccountEndpoints endpoints = AccountEndpoints::live();

    // The redirect-safe transport, the given clock and the build's addresses.
    static AccountAPI live(const Clock& clock);

    // The token endpoint with the call's fields plus "resource" and "client_id".
    QCoro::Task<StoredOAuthCredential> tokenRequest(Fields fields, std::optional<QString> refreshTokenToKeep) const;
    // Refused at once, sending nothing, without a refresh token; keeps the refresh token sent
    // when the reply carries none.
    QCoro::Task<StoredOAuthCredential> refreshRequest(StoredOAuthCredential credential) const;
    // Never fails on an HTTP status.
    QCoro::Task<> revokeRequest(QString refreshToken) const;
    QCoro::Task<AccountSummary> meRequest(QString accessToken) const;
    QCoro::Task<> agree(QString accessToken, QString kind, QString copyVersion) const;

    // (body, status); throws network, or a Failure the transport threw.
    QCoro::Task<std::pair<QByteArray, int>> send(HttpRequest request) const;
    // A form POST: the call's fields win over `baseFields`; pairs sorted by key, values
    // percent-encoded outside the unreserved characters.
    static HttpRequest formRequest(const QUrl& address, const Fields& fields, const Fields& baseFields);
    StoredOAuthCredential decodeTokenReply(const QByteArray& body, int status,
                                           const std::optional<QString>& refreshTokenToKeep) const;
    static AccountSummary summary(const QByteArray& body, int status);
    static QByteArray agreementBody(const QString& kind, const QString& copyVersion);

    static inline const QString chatSummaryAgreement = QStringLiteral("chat_summary");

private:
    Fields formBaseFields() const;
    HttpRequest meRequestFor(const QString& accessToken, const QString& method) const;
};
