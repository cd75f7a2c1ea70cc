#pragma once
// The account service and the hosted API's "me" on 127.0.0.1, speaking their wire format: the
// authorize page (PKCE S256, redirect with code and state, or an error), the token endpoint
// (authorization code with verifier check, refresh tokens), revocation, and GET / PATCH "me" with
// a bearer token. Tests read what it was sent and set how it answers. FakeBrowser plays the
// browser: it opens an address and follows redirects, as far as the loopback listener.

#include "cloud/account/account_api.h"
#include "cloud/account/sign_in_addresses.h"
#include "support/cloud/providers/test_http_server.h"

#include <QCoro/QCoroTask>
#include <QHash>
#include <QJsonObject>
#include <QMap>
#include <QSet>

#include <chrono>
#include <functional>

class FakeAccountService : public QObject {
    Q_OBJECT
public:
    struct Request {
        QString method;
        QString path;  // without the query
        QString query;  // encoded
        QMap<QString, QString> headers;  // names in lower case
        QByteArray body;
        QMap<QString, QString> form;  // decoded form fields of a form post
        QStringList formKeys;  // in the order written
    };

    FakeAccountService();

    // Account service and hosted API both on this server ("/v1" for the API).
    AccountEndpoints endpoints() const;
    QString origin() const;
    // Moves to a fixed port of 127.0.0.1 (for an app built with that address); false when it is taken.
    bool listenOn(quint16 port) { return m_server.listenOn(port); }
    // Told of every request as it arrives.
    std::function<void(const Request&)> observer;
    // Answers the paths the account service does not know (another service on the same origin);
    // 404 without it.
    std::function<TestHttpServer::Script(const QByteArray& raw)> otherPaths;
    // The live account client, sent here.
    AccountAPI api(const Clock& clock) const;

    // How it answers.
    QString email = QStringLiteral("ada@example.com");
    QString plan = QStringLiteral("free");
    QJsonObject extraMe;  // more members of the "me" reply (credits, agreements, plans)
    std::optional<QByteArray> meReply;  // the body of every accepted GET "me" instead of the record
    qint64 accessLifetime = 3600;  // "expires_in"
    bool rotateRefreshTokens = true;
    std::optional<QString> authorizeError;  // the error the authorize page reports instead of a code
    int tokenStatus = 200;  // another status answers every token call with it
    std::optional<QByteArray> tokenReply;  // the body of every accepted token call instead of new tokens
    int revokeStatus = 200;
    std::chrono::milliseconds tokenDelay{0};  // before each token reply

    // Tokens it knows; tests may add their own.
    QSet<QString> validAccessTokens;
    QSet<QString> validRefreshTokens;
    QStringList revokedTokens;
    QList<QJsonObject> agreements;  // PATCH "me" bodies

    QList<Request> requests() const { return m_requests; }
    QList<Request> requests(const QString& path) const;
    int tokenCalls(const QString& grantType) const;
    // A pair of tokens as if issued earlier.
    std::pair<QString, QString> issueTokens();

private:
    TestHttpServer::Script answer(const QByteArray& raw);
    TestHttpServer::Script authorize(const Request& request);
    TestHttpServer::Script token(const Request& request);
    TestHttpServer::Script me(const Request& request);

    struct PendingCode {
        QString challenge;
        QString redirectURI;
        QString clientID;
    };

    TestHttpServer m_server;
    QList<Request> m_requests;
    QHash<QString, PendingCode> m_codes;
    int m_issued = 0;
};

// A browser's navigation: each address it was sent to and the status it got there.
struct BrowserVisit {
    QUrl url;
    int status = 0;
};

// Opens the address and follows every redirect (at most 10), recording each step; a step that
// cannot connect ends the walk with status 0.
QCoro::Task<QList<BrowserVisit>> browse(QUrl url);
