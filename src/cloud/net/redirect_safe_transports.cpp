#include "cloud/net/redirect_safe_transports.h"

#include "cloud/net/cloud_adapter_error.h"
#include "cloud/net/http1_codec.h"
#include "cloud/net/provider_destination_validator.h"
#include "cloud/net/signal_wait.h"
#include "cloud/net/transport_error.h"

#include <QNetworkAccessManager>
#include <QNetworkCookie>
#include <QNetworkCookieJar>
#include <QNetworkProxyFactory>
#include <QNetworkReply>
#include <QPointer>
#include <QRegularExpression>
#include <QTimer>

namespace {

using namespace std::chrono_literals;

constexpr auto resourceTimeout = 90s;
constexpr int redirectLimit = 16;

// Keeps no cookie, ever.
class NoCookies final : public QNetworkCookieJar {
public:
    bool setCookiesFromUrl(const QList<QNetworkCookie>&, const QUrl&) override { return false; }
    QList<QNetworkCookie> cookiesForUrl(const QUrl&) const override { return {}; }
};

class SystemProxies final : public QNetworkProxyFactory {
public:
    QList<QNetworkProxy> queryProxy(const QNetworkProxyQuery& query) override { return systemProxyForQuery(query); }
};

// An ephemeral session: its own access manager with no cookies, no cache and no stored
// credentials, redirects handled here; made on first use and kept for the process.
QNetworkAccessManager* makeSession()
{
    auto* manager = new QNetworkAccessManager;
    manager->setCookieJar(new NoCookies);
    manager->setProxyFactory(new SystemProxies);
    manager->setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
    manager->setAutoDeleteReplies(false);
    return manager;
}

QNetworkAccessManager& streamSession()
{
    static QNetworkAccessManager* manager = makeSession();
    return *manager;
}

QNetworkAccessManager& hostedSession()
{
    static QNetworkAccessManager* manager = makeSession();
    return *manager;
}

QNetworkAccessManager& redirectRefusingSession()
{
    static QNetworkAccessManager* manager = makeSession();
    return *manager;
}

struct ReplyDeleter {
    void operator()(QNetworkReply* reply) const
    {
        if (!reply)
            return;
        reply->disconnect();
        if (reply->isRunning())
            reply->abort();
        reply->deleteLater();
    }
};
using ReplyPointer = std::unique_ptr<QNetworkReply, ReplyDeleter>;

// One transfer with the session's whole-transfer limit and the request's own time-out (no bytes
// moved for that long). Both are timed here rather than by Qt's transfer timeout, which ends a
// reply as if it had been cancelled: a time-out is reported as one.
struct Transfer {
    ReplyPointer reply;
    std::shared_ptr<bool> timedOut = std::make_shared<bool>(false);
    std::unique_ptr<QTimer> limit;
    std::unique_ptr<QTimer> idle;
};

std::unique_ptr<QTimer> abortingTimer(QNetworkReply* reply, const std::shared_ptr<bool>& timedOut,
                                      std::chrono::milliseconds after)
{
    auto timer = std::make_unique<QTimer>();
    timer->setSingleShot(true);
    timer->setInterval(after);
    QPointer<QNetworkReply> guard(reply);
    QObject::connect(timer.get(), &QTimer::timeout, [guard, timedOut] {
        *timedOut = true;
        if (guard)
            guard->abort();
    });
    timer->start();
    return timer;
}

Transfer start(QNetworkAccessManager& manager, const HttpRequest& request)
{
    QNetworkRequest network(request.url);
    for (const auto& [name, value] : request.headers.fields()) {
        requireSafeHeaderField(name, value);  // Qt writes fields as they are
        network.setRawHeader(name.toUtf8(), value.toUtf8());
    }
    // Bodies come as they are: Qt's own decompression lets a body that is not in its coding pass
    // as a short one, and a coding nobody asked for is refused with the framing.
    if (!request.headers.contains(u"Accept-Encoding"))
        network.setRawHeader("Accept-Encoding", "identity");
    network.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    network.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
    network.setAttribute(QNetworkRequest::AuthenticationReuseAttribute, QNetworkRequest::Manual);
    network.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    network.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    const QByteArray method = request.method.isEmpty() ? QByteArrayLiteral("GET") : request.method.toUtf8();

    Transfer transfer;
    transfer.reply.reset(manager.sendCustomRequest(network, method, request.body.value_or(QByteArray())));
    QNetworkReply* reply = transfer.reply.get();
    transfer.limit = abortingTimer(reply, transfer.timedOut, resourceTimeout);
    if (request.timeoutInterval > 0) {
        transfer.idle =
            abortingTimer(reply, transfer.timedOut, std::chrono::milliseconds(qint64(request.timeoutInterval * 1000)));
        QTimer* idle = transfer.idle.get();
        const auto moved = [idle] { idle->start(); };
        QObject::connect(reply, &QNetworkReply::metaDataChanged, idle, moved);
        QObject::connect(reply, &QNetworkReply::downloadProgress, idle, moved);
        QObject::connect(reply, &QNetworkReply::uploadProgress, idle, moved);
    }
    return transfer;
}

bool headArrived(QNetworkReply& reply)
{
    return reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid();
}

void throwIfFailed(const Transfer& transfer, std::stop_token token)
{
    throwIfCancelled(token);
    QNetworkReply& reply = *transfer.reply;
    if (*transfer.timedOut)
        throw TransportError(TransportError::Kind::timedOut, int(reply.error()), QStringLiteral("timed out"));
    const auto error = reply.error();
    if (error == QNetworkReply::NoError)
        return;
    // Qt reports error statuses through its content, protocol and server errors (400 as an invalid
    // operation, 429 as an unknown content error): those are ordinary replies here. The same errors
    // on any other reply (a 200 whose gzip is broken, whose length or chunks cannot be right) mean
    // its body is not what the server sent.
    const bool replyError = (error >= QNetworkReply::ContentAccessDenied && error <= QNetworkReply::UnknownContentError)
        || (error >= QNetworkReply::ProtocolUnknownError && error <= QNetworkReply::ProtocolFailure)
        || (error >= QNetworkReply::InternalServerError && error <= QNetworkReply::UnknownServerError);
    if (headArrived(reply) && replyError) {
        const int status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (status >= 400 && status <= 599)
            return;
        throw CloudAdapterError::network();
    }
    const bool tls = error == QNetworkReply::SslHandshakeFailedError;
    throw TransportError(tls ? TransportError::Kind::tls : TransportError::Kind::connectionFailed, int(error),
                         reply.errorString());
}

HttpResponse responseOf(QNetworkReply& reply, const QUrl& url)
{
    HttpResponse response;
    response.url = url;
    response.status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QString version =
        reply.attribute(QNetworkRequest::Http2WasUsedAttribute).toBool() ? QStringLiteral("HTTP/2") : QStringLiteral("HTTP/1.1");
    response.httpVersion = version;
    for (const auto& [name, value] : reply.rawHeaderPairs())
        response.headers.append(QString::fromUtf8(name), QString::fromUtf8(value));
    return response;
}

// The request for a followed redirect: 303, and 301/302 after a POST, become a GET without body.
HttpRequest redirected(const HttpRequest& previous, const QUrl& to, int status)
{
    HttpRequest next = previous;
    next.url = to;
    const QString method = previous.method.isEmpty() ? QStringLiteral("GET") : previous.method;
    if ((status == 303 && method != u"HEAD") || ((status == 301 || status == 302) && method == u"POST")) {
        next.method = QStringLiteral("GET");
        next.body.reset();
        next.headers.remove(u"Content-Type");
        next.headers.remove(u"Content-Length");
    }
    return next;
}

std::optional<QUrl> proposedRedirect(QNetworkReply& reply, const QUrl& current)
{
    const int status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (status < 300 || status > 399 || status == 304)
        return std::nullopt;
    const QByteArray location = reply.rawHeader("Location");
    if (location.isEmpty())
        return std::nullopt;
    return current.resolved(QUrl::fromEncoded(location));
}

// The pinned codec's rule for lengths (none beyond 64 bits, none negative, no two that differ)
// and codings (none but identity): Qt would read such a reply to some end of its own and pass it
// as whole.
void requireTrustworthyFraming(QNetworkReply& reply)
{
    HttpHeaders headers;
    for (const auto& [name, value] : reply.rawHeaderPairs())
        headers.append(QString::fromLatin1(name), QString::fromLatin1(value));
    HTTP1::bodyFraming(reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), headers);
}

