// SPDX-License-Identifier: MIT
// Decoding an embedded baseline picture and a progressive one with our decoder and with Qt's
// QImage::loadFromData on the same bytes, into the same 32-bit layout (QImage::Format_RGB32).
//
// The machine is shared and noisy, so every iteration decodes the picture both ways in a
// rotating order and times each decode on its own: load that comes and goes hits all sides
// alike. Each repetition keeps the medians of its iterations and the median of the per-
// iteration ratios; the repetitions of both pictures run interleaved in random order, and
// the summary shows the medians over the repetitions.
#include "bench/median_runner.h"
#include "bench/statistics.h"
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
#include <optional>
#include <string>
#include <vector>

namespace {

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

enum Side { kOurs, kQt, kSides };

void Compare(benchmark::State& state, const char* name) {
    const auto bytes = Bytes(name);
    std::vector<double> times[kSides];
    std::vector<double> ratios;
    for (auto _ : state) {
        double iteration[kSides] = {};
        const auto rotation = static_cast<int>(times[0].size() % kSides);
        for (int step = 0; step < kSides; ++step) {
            const int side = (rotation + step) % kSides;
            const Clock::time_point start = Clock::now();
            if (side == kOurs) {
                const quellory::PicturePixels pixels = quellory::DecodeJpegPixels(bytes);
                benchmark::DoNotOptimize(pixels.Data.get());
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
        ratios.push_back(iteration[kOurs] / iteration[kQt]);
        state.SetIterationTime((iteration[kOurs] + iteration[kQt]) / 1e6);
    }
    if (times[0].empty())
        return;
    state.counters["ours_us"] = Median(times[kOurs]);
    state.counters["qt_us"] = Median(times[kQt]);
    state.counters["ours/qt"] = Median(ratios);
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);

    for (const Subject& subject : kSubjects) {
        const std::string name = std::string("decode/") + subject.Kind + "/" + subject.Name;
        benchmark::RegisterBenchmark(name.c_str(), Compare, subject.Name)
            ->UseManualTime()
            ->Unit(benchmark::kMicrosecond);
    }

    const std::optional<MedianCounters> medians = RunWithMedians(argc, argv);
    if (!medians)
        return 1;

    SummaryLine("\nMedian decode time into Format_RGB32 (goal: ours / Qt at most 0.80)\n");
    for (const auto& [name, counters] : *medians) {
        SummaryLine("  %-30s ours %6.0f us  Qt %6.0f us  ours/Qt %.2f\n", name.c_str(),
                    counters.at("ours_us").value, counters.at("qt_us").value,
                    counters.at("ours/qt").value);
    }
    return 0;
}
