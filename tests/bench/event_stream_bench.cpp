// The event-stream parser and the streamed JSON array splitter over a 4 MB stream of server-sent
// events whose data carry pieces of an answer array, fed in 16-byte pieces and in one piece.
// Targets, measured in the same run: (a) the chunked run takes at most 2 times the one-piece run
// (no rescanning), (b) throughput at least a fifth of a plain memchr newline scan of the bytes.
// Exits non-zero when a target is missed.
#include "cloud/net/event_stream.h"

#include <QByteArray>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>

namespace {

QByteArray makeStream(qsizetype target)
{
    // The answer array as a model writes it, cut into deltas of varying length, each one event.
    QByteArray array = "[";
    for (int id = 0; array.size() < target; ++id) {
        if (id > 0)
            array += ",\n";
        array += R"({"id":)" + QByteArray::number(id % 40)
            + R"(,"replacement":"The committee have agreed, after a long \"debate\", that the )"
              R"(budget [for 2025] should rise by {ten} percent — café naïve 😀.","confidence":0.82,)"
              R"("category":"grammar","label":"Agreement","misspelt":["recieve","teh"]})";
    }
    array += "]";
    QByteArray stream;
    const int lengths[] = {120, 310, 64, 500, 230, 90};
    qsizetype at = 0;
    for (int n = 0; at < array.size(); ++n) {
        const qsizetype length = std::min<qsizetype>(lengths[n % 6], array.size() - at);
        stream += "data: ";
        stream += array.sliced(at, length).replace('\n', "\ndata: ");
        stream += "\n\n";
        at += length;
        if (n % 50 == 0)
            stream += ": keep-alive\n\n";
    }
    return stream;
}

struct Result {
    qsizetype events = 0;
    qsizetype elements = 0;
    qsizetype elementBytes = 0;
};

Result parse(const QByteArray& stream, qsizetype piece)
{
    Result result;
    EventStreamParser parser;
    StreamSplitter splitter;
    const EventStreamParser::OnEvent onEvent = [&](QByteArrayView, QByteArrayView payload) {
        ++result.events;
        splitter.feed(payload, [&](QByteArrayView element) {
            ++result.elements;
            result.elementBytes += element.size();
        });
    };
    for (qsizetype at = 0; at < stream.size(); at += piece)
        parser.feed(QByteArrayView(stream.constData() + at, std::min(piece, stream.size() - at)), onEvent);
    return result;
}

qsizetype newlineScan(const QByteArray& stream)
{
    qsizetype lines = 0;
    const char* data = stream.constData();
    const char* end = data + stream.size();
    while (const void* found = std::memchr(data, '\n', size_t(end - data))) {
        ++lines;
        data = static_cast<const char*>(found) + 1;
    }
    return lines;
}

template <typename F> double seconds(F&& run)
{
    const auto start = std::chrono::steady_clock::now();
    run();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

int main()
{
    const QByteArray stream = makeStream(4 * 1024 * 1024);
    const Result whole = parse(stream, stream.size());
    const Result chunked = parse(stream, 16);
    if (whole.elements != chunked.elements || whole.events != chunked.events || whole.elementBytes != chunked.elementBytes
        || whole.elements == 0) {
        std::fprintf(stderr, "event stream: chunked and whole runs disagree\n");
        return 2;
    }
    // Best of many rounds; the three runs take turns, so that a busy spell on a shared machine
    // slows all of them rather than one, and the rounds go on for at least three seconds, so that
    // one busy spell does not cover them all.
    double oneSeconds = 1e9;
    double chunkSeconds = 1e9;
    double scanSeconds = 1e9;
    const auto start = std::chrono::steady_clock::now();
    for (int round = 0; round < 25 || std::chrono::steady_clock::now() - start < std::chrono::seconds(3); ++round) {
        oneSeconds = std::min(oneSeconds, seconds([&] { benchmark::DoNotOptimize(parse(stream, stream.size())); }));
        chunkSeconds = std::min(chunkSeconds, seconds([&] { benchmark::DoNotOptimize(parse(stream, 16)); }));
        scanSeconds = std::min(scanSeconds, seconds([&] { benchmark::DoNotOptimize(newlineScan(stream)); }));
    }

    const double chunkRatio = chunkSeconds / oneSeconds;
    const double throughputRatio = scanSeconds / oneSeconds;
    const double megabytes = double(stream.size()) / (1024 * 1024);
    std::printf("event stream: %.1f MB, %lld events, %lld elements\n", megabytes, (long long)whole.events,
                (long long)whole.elements);
    std::printf("  one piece   %.2f ms (%.0f MB/s)\n", oneSeconds * 1e3, megabytes / oneSeconds);
    std::printf("  16-byte     %.2f ms (%.0f MB/s)\n", chunkSeconds * 1e3, megabytes / chunkSeconds);
    std::printf("  memchr scan %.2f ms (%.0f MB/s)\n", scanSeconds * 1e3, megabytes / scanSeconds);
    std::printf("  (a) chunked / one piece = %.2f (target <= 2)\n", chunkRatio);
    std::printf("  (b) throughput / memchr scan = %.3f (target >= 0.2)\n", throughputRatio);
    const bool met = chunkRatio <= 2.0 && throughputRatio >= 0.2;
    if (!met)
        std::fprintf(stderr, "event stream: target missed\n");
    return met ? 0 : 1;
}
