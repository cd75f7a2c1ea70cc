/*
 * Talks to the account service over HTTP: it gets and refreshes OAuth tokens, revokes a refresh
 * token, reads the account record and records an agreement to it. Requests are built by
 * formRequest or meRequestFor and pass through send, which calls the replaceable transport and
 * hands back the body with its status. Callers then map the status and the decoded body to a
 * result or to a Failure of kind refused, network or unexpected. Tokens are not kept here: they
 * come in as arguments and go out in the returned credential. The transport must be set before a
 * request, and the clock before a token reply is decoded.
 */
#include "cloud/account/account_api.h"

#include "cloud/cloud_error_log_text.h"
#include "cloud/net/hosted_endpoint.h"
#include "cloud/net/redirect_safe_transports.h"
#include "common/clock.h"
#include "common/logging.h"

#include <algorithm>

PARLAVENT_LOGGER(lcAccountAPI, "AccountAPI")

namespace {

using Failure = AccountAPI::Failure;

constexpr double accountServiceTimeout = 30;
// Seconds assumed when a token reply names no expires_in.
constexpr qint64 defaultLifetime = 900;
// A lifetime outside 0 … one year would make an expiry that cannot be stored, or one long past.
constexpr qint64 longestLifetime = 365 * 24 * 3600;

// A token goes into a header as it is: control characters or line breaks make it no token.
bool isUsableToken(const QString& token)
{
    // An empty string passes, since no character offends; decodeTokenReply therefore tests the
    // access token for emptiness separately.
    return std::none_of(token.begin(), token.end(), [](QChar c) {
        const auto category = c.category();
        return category == QChar::Other_Control || category == QChar::Separator_Line || category == QChar::Separator_Paragraph;
    });
}

bool isSuccess(int status)
{
    return status >= 200 && status <= 299;
}

// Today's credits of the account record; none when they do not decode.
std::optional<HostedCredits> creditsOf(const Json& me)
{
    // Decode errors stop here so that a bad credits object costs only the credits and not the
    // whole summary. A missing used or limit drops both, while an absent resetsAt merely leaves
    // that field unset.
    try {
        const auto credits = json::optional<Json>(me, "credits");
        if (!credits)
            return std::nullopt;
        HostedCredits result;
        result.used = json::required<qint64>(*credits, "used");
        result.limit = json::required<qint64>(*credits, "limit");
        if (const auto resetsAt = json::optional<QString>(*credits, "resetsAt"))
            result.resetsAt = json::parseIsoDate(*resetsAt);
        return result;
    } catch (const JsonDecodeError&) {
        return std::nullopt;
    }
}

// The chat-summary agreement's copy version; one malformed agreement drops them all.
std::optional<QString> chatAgreementOf(const Json& me)
{
    try {
        const auto agreements = json::optional<Json>(me, "agreements");
        if (!agreements || !agreements->is_object())
            return std::nullopt;
        std::optional<QString> chat;
        for (const auto& [kind, agreement] : agreements->items()) {
            // The version is read before the kind is compared, which is how a malformed entry of
            // another kind also ends the loop with none.
            const QString version = json::required<QString>(agreement, "copyVersion");
            if (kind == AccountAPI::chatSummaryAgreement.toStdString())
                chat = version;
        }
        return chat;
    } catch (const JsonDecodeError&) {
        return std::nullopt;
    }
}

// Plans that do not decode count as none, so that summary can still return the rest of the record.
std::optional<Plans> plansOf(const Json& me)
{
    try {
        return json::optional<Plans>(me, "plans");
    } catch (const JsonDecodeError&) {
        return std::nullopt;
    }
}

}  // namespace

const char* AccountAPI::Failure::what() const noexcept
{
    switch (m_kind) {
    case Kind::refused: return "refused";
    case Kind::network: return "network";
    case Kind::unexpected: return "unexpected";
    }
    return "unexpected";
}

// Only the clock's address is kept, so the clock must outlive the returned object and its copies.
AccountAPI AccountAPI::live(const Clock& clock)
{
    AccountAPI api;
    api.transport = [](HttpRequest request, std::stop_token token) {
        return redirectSafeData(std::move(request), std::move(token));
    };
    api.clock = &clock;
    return api;
}

