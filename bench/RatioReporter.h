#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

namespace ostrivan::bench {

// The console report, followed by one table of the figures that matter: each game benchmark
// against its baseline from the same run, as a ratio, with its target. Medians when the run has
// repetitions, else the single runs.
class RatioReporter : public benchmark::ConsoleReporter
{
public:
    using benchmark::ConsoleReporter::ConsoleReporter;

    void ReportRuns(const std::vector<Run>& reports) override;
    void Finalize() override;

private:
    struct Figure
    {
        double seconds = 0;
        std::map<std::string, double> counters;
        bool median = false;
    };
    // Keyed by function name, then by the number of records.
    std::map<std::string, std::map<long long, Figure>> m_figures;
};

} // namespace ostrivan::bench
