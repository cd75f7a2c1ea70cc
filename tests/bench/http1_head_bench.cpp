// Reading a response head of the most fields a head may have (HTTP1::mostHeaderFields) against one
// of a tenth of them. Target, measured in the same run: at most 15 times (ten times the fields,
// each read once; a pass over the head per field would take a hundred).
// Exits non-zero when the target is missed.
#include "bench_ratio.h"
#include "cloud/net/http1_codec.h"

#include <QByteArray>

namespace {

QByteArray headOf(int fields)
{
    QByteArray head = "HTTP/1.1 200 OK\r\n";
    for (int i = 0; i < fields; ++i)
        head += "X-Field-" + QByteArray::number(i) + ": v\r\n";
    return head + "\r\n";
}

void readHead(benchmark::State& state, int fields)
{
    const QByteArray head = headOf(fields);
    for (auto _ : state) {
        auto parsed = HTTP1::parseResponseHead(head, false);
        if (!parsed || parsed->headers.size() != fields) {
            state.SkipWithError("the head was not read whole");
            return;
        }
        benchmark::DoNotOptimize(parsed);
    }
}

void readTenthHead(benchmark::State& state)
{
    readHead(state, HTTP1::mostHeaderFields / 10);
}

void readFullHead(benchmark::State& state)
{
    readHead(state, HTTP1::mostHeaderFields);
}

BENCHMARK(readTenthHead)->Unit(benchmark::kMicrosecond);
BENCHMARK(readFullHead)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv)
{
    const auto best = bench_ratio::runBestOfEach(argc, argv);
    if (!best)
        return 2;
    return bench_ratio::reportRatio(*best, "readFullHead", "readTenthHead", "HTTP/1 head",
                                    "HTTP/1 head, most fields / a tenth of them", 15);
}