AccountAPI::Fields AccountAPI::formBaseFields() const
{
    return {{QStringLiteral("client_id"), endpoints.clientID}};
}

// Throws only when no HTTP reply came, or when the transport itself threw a Failure, which passes
// through unchanged. An error status such as 500 is logged and returned like a success, so a
// caller that cares must check it.
QCoro::Task<std::pair<QByteArray, int>> AccountAPI::send(HttpRequest request) const
{
    request.timeoutInterval = accountServiceTimeout;
    std::pair<QByteArray, HttpResponse> reply;
    try {
        // The empty stop token can never signal a stop, so a request ends by its reply, an error
        // or the timeout set above.
        auto sending = transport(std::move(request), {});
        reply = co_await std::move(sending);
    } catch (const Failure&) {
        throw;
    } catch (...) {
        qCCritical(lcAccountAPI).noquote() << "Account transport error:" << cloudErrorLogText(std::current_exception());
        throw Failure(Failure::Kind::network);
    }
    const int status = reply.second.status;
    if (status < 100)  // not an HTTP reply
        throw Failure(Failure::Kind::network);
    if (!isSuccess(status))
        qCInfo(lcAccountAPI) << "Account HTTP status" << status;
    co_return std::pair{std::move(reply.first), status};
}

// Joins both field sets into one form body, with fields winning over baseFields on an equal key.
// Values are percent-encoded but keys are not, so keys must need no escaping. For example, token
// "a b&c" with base client_id "x" gives client_id=x&token=a%20b%26c.
HttpRequest AccountAPI::formRequest(const QUrl& address, const Fields& fields, const Fields& baseFields)
{
    Fields all = fields;
    for (auto it = baseFields.begin(); it != baseFields.end(); ++it)
        if (!all.contains(it.key()))
            all.insert(it.key(), it.value());
    // QMap orders by QString comparison; the keys are ASCII identifiers, so this is byte order.
    QByteArray body;
    for (auto it = all.begin(); it != all.end(); ++it) {
        if (!body.isEmpty())
            body += '&';
        body += it.key().toUtf8() + '=' + QUrl::toPercentEncoding(it.value());
    }
    HttpRequest request{address};
    request.method = QStringLiteral("POST");
    request.headers.set(QStringLiteral("Content-Type"), QStringLiteral("application/x-www-form-urlencoded"));
    request.body = body;
    return request;
}

QCoro::Task<StoredOAuthCredential> AccountAPI::tokenRequest(Fields fields, std::optional<QString> refreshTokenToKeep) const
{
    Fields base = formBaseFields();
    base.insert(QStringLiteral("resource"), endpoints.resourceIndicator());
    auto sending = send(formRequest(endpoints.tokenEndpointURL(), fields, base));
    const auto [body, status] = co_await std::move(sending);
    co_return decodeTokenReply(body, status, refreshTokenToKeep);
}

// Without a refresh token this fails as refused before anything is sent; as in any coroutine, the
// caller sees the exception when awaiting. The old refresh token is also passed as the one to
// keep, because a reply may carry only a new access token.
QCoro::Task<StoredOAuthCredential> AccountAPI::refreshRequest(StoredOAuthCredential credential) const
{
    if (!credential.refreshToken)
        throw Failure(Failure::Kind::refused);
    auto requesting = tokenRequest({{QStringLiteral("grant_type"), QStringLiteral("refresh_token")},
                                    {QStringLiteral("refresh_token"), *credential.refreshToken}},
                                   credential.refreshToken);
    co_return co_await std::move(requesting);
}

// The returned status is not examined: the task completes on any HTTP reply and throws only what
// send throws.
QCoro::Task<> AccountAPI::revokeRequest(QString refreshToken) const
{
    auto sending = send(formRequest(
        endpoints.revokeEndpointURL(),
        {{QStringLiteral("token"), refreshToken}, {QStringLiteral("token_type_hint"), QStringLiteral("refresh_token")}},
        formBaseFields()));
    co_await std::move(sending);
}