// A whole body is held in memory: one announced or grown beyond the cap ends the transfer.
void throwIfOverCap(QNetworkReply& reply)
{
    const QVariant announced = reply.header(QNetworkRequest::ContentLengthHeader);
    if (reply.bytesAvailable() > replySizeCap || (announced.isValid() && announced.toLongLong() > replySizeCap))
        throw CloudAdapterError::network();
}

// Sends the request, following redirects the decision allows, until a head arrives that is
// final. With `wholeBody` the transfer is awaited to its end.
QCoro::Task<Transfer> send(QNetworkAccessManager& manager, HttpRequest request, std::optional<OpenAIRedirectSafeTransport> policy,
                           bool wholeBody, std::stop_token token)
{
    if (request.url.isEmpty() || !request.url.isValid())
        throw CloudAdapterError::network();
    for (int hop = 0;; ++hop) {
        Transfer transfer = start(manager, request);
        QNetworkReply* reply = transfer.reply.get();
        while (!reply->isFinished() && !headArrived(*reply)) {
            auto waiting = anySignal(reply, token, &QNetworkReply::metaDataChanged, &QNetworkReply::finished,
                                     &QIODevice::readyRead, &QNetworkReply::errorOccurred);
            co_await std::move(waiting);
        }
        throwIfFailed(transfer, token);
        if (!headArrived(*reply))
            throw CloudAdapterError::network();
        requireTrustworthyFraming(*reply);
        const auto proposed = proposedRedirect(*reply, request.url);
        if (proposed && policy && hop < redirectLimit && policy->follows(*proposed)) {
            const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
            request = redirected(request, *proposed, status);
            continue;
        }
        if (wholeBody) {
            while (!reply->isFinished()) {
                throwIfOverCap(*reply);
                auto waiting =
                    anySignal(reply, token, &QIODevice::readyRead, &QNetworkReply::finished, &QNetworkReply::errorOccurred);
                co_await std::move(waiting);
            }
            throwIfFailed(transfer, token);
            throwIfOverCap(*reply);
        }
        co_return transfer;
    }
}

