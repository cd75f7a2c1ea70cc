#include "cloud/providers/adapter_support.h"

#include "cloud/cloud_error_log_text.h"
#include "common/async.h"
#include "common/json.h"

#include <QRegularExpression>
#include <QTextBoundaryFinder>

namespace adapter_support {

QUrl endpointUnder(const QUrl& base, const QString& word, QLatin1String endpointSuffix, QLatin1String versionSuffix)
{
    QUrl fallback = base;
    fallback.setPath(base.path() + (base.path().endsWith(u'/') ? QString() : QStringLiteral("/")) + word);
    if (!base.isValid())
        return fallback;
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

bool isCancellation(const std::exception_ptr& error, const std::stop_token& token)
{
    if (token.stop_requested())
        return true;
    try {
        std::rethrow_exception(error);
    } catch (const Cancelled&) {
        return true;
    } catch (...) {
        return false;
    }
}

std::optional<CloudAdapterError> clientOutdated(int status, const QByteArray& body)
{
    if (status != 400)
        return std::nullopt;
    const Json object = Json::parse(body.begin(), body.end(), nullptr, false);
    if (object.is_discarded() || !object.is_object())
        return std::nullopt;
    const auto error = object.find("error");
    if (error == object.end() || !error->is_string() || error->get<std::string>() != "client_outdated")
        return std::nullopt;
    std::optional<QString> message;
    const auto text = object.find("message");
    if (text != object.end() && text->is_string()) {
        static const QRegularExpression lineBreaks(QStringLiteral("\\r\\n|[\\n\\v\\f\\r\\x{85}\\x{2028}\\x{2029}]"));
        for (QString line : QString::fromStdString(text->get<std::string>()).split(lineBreaks, Qt::SkipEmptyParts)) {
            while (!line.isEmpty() && (line.front() == u' ' || line.front() == u'\t'))
                line.remove(0, 1);
            while (!line.isEmpty() && (line.back() == u' ' || line.back() == u'\t'))
                line.chop(1);
            QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, line);
            int count = 0;
            qsizetype end = 0;
            while (count < 140 && graphemes.toNextBoundary() >= 0) {
                end = graphemes.position();
                ++count;
            }
            line.truncate(end);
            if (!line.isEmpty())
                message = line;
            break;
        }
    }
    return CloudAdapterError::clientOutdated(message);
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
    if (isCancellation(failure, token))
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
        if (!isCancellation(failure, token))
            qCCritical(category, "%s transport error: %s", label.constData(), qUtf8Printable(cloudErrorLogText(failure)));
        throw CloudAdapterError::network();
    }
    StreamingOutcome outcome;
    outcome.response = reply->response;
    const QString contentType = outcome.response.header(u"Content-Type").value_or(QString()).toLower();
    if (isSuccess(outcome.response.status) && contentType.startsWith(QLatin1String("text/event-stream")))
        outcome.streamedText = co_await readProviderEventStream(std::move(reply->lines), std::move(onDelta), token);
    else
        outcome.body = co_await collectLineStream(std::move(reply->lines));
    co_return outcome;
}

}  // namespace adapter_support
