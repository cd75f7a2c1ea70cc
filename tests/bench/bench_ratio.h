#pragma once
// Shared by the benchmarks that check a ratio: runs every benchmark in repetitions taken in random
// turns and gives the best time of each, in seconds, by name. A busy spell on a shared machine then
// slows one repetition, not one side of the ratio. Flags given on the command line come after the
// defaults and win. Gives none when the command line has flags that benchmark does not know.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace bench_ratio {

// Keeps the best repetition of each benchmark while printing as usual.
class BestReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Iteration || run.iterations == 0)
                continue;
            const double seconds = run.real_accumulated_time / double(run.iterations);
            const auto [best, added] = bestSeconds.try_emplace(plainName(run.run_name), seconds);
            if (!added)
                best->second = std::min(best->second, seconds);
        }
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> bestSeconds;

private:
    // The name without the minimum time and repetitions a benchmark may set for itself.
    static std::string plainName(benchmark::BenchmarkName name)
    {
        name.min_time.clear();
        name.repetitions.clear();
        return name.str();
    }
};

inline std::optional<std::map<std::string, double>> runBestOfEach(int argc, char** argv)
{
    std::vector<char*> arguments(argv, argv + argc);
    char repetitions[] = "--benchmark_repetitions=7";
    char interleaving[] = "--benchmark_enable_random_interleaving=true";
    arguments.insert(arguments.begin() + 1, {repetitions, interleaving});
    int count = int(arguments.size());
    benchmark::Initialize(&count, arguments.data());
    if (benchmark::ReportUnrecognizedArguments(count, arguments.data()))
        return std::nullopt;
    BestReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    return reporter.bestSeconds;
}

// The best time of one benchmark; 0 when it did not run.
inline double bestOf(const std::map<std::string, double>& best, const std::string& name)
{
    const auto found = best.find(name);
    return found == best.end() ? 0.0 : found->second;
}

// Prints the ratio of the best times of `measured` to `baseline` with its target and gives the
// exit code: 0 when the ratio is at most the target, 1 when it is not or a benchmark did not run.
// `subject` names the benchmark in the failure line, `what` the ratio in the result line.
inline int reportRatio(const std::map<std::string, double>& best, const std::string& measured, const std::string& baseline,
                       const char* subject, const char* what, double target)
{
    const double slow = bestOf(best, measured);
    const double fast = bestOf(best, baseline);
    if (slow <= 0 || fast <= 0) {
        std::printf("%s: both benchmarks must run to compute the ratio\n", subject);
        return 1;
    }
    const double ratio = slow / fast;
    std::printf("%s (best of each): %.2f (target at most %.1f)\n", what, ratio, target);
    return ratio <= target ? 0 : 1;
}

}  // namespace bench_ratio
