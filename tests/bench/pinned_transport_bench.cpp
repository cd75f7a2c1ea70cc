// The pinned transport's two reads of one 4 MB chunked reply from a server on 127.0.0.1, cut into
// chunks of 1 to 700 bytes: the whole body (`data`) and the body's lines (`bytes`, read to the end).
// Target, measured in the same run: the whole-body read takes at most 1.5 times the streaming read
// (neither decodes a received byte twice, so both grow linearly with the reply).
// Then a head of 100,000 fields, refused, against a body of the same bytes, read. Target: at most
// 10 times (a pass over the head per field would take minutes).
// Exits non-zero when a target is missed.
#include "cloud/net/pinned_transport.h"

#include "cloud/net/cloud_adapter_error.h"
#include "support/cloud/providers/line_stream_helpers.h"
#include "support/cloud/providers/test_http_server.h"
#include "support/common/run_task.h"

#include <QCoreApplication>

#include <algorithm>
#include <chrono>
#include <cstdio>

namespace {

struct Reply {
    QByteArray body;
    QByteArray wire;  // head and chunked body
    qsizetype chunks = 0;
};

Reply makeReply(qsizetype target)
{
    Reply reply;
    for (int n = 0; reply.body.size() < target; ++n)
        reply.body += "data: {\"choices\":[{\"delta\":{\"content\":\"piece " + QByteArray::number(n)
            + " of the answer, with some more words\"}}]}\n\n";
    reply.wire = "HTTP/1.1 200 OK\r\nContent-Type: text/event-stream\r\nTransfer-Encoding: chunked\r\n\r\n";
    const int lengths[] = {1, 5, 40, 120, 700};
    qsizetype at = 0;
    for (int n = 0; at < reply.body.size(); ++n) {
        const qsizetype length = std::min<qsizetype>(lengths[n % 5], reply.body.size() - at);
        reply.wire += QByteArray::number(length, 16) + "\r\n" + reply.body.sliced(at, length) + "\r\n";
        at += length;
        ++reply.chunks;
    }
    reply.wire += "0\r\n\r\n";
    return reply;
}

template <typename F> double seconds(F&& run)
{
    const auto start = std::chrono::steady_clock::now();
    run();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The best time of refusing a head of 100,000 fields against reading a body of the same bytes;
// prints both and gives their ratio.
double headAgainstBody(const PinnedTransport& transport)
{
    QByteArray fields;
    for (int i = 0; i < 100'000; ++i)
        fields += "X-Field-" + QByteArray::number(i) + ": v\r\n";
    const QByteArray sameBytesAsBody =
        "HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(fields.size()) + "\r\n\r\n" + fields;
    const QByteArray manyFields = "HTTP/1.1 200 OK\r\n" + fields + "\r\n";
    TestHttpServer server;
    server.reply([&](const QByteArray& request) {
        return TestHttpServer::whole(request.contains(" /body ") ? sameBytesAsBody : manyFields);
    });
    const auto at = [&](const char* path) {
        HttpRequest request{QUrl(QStringLiteral("http://localhost:%1%2").arg(server.port()).arg(QString::fromUtf8(path)))};
        request.timeoutInterval = 60;
        return request;
    };
    const HttpRequest body = at("/body"), head = at("/head");
    bool refused = false;
    const auto read = [&] { runTask(transport.data(body), std::chrono::minutes(2)); };
    const auto refuse = [&] {
        try {
            runTask(transport.data(head), std::chrono::minutes(2));
            refused = false;
        } catch (const CloudAdapterError& error) {
            refused = error.kind() == CloudAdapterError::Kind::network;
        }
    };
    double bodySeconds = 1e9, headSeconds = 1e9;
    for (int round = 0; round < 7; ++round) {
        bodySeconds = std::min(bodySeconds, seconds(read));
        headSeconds = std::min(headSeconds, seconds(refuse));
    }
    if (!refused) {
        std::printf("pinned transport: the head of 100,000 fields was not refused\n");
        return 1e9;
    }
    const double ratio = headSeconds / bodySeconds;
    std::printf("  a head of 100,000 fields refused %.2f ms, the same bytes as a body %.2f ms\n", headSeconds * 1e3,
                bodySeconds * 1e3);
    std::printf("  refused head / body = %.2f (target <= 10)\n", ratio);
    return ratio;
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const Reply reply = makeReply(4 * 1024 * 1024);
    TestHttpServer server;
    server.reply(TestHttpServer::whole(reply.wire));

    PinnedTransport transport;
    transport.clock = &Clock::system();
    transport.resolve = [](const QString&) { return QStringList{"127.0.0.1"}; };
    transport.proxied = [](const QUrl&) { return false; };
    transport.allowsPrivate = true;
    HttpRequest request{QUrl(QStringLiteral("http://localhost:%1/v1/chat/completions").arg(server.port()))};
    request.timeoutInterval = 60;

    qsizetype wholeBytes = 0, lineCount = 0;
    const auto whole = [&] { wholeBytes = runTask(transport.data(request), std::chrono::minutes(2)).first.size(); };
    const auto streamed = [&] {
        auto answer = runTask(transport.bytes(request));
        lineCount = runTask(collectLines(std::move(answer.lines)), std::chrono::minutes(2)).size();
    };
    whole();
    streamed();
    if (wholeBytes != reply.body.size() || lineCount != reply.body.count('\n')) {
        std::fprintf(stderr, "pinned transport: the reads do not give the reply (%lld bytes, %lld lines)\n",
                     (long long)wholeBytes, (long long)lineCount);
        return 2;
    }

    // Best of many rounds, the two reads taking turns, for at least three seconds.
    double wholeSeconds = 1e9, streamSeconds = 1e9;
    const auto start = std::chrono::steady_clock::now();
    for (int round = 0; round < 15 || std::chrono::steady_clock::now() - start < std::chrono::seconds(3); ++round) {
        wholeSeconds = std::min(wholeSeconds, seconds(whole));
        streamSeconds = std::min(streamSeconds, seconds(streamed));
    }
    const double ratio = wholeSeconds / streamSeconds;
    const double megabytes = double(reply.body.size()) / (1024 * 1024);
    std::printf("pinned transport: %.1f MB body in %lld chunks, %lld lines\n", megabytes, (long long)reply.chunks,
                (long long)lineCount);
    std::printf("  whole body  %.2f ms (%.0f MB/s)\n", wholeSeconds * 1e3, megabytes / wholeSeconds);
    std::printf("  streamed    %.2f ms (%.0f MB/s)\n", streamSeconds * 1e3, megabytes / streamSeconds);
    std::printf("  whole / streamed = %.2f (target <= 1.5)\n", ratio);
    const bool streamMissed = ratio > 1.5;
    const bool headMissed = headAgainstBody(transport) > 10;
    if (streamMissed || headMissed) {
        std::fprintf(stderr, "pinned transport: target missed\n");
        return 1;
    }
    return 0;
}
