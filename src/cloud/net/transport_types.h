#pragma once
// The shapes of the transports the AI-provider adapters are given: a data transport returns the
// whole body with the response; a stream transport returns the response as soon as its head is
// read, and the body as a stream of text lines (one per line feed, a carriage return before it
// removed, invalid UTF-8 replaced) that ends with the body or with the error that stopped it.
// Dropping the stream stops the transfer.

#include "cloud/net/http_message.h"

#include <QByteArray>
#include <QCoro/QCoroAsyncGenerator>
#include <QCoro/QCoroTask>

#include <functional>
#include <stop_token>
#include <utility>

using LineStream = QCoro::AsyncGenerator<QString>;

// The most any transport holds of one reply: a whole body, or one line of a stream. Beyond it
// the reply fails as CloudAdapterError::network.
inline constexpr qsizetype replySizeCap = 8'388'608;

struct StreamedReply {
    LineStream lines;
    HttpResponse response;
};

using DataTransport = std::function<QCoro::Task<std::pair<QByteArray, HttpResponse>>(HttpRequest, std::stop_token)>;
using StreamTransport = std::function<QCoro::Task<StreamedReply>(HttpRequest, std::stop_token)>;

// Every line of the stream joined by line feeds, as UTF-8. Any failure becomes
// CloudAdapterError::network.
QCoro::Task<QByteArray> collectLineStream(LineStream lines);

// Splits decoded body bytes into lines at line feeds; bytes after the last one stay pending.
class LineSplitter {
public:
    // Appends bytes and returns the lines they complete. Pending bytes beyond replySizeCap (a line
    // that never ends) throw CloudAdapterError::network.
    QStringList feed(QByteArrayView bytes);
    // The bytes after the last line feed, as a last line (none when there are none).
    std::optional<QString> finish();

private:
    QByteArray m_pending;
};
