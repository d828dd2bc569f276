#pragma once

#include <benchmark/benchmark.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

// Prints the usual console table and keeps, per benchmark, the figures to
// compare afterwards: with repetitions the median, else the single run.
class KyBenchMedianReporter : public benchmark::ConsoleReporter
{
public:
    struct Figures
    {
        double milliseconds = 0;
        std::map<std::string, double> counters;
    };

    void ReportRuns(const std::vector<Run> &runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run &run : runs) {
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name != "median")
                continue;
            Figures &figures = m_figures[run.run_name.function_name];
            figures.milliseconds = run.GetAdjustedRealTime();
            for (const auto &[name, counter] : run.counters)
                figures.counters[name] = counter.value;
        }
    }

    // Null when the benchmark did not run (filtered out).
    const Figures *figures(const std::string &benchmark) const
    {
        const auto it = m_figures.find(benchmark);
        return it == m_figures.end() ? nullptr : &it->second;
    }

private:
    std::map<std::string, Figures> m_figures;
};

// What every benchmark program runs unless its command line says otherwise
// (a flag given there comes later and wins): a warm-up, then seven
// repetitions of at least half a second each in shuffled order, and the
// median of them. A single timed run of a case that takes longer than the
// minimum time is one iteration, and the first iteration also pays for
// starting thread pools and faulting in memory: such figures differed by a
// third between runs, the medians agree within a few per cent.
inline std::vector<std::string> kyBenchmarkDefaultFlags()
{
    return {"--benchmark_min_warmup_time=0.5", "--benchmark_min_time=0.5", "--benchmark_repetitions=7",
            "--benchmark_enable_random_interleaving=true", "--benchmark_display_aggregates_only=true"};
}

// The main of a benchmark program that prints a comparison after the table.
inline int kyRunBenchmarks(int argc, char **argv, const std::function<void(const KyBenchMedianReporter &)> &summary)
{
    std::vector<std::string> flags = kyBenchmarkDefaultFlags();
    std::vector<char *> arguments{argv[0]};
    for (std::string &flag : flags)
        arguments.push_back(flag.data());
    arguments.insert(arguments.end(), argv + 1, argv + argc);
    arguments.push_back(nullptr);
    int count = int(arguments.size()) - 1;
    benchmark::Initialize(&count, arguments.data());
    if (benchmark::ReportUnrecognizedArguments(count, arguments.data()))
        return 1;
    KyBenchMedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    summary(reporter);
    benchmark::Shutdown();
    return 0;
}