// A stream never waits for its consumer, so Qt buffers what has not been asked for yet: every
// byte of the body, read or still buffered, counts against one cap, checked as each piece arrives
// (from the head on, so a consumer that is slow to start or busy elsewhere cannot let the buffer
// grow past it). Beyond the cap the transfer is aborted.
struct StreamCap {
    std::shared_ptr<qint64> taken = std::make_shared<qint64>(0);
    std::shared_ptr<bool> exceeded = std::make_shared<bool>(false);

    explicit StreamCap(QNetworkReply* reply)
    {
        const auto check = [reply, taken = taken, exceeded = exceeded] {
            if (!*exceeded && *taken + reply->bytesAvailable() > replySizeCap) {
                *exceeded = true;
                reply->abort();
            }
        };
        QObject::connect(reply, &QIODevice::readyRead, reply, check);
        check();
    }
};

LineStream lines(Transfer transfer, StreamCap cap, std::stop_token token)
{
    QNetworkReply* reply = transfer.reply.get();
    const std::shared_ptr<qint64> taken = cap.taken;
    const std::shared_ptr<bool> overCap = cap.exceeded;
    LineSplitter splitter;
    LinePacing pacing;
    for (;;) {
        if (*overCap)
            throw CloudAdapterError::network();
        // An aborted reply (a time-out) is closed: nothing more to read from it.
        const QByteArray bytes = reply->isOpen() ? reply->readAll() : QByteArray();
        *taken += bytes.size();
        if (*taken > replySizeCap)
            throw CloudAdapterError::network();
        QStringList complete = splitter.feed(bytes);
        for (QString& line : complete) {
            co_yield std::move(line);
            co_await pacing.afterLine();
        }
        if (*overCap)
            throw CloudAdapterError::network();
        if (reply->isFinished() && reply->bytesAvailable() == 0) {
            throwIfFailed(transfer, token);
            if (auto last = splitter.finish())
                co_yield std::move(*last);
            co_return;
        }
        // Bytes that arrived while lines were handed over have signalled already.
        if (reply->isOpen() && reply->bytesAvailable() > 0)
            continue;
        auto waiting = anySignal(reply, token, &QIODevice::readyRead, &QNetworkReply::finished, &QNetworkReply::errorOccurred);
        co_await std::move(waiting);
    }
}

