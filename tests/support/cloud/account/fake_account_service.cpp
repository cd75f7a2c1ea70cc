/*
 * Plays an OAuth service in memory behind a small HTTP server. The server hands the raw bytes to
 * answer(), which parses and records them, tells the observer and routes by path. authorize()
 * leaves a pending code that token() later trades for a pair from issueTokens(), and me() accepts
 * the access tokens held in the same sets. The public fields are read at each request, so a test
 * can change the behaviour between two calls. browse() walks the redirects from the client's side.
 */
#include "support/cloud/account/fake_account_service.h"

#include <QCoro/QCoroNetworkReply>
#include <QCryptographicHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QUrlQuery>

namespace {

// Writes the reply as raw bytes. Content-Length counts bytes, so bodies must already be encoded,
// and the reason phrase is the word "Status" whatever the code. Extra headers have to come before
// the blank line that ends the head.
QByteArray response(int status, const QByteArray& body, const QList<QPair<QByteArray, QByteArray>>& headers = {})
{
    QByteArray head = "HTTP/1.1 " + QByteArray::number(status) + " Status\r\nContent-Length: " + QByteArray::number(body.size())
        + "\r\nConnection: close\r\n";
    for (const auto& [name, value] : headers)
        head += name + ": " + value + "\r\n";
    return head + "\r\n" + body;
}

QByteArray compactJson(const QJsonObject& object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

// The whole response as a script of one step, which carries the delay.
TestHttpServer::Script whole(int status, const QByteArray& body, const QList<QPair<QByteArray, QByteArray>>& headers = {},
                             std::chrono::milliseconds delay = std::chrono::milliseconds(0))
{
    return {TestHttpServer::Step{response(status, body, headers), delay}};
}

TestHttpServer::Script oauthError(const char* error)
{
    return whole(400, compactJson({{"error", QString::fromLatin1(error)}}), {{"Content-Type", "application/json"}});
}

FakeAccountService::Request parse(const QByteArray& raw)
{
    FakeAccountService::Request request;
    const qsizetype headEnd = raw.indexOf("\r\n\r\n");
    // Splitting at the line feed leaves a carriage return on each line; the trimming below removes
    // it.
    const QList<QByteArray> lines = raw.left(headEnd).split('\n');
    const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
    request.method = QString::fromLatin1(first.value(0));
    const QString target = QString::fromLatin1(first.value(1));
    // A target of "/code?state=x" becomes path "/code" and query "state=x"; the query stays
    // encoded until a handler decodes it.
    const qsizetype question = target.indexOf(u'?');
    request.path = question < 0 ? target : target.left(question);
    request.query = question < 0 ? QString() : target.mid(question + 1);
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const qsizetype colon = lines[i].indexOf(':');
        if (colon > 0)
            request.headers.insert(QString::fromLatin1(lines[i].left(colon).trimmed().toLower()),
                                   QString::fromUtf8(lines[i].mid(colon + 1).trimmed()));
    }
    request.body = raw.mid(headEnd + 4);
    // The type must match exactly; with a charset parameter after it, the form stays empty and
    // only `body` is filled.
    if (request.headers.value("content-type") == QLatin1String("application/x-www-form-urlencoded")) {
        for (const QByteArray& pair : request.body.split('&')) {
            const qsizetype equals = pair.indexOf('=');
            const QString key = QString::fromUtf8(pair.left(equals));
            // A repeated field appears twice in formKeys, while `form` keeps its last value.
            request.formKeys.append(key);
            request.form.insert(key, QUrl::fromPercentEncoding(pair.mid(equals + 1)));
        }
    }
    return request;
}

}  // namespace

FakeAccountService::FakeAccountService()
{
    m_server.reply([this](const QByteArray& raw) { return answer(raw); });
}

QString FakeAccountService::origin() const
{
    // The port is read at each call, so call listenOn() before handing out addresses. authorize()
    // and token() also compare the client's "resource" with this exact text, without a trailing
    // slash.
    return QStringLiteral("http://127.0.0.1:%1").arg(m_server.port());
}

AccountEndpoints FakeAccountService::endpoints() const
{
    return {QUrl(origin()), QUrl(origin() + QStringLiteral("/v1")), QStringLiteral("mac")};
}

AccountAPI FakeAccountService::api(const Clock& clock) const
{
    // Only the endpoints are replaced; they are fixed at this moment and do not follow a later
    // change of port.
    AccountAPI api = AccountAPI::live(clock);
    api.endpoints = endpoints();
    return api;
}

