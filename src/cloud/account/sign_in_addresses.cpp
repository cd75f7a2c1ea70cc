/*
 * Builds the addresses and one-time values of a browser sign-in, and parses what comes back from
 * it. The state drawn in PKCE::make goes out in authorizeURL's query, and parseCallbackRequest and
 * parsePastedCode compare it before they give out a code. Only the verifier's hash goes into the
 * authorize address, not the verifier itself. Apart from the endpoints that live() builds once,
 * nothing is kept between calls, so the caller must hold on to the PKCE value for the whole
 * attempt.
 */
#include "cloud/account/sign_in_addresses.h"

#include "cloud/net/hosted_endpoint.h"
#include "common/icu_text.h"

#include <QCryptographicHash>
#include <QRandomGenerator>
#include <QUrlQuery>

#include <array>

#ifndef PARLAVENT_ACCOUNT_SERVICE_URL
#define PARLAVENT_ACCOUNT_SERVICE_URL "https://account.parlavent.com"
#endif
#ifndef PARLAVENT_SIGN_IN_CLIENT
#define PARLAVENT_SIGN_IN_CLIENT "mac"
#endif

namespace {

// Extends the base's path instead of resolving against it: "/v1" plus "me" gives "/v1/me", where
// QUrl::resolved would replace the last segment and give "/me". An empty path first becomes "/".
QUrl appending(const QUrl& base, const QString& path)
{
    QUrl url = base;
    QString joined = url.path();
    if (!joined.endsWith(u'/'))
        joined += u'/';
    url.setPath(joined + path);
    return url;
}

QUrl withQuery(QUrl url, const QList<QPair<QString, QString>>& items)
{
    QUrlQuery query;
    query.setQueryItems(items);
    url.setQuery(query);
    return url;
}

QString origin(const QUrl& url)
{
    return url.adjusted(QUrl::RemovePath | QUrl::RemoveQuery | QUrl::RemoveFragment | QUrl::RemoveUserInfo)
        .toString(QUrl::FullyEncoded);
}

// 32 bytes make 44 base64 characters, the last one "=" padding; without it 43 remain.
QString base64url(const QByteArray& bytes)
{
    return QString::fromLatin1(bytes.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}

// Compares against the ASCII range a to z, so capitals, digits and accented letters are refused. A
// code of 64 characters passes, one of 65 does not.
bool isPlainErrorCode(const QString& code)
{
    if (code.isEmpty() || code.size() > 64)
        return false;
    for (const QChar c : code)
        if (!((c >= u'a' && c <= u'z') || c == u'_'))
            return false;
    return true;
}

// Percent-encodes everything but the unreserved characters.
QByteArray queryComponent(const QString& text)
{
    return QUrl::toPercentEncoding(text);
}

}  // namespace

const AccountEndpoints& AccountEndpoints::live()
{
    static const AccountEndpoints endpoints{QUrl(QStringLiteral(PARLAVENT_ACCOUNT_SERVICE_URL)), ::hostedServiceBaseURL(),
                                            QStringLiteral(PARLAVENT_SIGN_IN_CLIENT)};
    return endpoints;
}

QUrl AccountEndpoints::tokenEndpointURL() const
{
    return appending(accountServiceBaseURL, QStringLiteral("api/auth/oauth2/token"));
}

QUrl AccountEndpoints::revokeEndpointURL() const
{
    return appending(accountServiceBaseURL, QStringLiteral("api/auth/oauth2/revoke"));
}

QUrl AccountEndpoints::authorizeEndpointURL() const
{
    return appending(accountServiceBaseURL, QStringLiteral("api/auth/oauth2/authorize"));
}

QUrl AccountEndpoints::signedInPageURL() const
{
    return withQuery(appending(accountServiceBaseURL, QStringLiteral("signed-in")), {{QStringLiteral("client"), clientID}});
}

QUrl AccountEndpoints::signInErrorPageURL(const QString& errorCode) const
{
    const QString code = isPlainErrorCode(errorCode) ? errorCode : QStringLiteral("invalid_request");
    return withQuery(appending(accountServiceBaseURL, QStringLiteral("error")), {{QStringLiteral("error"), code}});
}

QString AccountEndpoints::codePageRedirectURI() const
{
    // Joined as text, not through appending(), so this relies on the base having no trailing
    // slash; with one, the address would contain "//code".
    return accountServiceBaseURL.toString(QUrl::FullyEncoded) + QStringLiteral("/code?client=")
        + QString::fromLatin1(queryComponent(clientID));
}

QUrl AccountEndpoints::meEndpointURL() const
{
    return appending(hostedServiceBaseURL, QStringLiteral("me"));
}

QString AccountEndpoints::resourceIndicator() const
{
    return origin(hostedServiceBaseURL);
}

QString PKCE::randomToken()
{
    std::array<quint32, 8> words{};
    QRandomGenerator* source = QRandomGenerator::system();
    if (!source)
        throw AccountSignInError(AccountSignInError::Kind::network);
    source->fillRange(words.data(), words.size());
    // Eight 32-bit words are the 32 bytes; QByteArray copies them before the array goes out of
    // scope.
    return base64url(QByteArray(reinterpret_cast<const char*>(words.data()), sizeof(words)));
}

QString PKCE::challengeFor(const QString& verifier)
{
    // S256 hashes the verifier's 43 characters as text, not the 32 bytes they encode, so the token
    // exchange has to send exactly this text.
    return base64url(QCryptographicHash::hash(verifier.toUtf8(), QCryptographicHash::Sha256));
}

PKCE PKCE::make()
{
    PKCE pkce;
    pkce.verifier = randomToken();
    pkce.challenge = challengeFor(pkce.verifier);
    pkce.state = randomToken();
    return pkce;
}

std::optional<QString> sanitizedDeviceName(const std::optional<QString>& name)
{
    if (!name)
        return std::nullopt;
    QStringView text = icu_text::trimmed(*name);
    if (text.isEmpty())
        return std::nullopt;
    const std::vector<qsizetype> boundaries = icu_text::graphemeBoundaries(text);
    // 64 clusters have 65 boundaries, both ends included, so only a longer name is cut, at the
    // offset where its 65th cluster starts. Cutting there cannot split an emoji or a letter from
    // its accent.
    if (boundaries.size() > 65)
        text = text.left(boundaries[64]);
    // The cut can fall just after a space, which would then end the name.
    text = icu_text::trimmed(text);
    if (text.isEmpty())
        return std::nullopt;
    return text.toString();
}

QUrl authorizeURL(const AccountEndpoints& endpoints, const QString& redirectURI, const PKCE& pkce, bool reauthenticate,
                  const std::optional<QString>& deviceName)
{
    QList<QPair<QString, QString>> items{
        {QStringLiteral("response_type"), QStringLiteral("code")},
        {QStringLiteral("client_id"), endpoints.clientID},
        {QStringLiteral("redirect_uri"), redirectURI},
        {QStringLiteral("scope"), QStringLiteral("openid email offline_access")},
        {QStringLiteral("state"), pkce.state},
        {QStringLiteral("code_challenge"), pkce.challenge},
        {QStringLiteral("code_challenge_method"), QStringLiteral("S256")},
        {QStringLiteral("resource"), endpoints.resourceIndicator()},
    };
    // In OpenID Connect these two ask for a fresh login even when the browser still has a session
    // with the service.
    if (reauthenticate) {
        items.append({QStringLiteral("prompt"), QStringLiteral("login")});
        items.append({QStringLiteral("max_age"), QStringLiteral("0")});
    }
    if (const auto name = sanitizedDeviceName(deviceName))
        items.append({QStringLiteral("device_name"), *name});
    // Every name and value fully encoded, so "&", "=", "#", "+" and spaces never break the query.
    QByteArray query;
    for (const auto& [name, value] : items) {
        if (!query.isEmpty())
            query += '&';
        query += queryComponent(name) + '=' + queryComponent(value);
    }
    QUrl url = endpoints.authorizeEndpointURL();
    // The query is already encoded; DecodedMode would encode its percent signs a second time.
    url.setQuery(QString::fromLatin1(query), QUrl::StrictMode);
    return url;
}

bool constantTimeEquals(const QString& a, const QString& b)
{
    const QByteArray left = a.toUtf8(), right = b.toUtf8();
    // Unequal lengths return at once, which reveals the length only. For equal lengths the loop
    // gathers the differing bits of every byte, so its running time does not show where the first
    // mismatch is.
    if (left.size() != right.size())
        return false;
    unsigned char difference = 0;
    for (qsizetype i = 0; i < left.size(); ++i)
        difference |= static_cast<unsigned char>(left[i] ^ right[i]);
    return difference == 0;
}

QueryItems queryItems(const QString& encodedQuery)
{
    QueryItems items;
    if (encodedQuery.isEmpty())
        return items;
    // Splitting comes before decoding, so "%26" and "%3D" stay part of a value. Only the first "="
    // separates: "a=b=c" gives "a" and "b=c". A "+" stays a plus sign, and an empty piece becomes
    // an item with an empty name.
    for (const QString& piece : encodedQuery.split(u'&')) {
        const qsizetype equals = piece.indexOf(u'=');
        const auto decode = [](QStringView part) { return QUrl::fromPercentEncoding(part.toLatin1()); };
        if (equals < 0)
            items.emplace_back(decode(piece), std::nullopt);
        else
            items.emplace_back(decode(QStringView(piece).left(equals)), decode(QStringView(piece).mid(equals + 1)));
    }
    return items;
}

std::optional<QString> queryValue(const QString& name, const QueryItems& items)
{
    const std::pair<QString, std::optional<QString>>* found = nullptr;
    for (const auto& item : items) {
        if (item.first != name)
            continue;
        // A repeated name is ambiguous, so it yields none instead of the first or last value; two
        // "state" items therefore fail the callback.
        if (found)
            return std::nullopt;
        found = &item;
    }
    return found ? found->second : std::nullopt;
}

std::optional<CallbackOutcome> parseCallbackRequest(const QString& request, const QString& host, const QString& state)
{
    const QStringList lines = request.split(QStringLiteral("\r\n"));
    const QStringList requestLine = lines.front().split(u' ', Qt::SkipEmptyParts);
    // "GET /callback?code=x&state=y HTTP/1.1" splits into exactly three parts.
    if (requestLine.size() != 3 || requestLine[0] != QLatin1String("GET") || !requestLine[2].startsWith(QLatin1String("HTTP/1.")))
        return std::nullopt;
    const QUrl target(requestLine[1], QUrl::StrictMode);
    // A target that names a scheme, as in requests meant for a proxy, is not relative and is
    // refused.
    if (!target.isValid() || !target.isRelative() || target.path(QUrl::FullyEncoded) != QLatin1String("/callback"))
        return std::nullopt;
    if (lines.size() < 2)
        return std::nullopt;
    std::optional<QString> hostValue;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        // Header names ignore case; the value after the five characters of "host:" is compared
        // exactly. The first Host line decides.
        if (lines[i].toLower().startsWith(QLatin1String("host:"))) {
            QStringView value = QStringView(lines[i]).mid(5);
            while (!value.isEmpty() && (value.front() == u' ' || value.front() == u'\t'))
                value = value.mid(1);
            while (!value.isEmpty() && (value.back() == u' ' || value.back() == u'\t'))
                value.chop(1);
            hostValue = value.toString();
            break;
        }
    }
    if (!hostValue || *hostValue != host)
        return std::nullopt;
    const QueryItems items = queryItems(target.query(QUrl::FullyEncoded));
    const auto returnedState = queryValue(QStringLiteral("state"), items);
    // The state is compared before error or code is read, so a request from elsewhere can neither
    // fail the attempt nor supply a code.
    if (!returnedState || !constantTimeEquals(*returnedState, state))
        return std::nullopt;
    // A reported error wins over a code in the same request.
    if (const auto error = queryValue(QStringLiteral("error"), items))
        return CallbackOutcome{CallbackOutcome::Kind::error, *error};
    if (const auto code = queryValue(QStringLiteral("code"), items); code && !code->isEmpty())
        return CallbackOutcome{CallbackOutcome::Kind::code, *code};
    return std::nullopt;
}

std::optional<QString> parsePastedCode(const QString& pasted, const QString& state)
{
    const QStringList pieces = icu_text::trimmed(pasted).toString().split(u'#');
    // Empty pieces are kept, so "abc#" has an empty state and is compared as such, while a second
    // "#" makes three pieces and is refused.
    if (pieces.size() != 2 || pieces[0].isEmpty() || !constantTimeEquals(pieces[1], state))
        return std::nullopt;
    return pieces[0];
}
