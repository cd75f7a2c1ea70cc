/*
 * Builds provider URLs and requests, and sends them for the adapters. Both senders log a transport
 * failure under the caller's label and replace it with a network error, so the original exception
 * goes no further. sendStreaming() then sorts the reply: a successful event stream is read as it
 * arrives, and anything else is gathered whole. The transports are taken by reference and must
 * outlive the returned tasks.
 */
#include "cloud/providers/adapter_support.h"

#include "cloud/cloud_error_log_text.h"
#include "common/async.h"
#include "common/json.h"

namespace adapter_support {

QUrl endpointUnder(const QUrl& base, const QString& word, QLatin1String endpointSuffix, QLatin1String versionSuffix)
{
    QUrl fallback = base;
    fallback.setPath(base.path() + (base.path().endsWith(u'/') ? QString() : QStringLiteral("/")) + word);
    if (!base.isValid())
        return fallback;
    // The path is read encoded and set in tolerant mode, so existing percent escapes aren't
    // escaped again. With the suffixes "/messages" and "/v1" and the word "models", both
    // "/v1/messages/" and an empty path become "/v1/models".
    QString path = base.path(QUrl::FullyEncoded);
    while (path.endsWith(u'/'))
        path.chop(1);
    if (path.endsWith(endpointSuffix))
        path.chop(endpointSuffix.size());
    if (!versionSuffix.isEmpty() && !path.endsWith(versionSuffix))
        path += versionSuffix;
    QUrl url = base;
    url.setPath(path + u'/' + word, QUrl::TolerantMode);
    url.setFragment(QString());
    return url.isValid() ? url : fallback;
}

bool isBlank(const QString& text)
{
    return text.trimmed().isEmpty();
}

HttpRequest modelsListing(const QUrl& url, const QMap<QString, QString>& headers, const QString& key, CustomAuthStyle auth)
{
    HttpRequest request(url);
    request.method = QStringLiteral("GET");
    request.timeoutInterval = 15;
    for (auto it = headers.cbegin(); it != headers.cend(); ++it)
        request.headers.set(it.key(), it.value());
    providerAuthHeader(key, auth, request.headers);
    return request;
}

QCoro::Task<QString> deliverWhole(QCoro::Task<QString> reply, OnDelta onDelta)
{
    // If the reply fails, the exception leaves here and onDelta is not called.
    QString text = co_await std::move(reply);
    co_await onDelta(text);
    co_return text;
}

QCoro::Task<std::pair<QByteArray, HttpResponse>> performRequest(const DataTransport& transport, HttpRequest request,
                                                                std::stop_token token, LogCategory category, QByteArray label)
{
    std::exception_ptr failure;
    try {
        co_return co_await transport(std::move(request), token);
    } catch (...) {
        failure = std::current_exception();
    }
    // A cancellation changes only the log entry; the caller gets the same network error.
    if (CloudAdapterError::isCancellation(failure, token))
        qCDebug(category, "%s request cancelled", label.constData());
    else
        qCCritical(category, "%s transport error: %s", label.constData(), qUtf8Printable(cloudErrorLogText(failure)));
    throw CloudAdapterError::network();
}

QCoro::Task<StreamingOutcome> sendStreaming(const StreamTransport& transport, HttpRequest request, OnDelta onDelta,
                                            std::stop_token token, LogCategory category, QByteArray label)
{
    std::optional<StreamedReply> reply;
    std::exception_ptr failure;
    try {
        reply.emplace(co_await transport(std::move(request), token));
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        if (!CloudAdapterError::isCancellation(failure, token))
            qCCritical(category, "%s transport error: %s", label.constData(), qUtf8Printable(cloudErrorLogText(failure)));
        throw CloudAdapterError::network();
    }
    StreamingOutcome outcome;
    outcome.response = reply->response;
    // Lower case and a prefix test accept "Text/Event-Stream; charset=utf-8"; without the header
    // the body is gathered whole.
    const QString contentType = outcome.response.header(u"Content-Type").value_or(QString()).toLower();
    if (isSuccess(outcome.response.status) && contentType.startsWith(QLatin1String("text/event-stream")))
        outcome.streamedText = co_await readProviderEventStream(std::move(reply->lines), std::move(onDelta), token);
    else
        outcome.body = co_await collectLineStream(std::move(reply->lines));
    co_return outcome;
}

}  // namespace adapter_support
