#pragma once
// Fetches a page the way a browser would show it: a plain GET, the body as text.

#include <QCoro/QCoroNetworkReply>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QUrl>

#include <memory>

inline QCoro::Task<QString> fetchText(QUrl url)
{
    QNetworkAccessManager network;
    std::unique_ptr<QNetworkReply> reply(network.get(QNetworkRequest(url)));
    co_await qCoro(reply.get()).waitForFinished();
    co_return QString::fromUtf8(reply->readAll());
}
