// SPDX-License-Identifier: MIT
// One step of the driver style as the user sees it: from a new value of the main window's
// SpinDriverStyle, through the window's own handler, to the new picture painted in ImgDriver,
// next to a bare libjpeg-turbo decode of the same picture to RGB into a buffer that is reused.
// The step ends when ImgDriver has painted; the whole frame, which goes on to paint the style
// editor's new number and to flush the window, is shown beside it.
//
// The window is real and shown on the offscreen platform; each step alternates between two
// styles whose pictures are of one kind (baseline or progressive), so every step loads and
// paints a different picture. ImgDriver->repaint() paints at once everything the step made
// dirty (the label and the spin editor's text) and flushes the window, as the event loop
// would. A step that did not paint a new picture in the label fails the benchmark.
//
// The machine is shared and noisy: every iteration times one step and one bare decode in
// alternating order, and the summary gives the medians over interleaved repetitions of the
// per-iteration ratios.
#include "bench/bare_decode.h"
#include "bench/median_runner.h"
#include "bench/paint_probe.h"
#include "bench/statistics.h"
#include "bench/summary.h"
#include "core/embedded_resources.h"
#include "ui/Main.h"
#include "ui/TApplication.h"
#include "ui/TSpinEdit.h"

#include <QLabel>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace {

struct Subject {
    const char* Kind;
    double Goal;   // the step may take at most this many times the bare decode
    int Styles[2]; // stepped in turn
    const char* Pictures[2];
};

// Styles 0 to 10 have progressive pictures, the others baseline ones.
const Subject kSubjects[] = {
    {"baseline", 1.5, {11, 12}, {"DRIVER0B", "DRIVER0C"}},
    {"progressive", 1.25, {5, 6}, {"DRIVER05", "DRIVER06"}},
};

std::span<const std::uint8_t> Bytes(const char* name) {
    const auto bytes = quellory::FindEmbeddedResource("JPEG", name);
    if (!bytes) {
        std::fprintf(stderr, "style_step_bench: no embedded picture %s\n", name);
        std::exit(1);
    }
    return *bytes;
}

struct Window {
    TFrmMain* Form;
    TSpinEdit* Style;
    QLabel* Picture;
    PaintProbe* Probe;
};

void Compare(benchmark::State& state, const Window* window, const Subject* subject) {
    const std::span<const std::uint8_t> bytes[2] = {Bytes(subject->Pictures[0]),
                                                    Bytes(subject->Pictures[1])};
    std::vector<std::uint8_t> rgb;
    std::vector<double> steps, frames, decodes, ratios, frameRatios;
    // Start on the other style, so that the first step of the loop is a change.
    window->Style->setValue(subject->Styles[1]);
    window->Picture->repaint();
    for (auto _ : state) {
        const std::size_t which = steps.size() % 2;
        double step = 0, frame = 0, decode = 0;
        for (int turn = 0; turn < 2; ++turn) {
            if ((turn == 0) == (which == 0)) {
                const int paintsBefore = window->Probe->Paints;
                const qint64 shownBefore = window->Picture->pixmap().cacheKey();
                const Clock::time_point start = Clock::now();
                window->Style->setValue(subject->Styles[which]);
                window->Picture->repaint();
                frame = Microseconds(Clock::now() - start);
                step = Microseconds(window->Probe->LastPainted - start);
                if (window->Probe->Paints == paintsBefore ||
                    window->Picture->pixmap().cacheKey() == shownBefore) {
                    state.SkipWithError("the step did not paint a new picture in ImgDriver");
                    return;
                }
            } else {
                const Clock::time_point start = Clock::now();
                DecodeBare(bytes[which], rgb);
                benchmark::DoNotOptimize(rgb.data());
                decode = Microseconds(Clock::now() - start);
            }
        }
        steps.push_back(step);
        frames.push_back(frame);
        decodes.push_back(decode);
        ratios.push_back(step / decode);
        frameRatios.push_back(frame / decode);
        state.SetIterationTime((frame + decode) / 1e6);
    }
    if (steps.empty())
        return;
    state.counters["step_us"] = Median(steps);
    state.counters["frame_us"] = Median(frames);
    state.counters["decode_us"] = Median(decodes);
    state.counters["step/decode"] = Median(ratios);
    state.counters["frame/decode"] = Median(frameRatios);
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    TApplication application(argc, argv);
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Quellory"));
    TFrmMain form;
    form.show();
    QCoreApplication::processEvents();
    PaintProbe probe;
    Window window{&form, form.findChild<TSpinEdit*>(QStringLiteral("SpinDriverStyle")),
                  form.findChild<QLabel*>(QStringLiteral("ImgDriver")), &probe};
    if (window.Style == nullptr || window.Picture == nullptr) {
        std::fprintf(stderr, "style_step_bench: the main window has no SpinDriverStyle or "
                             "ImgDriver\n");
        return 1;
    }
    window.Picture->installEventFilter(&probe);

    std::map<std::string, const Subject*> subjects;
    for (const Subject& subject : kSubjects) {
        const std::string name = std::string("style_step/") + subject.Kind;
        subjects[name] = &subject;
        benchmark::RegisterBenchmark(name.c_str(), Compare, &window, &subject)
            ->UseManualTime()
            ->Unit(benchmark::kMicrosecond);
    }

    const std::optional<MedianCounters> medians = RunWithMedians(argc, argv);
    if (!medians)
        return 1;

    SummaryLine("\nStyle step: from a new SpinDriverStyle value to the new picture painted in "
                "ImgDriver,\nagainst a bare libjpeg-turbo decode of the same picture to RGB "
                "(medians; the frame\nalso has the style editor's new number painted and the "
                "window flushed)\n");
    for (const auto& [name, counters] : *medians) {
        const double ratio = counters.at("step/decode").value;
        const double goal = subjects.at(name)->Goal;
        SummaryLine("  %-24s step %5.0f us  decode %5.0f us  step/decode %.2f (goal at most "
                    "%.2f: %s)   frame %5.0f us  frame/decode %.2f\n",
                    name.c_str(), counters.at("step_us").value, counters.at("decode_us").value,
                    ratio, goal, ratio <= goal ? "met" : "MISSED", counters.at("frame_us").value,
                    counters.at("frame/decode").value);
    }
    return 0;
}
