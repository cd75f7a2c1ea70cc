/*
 * Reads and replaces the account's profile set over HTTP, using the revision in the ETag header to
 * detect a change made elsewhere. Pull returns the set with its revision; push sends that revision
 * back in If-Match and reports either the new revision or the account's current copy. Both go
 * through the same send, which settles 401 and transport failures, and both end in the same
 * refusal for a reply they cannot accept. No state is kept between calls, so the caller must hold
 * on to the latest revision.
 */
#include "cloud/hosted/profile_sync_client.h"

#include "cloud/cloud_error_log_text.h"
#include "common/logging.h"

#include <QRegularExpression>

#include <algorithm>

PARLAVENT_LOGGER(lcProfileSync, "ProfileSyncClient")

const char* AccountSyncError::what() const noexcept
{
    switch (m_case) {
    case Case::unavailable: return "unavailable";
    case Case::signedOut: return "signedOut";
    case Case::signInEnded: return "signInEnded";
    case Case::offline: return "offline";
    case Case::refused: return "refused";
    }
    return "unknown";
}

namespace ProfileSyncClient {

namespace {

const QString endpointPath = QStringLiteral("me/write-profiles");

}  // namespace

HttpRequest request(const HostedCall& call, const QString& path)
{
    return hosted_request::make(call.endpoint(path), QStringLiteral("GET"), call.token, std::nullopt, std::nullopt,
                                requestTimeout);
}

QCoro::Task<std::pair<QByteArray, HttpResponse>> send(HttpRequest request, const HostedCall& call, std::stop_token token)
{
    std::exception_ptr failure;
    try {
        co_await call.validate(request.url);
        auto reply = co_await call.data(std::move(request), token);
        // Thrown inside the try on purpose: the first handler passes it on unchanged, so a refused
        // token is not mistaken for being offline.
        if (reply.second.status == 401)
            throw CloudAdapterError(CloudAdapterError::Kind::invalidKey);
        co_return reply;
    } catch (const CloudAdapterError&) {
        throw;
    } catch (const AccountSyncError&) {
        throw;
    } catch (...) {
        failure = std::current_exception();
    }
    // A cancelled call also ends as offline; cancellation only keeps it out of the log.
    if (!CloudAdapterError::isCancellation(failure, token))
        qCInfo(lcProfileSync, "Account sync transport error: %s", qUtf8Printable(cloudErrorLogText(failure)));
    throw AccountSyncError(AccountSyncError::Case::offline);
}

std::optional<qint64> etag(const HttpResponse& response)
{
    const std::optional<QString> header = response.header(u"ETag");
    if (!header)
        return std::nullopt;
    QString value = *header;
    // The weak mark goes first, then the quotes on both ends: W/"12" becomes "12" and then 12.
    value.remove(QStringLiteral("W/"));
    while (value.startsWith(u'"'))
        value.remove(0, 1);
    while (value.endsWith(u'"'))
        value.chop(1);
    // The whole remainder must be a decimal number, so an empty value or 12abc gives no revision.
    static const QRegularExpression decimal(QStringLiteral("^[+-]?[0-9]+$"));
    if (!decimal.match(value).hasMatch())
        return std::nullopt;
    bool ok = false;
    // The pattern allows a plus sign, which is cut before conversion. Digits beyond the qint64
    // range, such as 9223372036854775808, pass the pattern but clear ok and give no revision.
    const qint64 rev = (value.startsWith(u'+') ? value.mid(1) : value).toLongLong(&ok);
    return ok ? std::optional(rev) : std::nullopt;
}

QString revisionHeader(qint64 rev)
{
    return u'"' + QString::number(rev) + u'"';
}

AccountSyncError refusal(const HttpResponse& response)
{
    qCInfo(lcProfileSync, "Account sync refused: %ld", long(response.status));
    if (response.status == 429 || (response.status >= 500 && response.status <= 599)) {
        // A number that is not finite is no delay, and the delay is kept within the hour, as the
        // other readers of the header keep it.
        std::optional<double> seconds = plainRetryAfterSeconds(response);
        // 7200 becomes 3600 and -5 becomes 0, while a missing number stays missing and is not
        // turned into zero.
        if (seconds)
            seconds = std::clamp(*seconds, 0.0, 3600.0);
        return AccountSyncError(AccountSyncError::Case::unavailable, seconds);
    }
    return AccountSyncError(AccountSyncError::Case::refused);
}

QCoro::Task<std::pair<JSONValue, qint64>> pull(HostedCall call, std::stop_token token)
{
    HttpRequest get = request(call, endpointPath);
    const auto [body, response] = co_await send(std::move(get), call, token);
    if (response.status == 200) {
        const std::optional<Json> set = jsonObjectOf(body);
        const std::optional<qint64> rev = etag(response);
        // The set is of no use for a later push without its revision, so a 200 lacking either one
        // falls through and is reported as refused.
        if (set && rev)
            co_return std::pair{JSONValue::fromJson(*set), *rev};
    }
    throw refusal(response);
}

QCoro::Task<ProfileSyncPush> push(JSONValue set, qint64 rev, HostedCall call, std::stop_token token)
{
    // Starts from the GET for its address, token and timeout, then changes the method and adds the
    // body.
    HttpRequest put = request(call, endpointPath);
    put.method = QStringLiteral("PUT");
    put.headers.set(QStringLiteral("Content-Type"), QStringLiteral("application/json"));
    put.headers.set(QStringLiteral("If-Match"), revisionHeader(rev));
    put.body = json::serialize(set.json());
    const auto [body, response] = co_await send(std::move(put), call, token);
    const std::optional<qint64> newRev = etag(response);
    // Success needs the new revision too, because the next push has to name it.
    if (response.status == 200 && newRev)
        co_return ProfileSyncPush{.outcome = ProfileSyncPush::Outcome::saved, .rev = *newRev, .current = JSONValue::object()};
    // A conflict counts as changed only with a readable revision and an object under "current";
    // otherwise the 412 is refused like any other status.
    if (const std::optional<Json> changed = jsonObjectOf(body); response.status == 412 && newRev && changed) {
        const auto current = changed->find("current");
        if (current != changed->end() && current->is_object())
            co_return ProfileSyncPush{
                .outcome = ProfileSyncPush::Outcome::changed, .rev = *newRev, .current = JSONValue::fromJson(*current)};
    }
    throw refusal(response);
}

}  // namespace ProfileSyncClient
