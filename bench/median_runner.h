// SPDX-License-Identifier: MIT
// Runs the registered Google Benchmark cases with this project's defaults (repeated, randomly
// interleaved, aggregates only) and hands back the median of each case's counters.
#pragma once

#include <benchmark/benchmark.h>
#include <map>
#include <optional>
#include <string>
#include <vector>

using MedianCounters = std::map<std::string, benchmark::UserCounters>;

// Keeps the median aggregate of each benchmark's counters while the console shows the table.
class MedianCollector : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.aggregate_name == "median")
                medians[run.run_name.function_name] = run.counters;
        }
        ConsoleReporter::ReportRuns(runs);
    }

    MedianCounters medians;
};

// The medians by case name; no value when the command line holds an unknown flag.
inline std::optional<MedianCounters> RunWithMedians(int argc, char** argv) {
    // Defaults that the command line may override.
    std::string repetitions = "--benchmark_repetitions=15";
    std::string interleave = "--benchmark_enable_random_interleaving=true";
    std::string aggregates = "--benchmark_report_aggregates_only=true";
    std::string minTime = "--benchmark_min_time=0.2";
    std::vector<char*> arguments{argv[0]};
    for (std::string* flag : {&repetitions, &interleave, &aggregates, &minTime})
        arguments.push_back(flag->data());
    arguments.insert(arguments.end(), argv + 1, argv + argc);
    int count = static_cast<int>(arguments.size());
    benchmark::Initialize(&count, arguments.data());
    if (benchmark::ReportUnrecognizedArguments(count, arguments.data()))
        return std::nullopt;

    MedianCollector reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return reporter.medians;
}
