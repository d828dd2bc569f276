#pragma once

#include <benchmark/benchmark.h>

#include <functional>
#include <map>
#include <string>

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

// The main of a benchmark program that prints a comparison after the table.
inline int kyRunBenchmarks(int argc, char **argv, const std::function<void(const KyBenchMedianReporter &)> &summary)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    KyBenchMedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    summary(reporter);
    benchmark::Shutdown();
    return 0;
}