QList<FakeAccountService::Request> FakeAccountService::requests(const QString& path) const
{
    QList<Request> found;
    for (const auto& request : m_requests)
        if (request.path == path)
            found.append(request);
    return found;
}

int FakeAccountService::tokenCalls(const QString& grantType) const
{
    int count = 0;
    // Adds 1 for each match. Refused calls count too, because requests are recorded before they
    // are answered.
    for (const auto& request : requests(QStringLiteral("/api/auth/oauth2/token")))
        count += request.form.value(QStringLiteral("grant_type")) == grantType;
    return count;
}

std::pair<QString, QString> FakeAccountService::issueTokens()
{
    // The serial keeps each pair distinct. Earlier pairs stay valid until they are revoked,
    // rotated out or removed by a test.
    ++m_issued;
    const QString access = QStringLiteral("access-%1-a8f3").arg(m_issued);
    const QString refresh = QStringLiteral("refresh-%1-c41d").arg(m_issued);
    validAccessTokens.insert(access);
    validRefreshTokens.insert(refresh);
    return {access, refresh};
}

TestHttpServer::Script FakeAccountService::answer(const QByteArray& raw)
{
    const Request request = parse(raw);
    // Recorded before routing, so requests that end in an error are kept as well. The observer
    // runs next, and a setting it changes already applies to this reply.
    m_requests.append(request);
    if (observer)
        observer(request);
    if (request.path == QLatin1String("/api/auth/oauth2/authorize") && request.method == QLatin1String("GET"))
        return authorize(request);
    if (request.path == QLatin1String("/api/auth/oauth2/token") && request.method == QLatin1String("POST"))
        return token(request);
    if (request.path == QLatin1String("/api/auth/oauth2/revoke") && request.method == QLatin1String("POST")) {
        // The token is noted and dropped whatever revokeStatus says. Access tokens are not
        // touched, so "me" still accepts one issued with it.
        const QString revoked = request.form.value(QStringLiteral("token"));
        revokedTokens.append(revoked);
        validRefreshTokens.remove(revoked);
        return whole(revokeStatus, {});
    }
    if (request.path == QLatin1String("/v1/me"))
        return me(request);
    if (request.path == QLatin1String("/code")) {
        // The code page shows what the user copies.
        const QUrlQuery query(request.query);
        return whole(200, (query.queryItemValue("code") + u'#' + query.queryItemValue("state")).toUtf8());
    }
    if (request.path == QLatin1String("/signed-in") || request.path == QLatin1String("/error"))
        return whole(200, "page");
    // Reached also by a known path with the wrong method, such as GET on the token endpoint.
    if (otherPaths)
        return otherPaths(raw);
    return whole(404, {});
}

TestHttpServer::Script FakeAccountService::authorize(const Request& request)
{
    const QUrlQuery query(request.query);
    // Fully decoded, since token() compares the redirect address with a decoded form field.
    const auto value = [&](const char* name) { return query.queryItemValue(QString::fromLatin1(name), QUrl::FullyDecoded); };
    if (value("response_type") != QLatin1String("code") || value("code_challenge_method") != QLatin1String("S256")
        || value("client_id").isEmpty() || value("resource") != origin())
        return whole(400, "bad authorize request");
    QUrl redirect(value("redirect_uri"));
    // Starts from the query the redirect address already has, so its own items survive beside the
    // code or error.
    QUrlQuery back(redirect);
    if (authorizeError) {
        back.addQueryItem(QStringLiteral("error"), *authorizeError);
    } else {
        const QString code = QStringLiteral("code-%1").arg(m_codes.size() + 1);
        // Binds the code to the challenge, address and client it was asked with; token() demands
        // the same three.
        m_codes.insert(code, {value("code_challenge"), value("redirect_uri"), value("client_id")});
        back.addQueryItem(QStringLiteral("code"), code);
    }
    // Returned with an error as well as with a code, so the client can match either to its
    // request.
    back.addQueryItem(QStringLiteral("state"), value("state"));
    redirect.setQuery(back);
    return whole(302, {}, {{"Location", redirect.toString(QUrl::FullyEncoded).toUtf8()}});
}