QCoro::Task<std::pair<QByteArray, HttpResponse>> wholeData(QNetworkAccessManager& manager, HttpRequest request,
                                                           std::optional<OpenAIRedirectSafeTransport> policy,
                                                           std::stop_token token)
{
    const QUrl origin = request.url;
    auto sending = send(manager, request, policy, true, token);
    Transfer transfer = co_await std::move(sending);
    const QUrl finalURL = transfer.reply->url();
    if (policy && !policy->follows(finalURL))
        throw CloudAdapterError::network();
    co_return std::pair{transfer.reply->readAll(), responseOf(*transfer.reply, finalURL)};
}

}  // namespace

bool OpenAIRedirectSafeTransport::follows(const std::optional<QUrl>& proposed) const
{
    return proposed && proposed->isValid() && ProviderDestinationValidator::isSameOrigin(m_origin, *proposed);
}

QCoro::Task<StreamedReply> redirectSafeLineStream(HttpRequest request, std::stop_token token)
{
    if (request.url.isEmpty())
        throw CloudAdapterError::network();
    const OpenAIRedirectSafeTransport policy(request.url);
    auto sending = send(streamSession(), request, policy, false, token);
    Transfer transfer = co_await std::move(sending);
    const QUrl finalURL = transfer.reply->url();
    if (!policy.follows(finalURL))
        throw CloudAdapterError::network();
    HttpResponse response = responseOf(*transfer.reply, finalURL);
    StreamCap cap(transfer.reply.get());
    co_return StreamedReply{lines(std::move(transfer), std::move(cap), token), std::move(response)};
}

QCoro::Task<std::pair<QByteArray, HttpResponse>> redirectSafeData(HttpRequest request, std::stop_token token)
{
    if (request.url.isEmpty())
        throw CloudAdapterError::network();
    OpenAIRedirectSafeTransport policy(request.url);
    return wholeData(streamSession(), std::move(request), std::move(policy), std::move(token));
}

QCoro::Task<std::pair<QByteArray, HttpResponse>> hostedSessionData(HttpRequest request, std::stop_token token)
{
    return wholeData(hostedSession(), std::move(request), std::nullopt, std::move(token));
}

QCoro::Task<std::pair<QByteArray, HttpResponse>> redirectRefusingData(HttpRequest request, std::stop_token token)
{
    return wholeData(redirectRefusingSession(), std::move(request), std::nullopt, std::move(token));
}

std::optional<QString> requestIDHeader(const HttpResponse& response)
{
    static const QRegularExpression shape(QRegularExpression::anchoredPattern(QStringLiteral("[A-Za-z0-9._:-]{1,128}")));
    const auto value = response.header(u"X-Request-Id");
    if (!value || !shape.match(*value).hasMatch())
        return std::nullopt;
    return value;
}
