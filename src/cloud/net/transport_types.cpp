/*
 * Cuts reply bytes into text lines, paces their delivery and joins them into a whole body again.
 * LineSplitter keeps an unfinished line between reads, so finish() must follow the last feed(), or
 * a body without a closing line feed loses its last line. LinePacing sends a stream back through
 * the event loop between runs of lines.
 */
#include "cloud/net/transport_types.h"

#include "cloud/net/cloud_adapter_error.h"

#include <QCoreApplication>
#include <QMetaObject>

bool LinePacing::Turn::await_suspend(std::coroutine_handle<> stream)
{
    if (!QCoreApplication::instance())
        return false;  // no event loop to return to: go on at once
    // The queued call runs later, when the stream may be gone; the weak pointer tells so without
    // touching the stream's frame.
    return QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [stream, alive = std::weak_ptr<bool>(m_alive)] {
            if (!alive.expired())
                stream.resume();
        },
        Qt::QueuedConnection);
}

QStringList LineSplitter::feed(QByteArrayView bytes)
{
    QStringList lines;
    qsizetype start = 0;
    for (;;) {
        const qsizetype lineFeed = bytes.indexOf('\n', start);
        if (lineFeed < 0) {
            if (m_pending.size() + bytes.size() - start > replySizeCap)
                throw CloudAdapterError::network();
            m_pending += bytes.sliced(start);
            return lines;
        }
        m_pending += bytes.sliced(start, lineFeed - start);
        // The line is trimmed and decoded only once complete, so a character or a "\r\n" split
        // between two reads is still handled as one.
        if (m_pending.endsWith('\r'))
            m_pending.chop(1);
        lines.append(QString::fromUtf8(m_pending));
        m_pending.clear();
        start = lineFeed + 1;
    }
}

std::optional<QString> LineSplitter::finish()
{
    if (m_pending.isEmpty())
        return std::nullopt;
    QString last = QString::fromUtf8(m_pending);
    m_pending.clear();
    return last;
}

QCoro::Task<QByteArray> collectLineStream(LineStream lines)
{
    QByteArray body;
    bool first = true;
    try {
        for (auto it = co_await lines.begin(); it != lines.end(); co_await ++it) {
            // A flag, not an empty body, marks the first line, since that line may itself be
            // empty: "" and "a" give "\na".
            if (!first)
                body += '\n';
            body += (*it).toUtf8();
            first = false;
            // A body gathered from a stream is a whole body, capped as one.
            if (body.size() > replySizeCap)
                throw CloudAdapterError::network();
        }
    } catch (...) {
        throw CloudAdapterError::network();
    }
    co_return body;
}