StoredOAuthCredential AccountAPI::decodeTokenReply(const QByteArray& body, int status,
                                                   const std::optional<QString>& refreshTokenToKeep) const
{
    // For the token endpoint 400 counts as refused along with 401, since OAuth reports an invalid
    // grant with 400. The account record's calls treat only 401 that way.
    if (status == 400 || status == 401)
        throw Failure(Failure::Kind::refused);
    if (!isSuccess(status))
        throw Failure(Failure::Kind::unexpected);
    try {
        const Json reply = json::parse(body);
        StoredOAuthCredential credential;
        credential.methodID = QStringLiteral("mac");
        credential.accessToken = json::required<QString>(reply, "access_token");
        const auto refreshToken = json::optional<QString>(reply, "refresh_token");
        const auto expiresIn = json::optional<qint64>(reply, "expires_in");
        if (credential.accessToken.isEmpty() || !isUsableToken(credential.accessToken)
            || (refreshToken && !isUsableToken(*refreshToken)))
            throw Failure(Failure::Kind::unexpected);
        credential.refreshToken = refreshToken ? refreshToken : refreshTokenToKeep;
        // With no expires_in the expiry is 900 seconds from now; -5 becomes 0, so the token
        // expires at once; anything above 31,536,000 is cut to one year.
        credential.expiresAt = clock->now().addSecs(std::clamp<qint64>(expiresIn.value_or(defaultLifetime), 0, longestLifetime));
        return credential;
    } catch (const JsonDecodeError&) {
        throw Failure(Failure::Kind::unexpected);
    }
}

// The token enters the header unescaped, which is why decodeTokenReply turns away those with
// control characters or line breaks.
HttpRequest AccountAPI::meRequestFor(const QString& accessToken, const QString& method) const
{
    HttpRequest request{endpoints.meEndpointURL()};
    request.method = method;
    request.headers.set(QStringLiteral("Authorization"), QStringLiteral("Bearer ") + accessToken);
    const auto& identification = clientIdentificationHeaders();
    for (auto it = identification.begin(); it != identification.end(); ++it)
        request.headers.set(it.key(), it.value());
    return request;
}

QCoro::Task<AccountSummary> AccountAPI::meRequest(QString accessToken) const
{
    auto sending = send(meRequestFor(accessToken, QStringLiteral("GET")));
    const auto [body, status] = co_await std::move(sending);
    co_return summary(body, status);
}

// Only the email is required. Credits, agreement and plans each swallow their own decode errors,
// so a malformed one leaves its field empty, whereas a missing email makes the whole reply
// unexpected.
AccountSummary AccountAPI::summary(const QByteArray& body, int status)
{
    if (status == 401)
        throw Failure(Failure::Kind::refused);
    if (!isSuccess(status))
        throw Failure(Failure::Kind::unexpected);
    try {
        const Json me = json::parse(body);
        AccountSummary summary;
        summary.email = json::required<QString>(me, "email");
        summary.tier = isPaidTier(json::optional<QString>(me, "plan")) ? AccountTier::paid : AccountTier::free;
        summary.credits = creditsOf(me);
        summary.chatAgreed = chatAgreementOf(me);
        summary.plans = plansOf(me);
        return summary;
    } catch (const JsonDecodeError&) {
        throw Failure(Failure::Kind::unexpected);
    }
}

// Wraps the single agreement in an array under "agree": kind "k" and version "2" give
// {"agree":[{"copyVersion":"2","kind":"k"}]}.
QByteArray AccountAPI::agreementBody(const QString& kind, const QString& copyVersion)
{
    Json agreement = Json::object();  // keys in sorted order
    agreement["copyVersion"] = copyVersion;
    agreement["kind"] = kind;
    Json body = Json::object();
    body["agree"] = Json::array({agreement});
    return json::serialize(body);
}

QCoro::Task<> AccountAPI::agree(QString accessToken, QString kind, QString copyVersion) const
{
    HttpRequest request = meRequestFor(accessToken, QStringLiteral("PATCH"));
    request.headers.set(QStringLiteral("Content-Type"), QStringLiteral("application/json"));
    request.body = agreementBody(kind, copyVersion);
    auto sending = send(std::move(request));
    // Success is judged by the status alone; the reply's body is dropped, so a caller wanting the
    // updated record must call meRequest.
    const int status = (co_await std::move(sending)).second;
    if (status == 401)
        throw Failure(Failure::Kind::refused);
    if (!isSuccess(status))
        throw Failure(Failure::Kind::unexpected);
}