TestHttpServer::Script FakeAccountService::token(const Request& request)
{
    // Comes before the grant is looked at, so a code or refresh token sent during a simulated
    // outage is not used up and works on a retry.
    if (tokenStatus != 200)
        return whole(tokenStatus, compactJson({{"error", "server_error"}}), {}, tokenDelay);
    const auto& form = request.form;
    if (form.value("client_id").isEmpty() || form.value("resource") != origin())
        return oauthError("invalid_request");
    QString refreshToKeep;
    const QString grant = form.value("grant_type");
    if (grant == QLatin1String("authorization_code")) {
        const auto pending = m_codes.find(form.value("code"));
        if (pending == m_codes.end())
            return oauthError("invalid_grant");
        // Copied first, because erasing invalidates the iterator. The code is gone even when the
        // checks below fail, so a wrong verifier cannot be followed by a second try.
        const PendingCode code = *pending;
        m_codes.erase(pending);  // a code is used once
        // PKCE S256: the SHA-256 of the verifier in URL-safe base64 without padding, so 32 bytes
        // become 43 characters.
        const QString challenge =
            QString::fromLatin1(QCryptographicHash::hash(form.value("code_verifier").toUtf8(), QCryptographicHash::Sha256)
                                    .toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
        if (challenge != code.challenge || form.value("redirect_uri") != code.redirectURI
            || form.value("client_id") != code.clientID)
            return oauthError("invalid_grant");
    } else if (grant == QLatin1String("refresh_token")) {
        if (!validRefreshTokens.contains(form.value("refresh_token")))
            return oauthError("invalid_grant");
        // Without rotation the same token stays valid and is remembered for the reply. With
        // rotation it is removed, and using it again gives invalid_grant.
        if (!rotateRefreshTokens)
            refreshToKeep = form.value("refresh_token");
        else
            validRefreshTokens.remove(form.value("refresh_token"));
    } else {
        return oauthError("unsupported_grant_type");
    }
    // The grant is already spent here, but no tokens are issued: those named in a custom reply
    // work only if the test adds them to the sets.
    if (tokenReply)
        return whole(200, *tokenReply, {{"Content-Type", "application/json"}}, tokenDelay);
    auto [access, refresh] = issueTokens();
    QJsonObject reply{{"access_token", access}, {"token_type", "Bearer"}, {"expires_in", accessLifetime}};
    // issueTokens() always makes a pair. When the old refresh token is kept, the reply names no
    // new one, and the unused one is withdrawn so that it cannot be redeemed.
    if (refreshToKeep.isEmpty())
        reply.insert("refresh_token", refresh);
    else
        validRefreshTokens.remove(refresh);
    return whole(200, compactJson(reply), {{"Content-Type", "application/json"}}, tokenDelay);
}

TestHttpServer::Script FakeAccountService::me(const Request& request)
{
    const QString authorization = request.headers.value("authorization");
    // 7 is the length of "Bearer " with its space.
    if (!authorization.startsWith(QLatin1String("Bearer ")) || !validAccessTokens.contains(authorization.mid(7)))
        return whole(401, compactJson({{"error", "unauthorized"}}));
    if (request.method == QLatin1String("PATCH")) {
        const QJsonObject body = QJsonDocument::fromJson(request.body).object();
        agreements.append(body);
        // As the service does, "me" tells each agreement from now on.
        QJsonObject recorded = extraMe.value("agreements").toObject();
        // Keyed by kind: a second agreement of one kind replaces the first, and other kinds
        // remain.
        for (const QJsonValue& agreement : body.value("agree").toArray())
            recorded.insert(agreement["kind"].toString(), QJsonObject{{"copyVersion", agreement["copyVersion"]}});
        extraMe.insert("agreements", recorded);
        return whole(200, "{}");
    }
    if (meReply)
        return whole(200, *meReply, {{"Content-Type", "application/json"}});
    QJsonObject reply = extraMe;
    // Inserted after extraMe is copied, so `email` and `plan` win over members of the same name
    // there.
    reply.insert("email", email);
    reply.insert("plan", plan);
    return whole(200, compactJson(reply), {{"Content-Type", "application/json"}});
}

QCoro::Task<QList<BrowserVisit>> browse(QUrl url)
{
    QNetworkAccessManager network;
    // Qt would otherwise be free to follow redirects itself, and the steps between would not be
    // seen.
    network.setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
    QList<BrowserVisit> visits;
    for (int hop = 0; hop < 10 && url.isValid(); ++hop) {
        QNetworkRequest request(url);
        request.setTransferTimeout(10'000);
        std::unique_ptr<QNetworkReply> reply(network.get(request));
        co_await qCoro(reply.get()).waitForFinished();
        // Without an HTTP response, as after a refused connection or the 10 second timeout, the
        // attribute is missing and reads as 0, which ends the loop below.
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        visits.append({url, status});
        if (status < 300 || status > 399)
            break;
        // Resolved against the current address, so a relative Location works too.
        url = url.resolved(QUrl::fromEncoded(reply->rawHeader("Location")));
    }
    co_return visits;
}
