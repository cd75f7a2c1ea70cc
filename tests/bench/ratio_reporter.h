#pragma once
// The benchmarks' shared main: repetitions taken in random turns, best of each, so that a busy
// spell on a shared machine slows one repetition, not one side of a ratio.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

// Keeps the best repetition of each benchmark while printing as usual.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Iteration || run.iterations == 0)
                continue;
            const double seconds = run.real_accumulated_time / double(run.iterations);
            const auto [best, added] = bestSeconds.try_emplace(run.benchmark_name(), seconds);
            if (!added)
                best->second = std::min(best->second, seconds);
        }
        ConsoleReporter::ReportRuns(runs);
    }
    // The best time of a benchmark in seconds, 0 when it did not run.
    double best(const std::string& name) const
    {
        const auto found = bestSeconds.find(name);
        return found == bestSeconds.end() ? 0.0 : found->second;
    }
    std::map<std::string, double> bestSeconds;
};

// Runs the registered benchmarks (seven repetitions in random turns; flags on the command line
// come after these and win); false when the arguments are not understood.
inline bool runBenchmarks(int argc, char** argv, RatioReporter& reporter)
{
    std::vector<char*> arguments(argv, argv + argc);
    char repetitions[] = "--benchmark_repetitions=7";
    char interleaving[] = "--benchmark_enable_random_interleaving=true";
    arguments.insert(arguments.begin() + 1, {repetitions, interleaving});
    int count = int(arguments.size());
    benchmark::Initialize(&count, arguments.data());
    if (benchmark::ReportUnrecognizedArguments(count, arguments.data()))
        return false;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    return true;
}
