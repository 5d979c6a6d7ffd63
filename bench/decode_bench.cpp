// SPDX-License-Identifier: MIT
// Decoding an embedded baseline picture and a progressive one with our decoder and with Qt's
// QImage::loadFromData on the same bytes, into the same 32-bit layout (QImage::Format_RGB32).
//
// The machine is shared and noisy, so every iteration decodes the picture all three ways in a
// rotating order and times each decode on its own: load that comes and goes hits all sides
// alike. Each repetition keeps the medians of its iterations and the median of the per-
// iteration ratios; the repetitions of both pictures run interleaved in random order, and
// the summary shows the medians over the repetitions.
#include "bench/summary.h"
#include "core/embedded_resources.h"
#include "core/jpeg_decoder.h"

#include <QCoreApplication>
#include <QImage>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

struct Subject {
    const char* Kind;
    const char* Name;
};

const Subject kSubjects[] = {{"baseline", "DRIVER0B"}, {"progressive", "DRIVER05"}};

std::span<const std::uint8_t> Bytes(const char* name) {
    const auto bytes = quellory::FindEmbeddedResource("JPEG", name);
    if (!bytes) {
        std::fprintf(stderr, "decode_bench: no embedded picture %s\n", name);
        std::exit(1);
    }
    return *bytes;
}

double Median(std::vector<double> values) {
    const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
    std::nth_element(values.begin(), middle, values.end());
    return *middle;
}

double Microseconds(Clock::duration duration) {
    return std::chrono::duration<double, std::micro>(duration).count();
}

enum Side { kOurs, kOursReused, kQt, kSides };

void Compare(benchmark::State& state, const char* name) {
    const auto bytes = Bytes(name);
    quellory::PicturePixels reused;
    std::vector<double> times[kSides];
    std::vector<double> ratios[2];
    for (auto _ : state) {
        double iteration[kSides] = {};
        const auto rotation = static_cast<int>(times[0].size() % kSides);
        for (int step = 0; step < kSides; ++step) {
            const int side = (rotation + step) % kSides;
            const Clock::time_point start = Clock::now();
            if (side == kOurs) {
                const quellory::PicturePixels pixels =
                    quellory::DecodeJpegPixels(bytes, quellory::PixelLayout::Rgb32);
                benchmark::DoNotOptimize(pixels.Data.get());
            } else if (side == kOursReused) {
                quellory::DecodeJpegPixels(bytes, quellory::PixelLayout::Rgb32, reused);
                benchmark::DoNotOptimize(reused.Data.get());
            } else {
                QImage image;
                if (!image.loadFromData(bytes.data(), static_cast<int>(bytes.size()), "JPEG") ||
                    image.format() != QImage::Format_RGB32) {
                    state.SkipWithError("Qt could not decode the picture into Format_RGB32");
                    return;
                }
                benchmark::DoNotOptimize(image.constBits());
            }
            iteration[side] = Microseconds(Clock::now() - start);
        }
        for (int side = 0; side < kSides; ++side)
            times[side].push_back(iteration[side]);
        ratios[0].push_back(iteration[kOurs] / iteration[kQt]);
        ratios[1].push_back(iteration[kOursReused] / iteration[kQt]);
        state.SetIterationTime((iteration[kOurs] + iteration[kOursReused] + iteration[kQt]) / 1e6);
    }
    if (times[0].empty())
        return;
    state.counters["ours_us"] = Median(times[kOurs]);
    state.counters["reused_us"] = Median(times[kOursReused]);
    state.counters["qt_us"] = Median(times[kQt]);
    state.counters["ours/qt"] = Median(ratios[0]);
    state.counters["reused/qt"] = Median(ratios[1]);
}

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

    std::map<std::string, benchmark::UserCounters> medians;
};

} // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);

    for (const Subject& subject : kSubjects) {
        const std::string name = std::string("decode/") + subject.Kind + "/" + subject.Name;
        benchmark::RegisterBenchmark(name.c_str(), Compare, subject.Name)
            ->UseManualTime()
            ->Unit(benchmark::kMicrosecond);
    }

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
        return 1;

    MedianCollector reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    SummaryLine("\nMedian decode time into Format_RGB32 (goal: ours / Qt at most 0.80)\n");
    for (const auto& [name, counters] : reporter.medians) {
        SummaryLine("  %-30s ours %6.0f us  Qt %6.0f us  ours/Qt %.2f   "
                    "reused buffer %6.0f us  reused/Qt %.2f\n",
                    name.c_str(), counters.at("ours_us").value, counters.at("qt_us").value,
                    counters.at("ours/qt").value, counters.at("reused_us").value,
                    counters.at("reused/qt").value);
    }
    return 0;
}
