// SPDX-License-Identifier: MIT
// A step of the driver style onto a large custom suit, 4096 x 4096 pixels, baseline and
// progressive: from the new SpinDriverStyle value to the picture painted in ImgDriver, through
// the real main window on the offscreen platform. Three yardsticks decode the same file: a bare
// full-size libjpeg-turbo decode, the same at an eighth of the size (the least libjpeg can do
// for the preview, the goal's yardstick), and Qt's QImageReader asked for the preview's size,
// which is what a Qt program would do. Then the files a suit may not be: how long each takes to be
// refused, and for the two largest, a file of 60 MB of tiny scans and one of 200 MB, the peak
// memory of the refusal beyond what the program held before it.
//
// The pictures are made here with libjpeg's encoder: smooth gradients with fine texture, so
// that their data is as dense as a photograph's. Each step alternates between two suits of one
// kind, so that every step loads and paints a different picture.
#include "bench/bare_decode.h"
#include "bench/median_runner.h"
#include "bench/paint_probe.h"
#include "bench/statistics.h"
#include "bench/summary.h"
#include "core/style_pictures.h"
#include "ui/Main.h"
#include "ui/TApplication.h"
#include "ui/TSpinEdit.h"

#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QLabel>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace {

constexpr int kSide = 4096;
const QSize kPreview(260, 475);

using Bytes = std::vector<std::uint8_t>;

// A picture of smooth gradients and fine texture, different for every `seed`. With
// `everyBitItsOwnScan`, a progressive script that sends each coefficient of each component
// bit by bit: over two thousand scans, each a pass over the whole picture.
Bytes Encode(int seed, bool progressive, bool everyBitItsOwnScan = false) {
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* output = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &output, &size);
    info.image_width = kSide;
    info.image_height = kSide;
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 85, TRUE);
    std::vector<jpeg_scan_info> script;
    if (everyBitItsOwnScan) {
        constexpr int kTopBit = 10;
        const auto add = [&](int components, int component, int coefficient, int high, int low) {
            jpeg_scan_info scan{};
            scan.comps_in_scan = components;
            for (int i = 0; i < components; ++i)
                scan.component_index[i] = components == 1 ? component : i;
            scan.Ss = scan.Se = coefficient;
            scan.Ah = high;
            scan.Al = low;
            script.push_back(scan);
        };
        add(3, 0, 0, 0, kTopBit);
        for (int bit = kTopBit; bit > 0; --bit)
            add(3, 0, 0, bit, bit - 1);
        for (int component = 0; component < 3; ++component) {
            for (int coefficient = 1; coefficient < 64; ++coefficient) {
                add(1, component, coefficient, 0, kTopBit);
                for (int bit = kTopBit; bit > 0; --bit)
                    add(1, component, coefficient, bit, bit - 1);
            }
        }
        info.scan_info = script.data();
        info.num_scans = static_cast<int>(script.size());
    } else if (progressive) {
        jpeg_simple_progression(&info);
    }
    jpeg_start_compress(&info, TRUE);
    std::vector<JSAMPLE> row(std::size_t{kSide} * 3);
    unsigned noise = 12345u + static_cast<unsigned>(seed);
    while (info.next_scanline < info.image_height) {
        const double y = info.next_scanline;
        for (int x = 0; x < kSide; ++x) {
            noise = noise * 1103515245u + 12345u;
            const int grain = static_cast<int>((noise >> 16) % 8);
            const double wave = std::sin((x + seed * 97) / 41.0) * std::cos(y / 29.0);
            row[x * 3] = static_cast<JSAMPLE>(40 + x * 150 / kSide + grain);
            row[x * 3 + 1] = static_cast<JSAMPLE>(40 + y * 150 / kSide + grain);
            row[x * 3 + 2] = static_cast<JSAMPLE>(110 + 80 * wave + grain);
        }
        JSAMPROW rows[] = {row.data()};
        jpeg_write_scanlines(&info, rows, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    Bytes bytes(output, output + size);
    std::free(output);
    return bytes;
}

void WriteFile(const QString& path, const Bytes& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(reinterpret_cast<const char*>(bytes.data()),
                   static_cast<qint64>(bytes.size())) != static_cast<qint64>(bytes.size())) {
        std::fprintf(stderr, "suit_step_bench: cannot write %s\n", qPrintable(path));
        std::exit(1);
    }
}

struct Subject {
    const char* Kind;
    const char* Ratio;     // the counter of the step's ratio to the goal's yardstick
    const char* Yardstick; // that yardstick in words
    double Goal;           // the ratio may be at most this
    int Styles[2];
};

// No decoder decodes a picture for the preview in less than libjpeg-turbo's own eighth-size
// decode, which Qt's reader also does: the step is held to that floor. A progressive picture
// is decoded whole, every scan of it, so that damage anywhere fails alike at every scale.
const Subject kSubjects[] = {
    {"baseline", "step/eighth", "bare 1/8", 1.15, {25, 26}},
    {"progressive", "step/eighth", "bare 1/8", 1.15, {27, 28}},
};

struct Window {
    TFrmMain* Form;
    TSpinEdit* Style;
    QLabel* Picture;
    PaintProbe* Probe;
    QString SuitsDir;
    std::map<int, Bytes> Suits;
};

enum Side { kStep, kBare, kBareEighth, kQt, kSides };

void Compare(benchmark::State& state, Window* window, const Subject* subject) {
    std::vector<std::uint8_t> rgb;
    std::vector<double> times[kSides], toQt, toBare, toEighth;
    window->Style->setValue(subject->Styles[1]);
    window->Picture->repaint();
    for (auto _ : state) {
        const int style = subject->Styles[times[kStep].size() % 2];
        double iteration[kSides] = {};
        const auto rotation = static_cast<int>(times[kStep].size() % kSides);
        for (int turn = 0; turn < kSides; ++turn) {
            const int side = (rotation + turn) % kSides;
            const Clock::time_point start = Clock::now();
            if (side == kStep) {
                const qint64 shownBefore = window->Picture->pixmap().cacheKey();
                window->Style->setValue(style);
                window->Picture->repaint();
                iteration[side] = Microseconds(window->Probe->LastPainted - start);
                if (window->Picture->pixmap().cacheKey() == shownBefore) {
                    state.SkipWithError("the step did not paint a new picture in ImgDriver");
                    return;
                }
                continue;
            }
            if (side == kBare || side == kBareEighth) {
                DecodeBare(window->Suits.at(style), rgb, side == kBare ? 8 : 1);
                benchmark::DoNotOptimize(rgb.data());
            } else {
                QImageReader reader(window->SuitsDir + QStringLiteral("/%1.jpg").arg(style));
                reader.setScaledSize(kPreview);
                const QImage image = reader.read();
                if (image.isNull()) {
                    state.SkipWithError("Qt could not read the suit");
                    return;
                }
                benchmark::DoNotOptimize(image.constBits());
            }
            iteration[side] = Microseconds(Clock::now() - start);
        }
        for (int side = 0; side < kSides; ++side)
            times[side].push_back(iteration[side]);
        toQt.push_back(iteration[kStep] / iteration[kQt]);
        toBare.push_back(iteration[kStep] / iteration[kBare]);
        toEighth.push_back(iteration[kStep] / iteration[kBareEighth]);
        state.SetIterationTime(
            (iteration[kStep] + iteration[kBare] + iteration[kBareEighth] + iteration[kQt]) / 1e6);
    }
    state.counters["step_ms"] = Median(times[kStep]) / 1000;
    state.counters["bare_ms"] = Median(times[kBare]) / 1000;
    state.counters["eighth_ms"] = Median(times[kBareEighth]) / 1000;
    state.counters["qt_ms"] = Median(times[kQt]) / 1000;
    state.counters["step/qt"] = Median(toQt);
    state.counters["step/bare"] = Median(toBare);
    state.counters["step/eighth"] = Median(toEighth);
}

// The files a custom suit may not be, and what the window's loading spends to refuse each.
struct Refused {
    const char* Name;
    Bytes Data;
    std::uintmax_t HoleTo = 0; // when not 0, the file is made this long by a hole after the data
};

struct Refusal {
    double Milliseconds;
    double PeakMegabytes; // the peak resident memory of one refusal beyond what was held before
};

// A size field of /proc/self/status in megabytes, such as "VmRSS:" or the peak "VmHWM:".
double MemoryField(const char* field) {
    std::ifstream status("/proc/self/status");
    std::string word;
    while (status >> word) {
        if (word == field) {
            double kilobytes = 0;
            status >> kilobytes;
            return kilobytes / 1024;
        }
    }
    return 0;
}

void Refuse(const QString& suitsDir) {
    try {
        quellory::LoadPicturePixels(std::filesystem::path(suitsDir.toStdU16String()) / "",
                                    {quellory::PictureKind::CustomSuit, "32"},
                                    {kPreview.width(), kPreview.height()});
    } catch (const quellory::PictureError&) {
        return;
    }
    std::fprintf(stderr, "suit_step_bench: a file that must be refused was shown\n");
    std::exit(1);
}

Refusal MeasureRefusal(const QString& suitsDir, const Refused& file) {
    const QString path = suitsDir + QStringLiteral("/32.jpg");
    WriteFile(path, file.Data);
    if (file.HoleTo > 0 && !QFile::resize(path, static_cast<qint64>(file.HoleTo))) {
        std::fprintf(stderr, "suit_step_bench: cannot extend %s\n", qPrintable(path));
        std::exit(1);
    }
    std::vector<double> times;
    for (int round = 0; round < 5; ++round) {
        const Clock::time_point start = Clock::now();
        Refuse(suitsDir);
        times.push_back(Microseconds(Clock::now() - start));
    }
    // Writing 5 to clear_refs starts the peak resident memory afresh from what is held now.
    std::ofstream("/proc/self/clear_refs") << "5";
    const double before = MemoryField("VmRSS:");
    Refuse(suitsDir);
    return {Median(times) / 1000, MemoryField("VmHWM:") - before};
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    TApplication application(argc, argv);
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Quellory"));
    QTemporaryDir suits;
    TFrmMain form;
    form.AppData.SuitsDir = std::filesystem::path(suits.path().toStdU16String()) / "";
    form.show();
    QCoreApplication::processEvents();
    PaintProbe probe;
    Window window{&form,
                  form.findChild<TSpinEdit*>(QStringLiteral("SpinDriverStyle")),
                  form.findChild<QLabel*>(QStringLiteral("ImgDriver")),
                  &probe,
                  suits.path(),
                  {}};
    if (window.Style == nullptr || window.Picture == nullptr) {
        std::fprintf(stderr, "suit_step_bench: no SpinDriverStyle or ImgDriver\n");
        return 1;
    }
    window.Style->setEnabled(true);
    window.Picture->installEventFilter(&probe);
    for (const Subject& subject : kSubjects) {
        for (const int style : subject.Styles) {
            window.Suits[style] = Encode(style, subject.Kind == std::string("progressive"));
            WriteFile(suits.path() + QStringLiteral("/%1.jpg").arg(style), window.Suits[style]);
        }
    }

    std::map<std::string, const Subject*> subjects;
    for (const Subject& subject : kSubjects) {
        const std::string name = std::string("suit_step/") + subject.Kind;
        subjects[name] = &subject;
        benchmark::RegisterBenchmark(name.c_str(), Compare, &window, &subject)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    }
    const std::optional<MedianCounters> medians = RunWithMedians(argc, argv);
    if (!medians)
        return 1;

    const Bytes baseline = window.Suits.at(25);
    Bytes truncated(baseline.begin(), baseline.begin() + static_cast<long>(baseline.size() / 2));
    // A progressive frame of 8 x 8 pixels and six million scan headers of 10 bytes each.
    Bytes tinyScans = {0xFF, 0xD8, 0xFF, 0xC2, 0x00, 0x0B, 0x08, 0x00,
                       0x08, 0x00, 0x08, 0x01, 0x01, 0x11, 0x00};
    const Bytes scan = {0xFF, 0xDA, 0x00, 0x08, 0x01, 0x01, 0x00, 0x00, 0x00, 0x00};
    for (int i = 0; i < 6'000'000; ++i)
        tinyScans.insert(tinyScans.end(), scan.begin(), scan.end());
    tinyScans.insert(tinyScans.end(), {0xFF, 0xD9});
    const Bytes manyScans = Encode(1, true, true);
    const std::vector<Refused> refused = {
        {"empty", {}},
        {"truncated", truncated},
        {"PNG bytes", {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13}},
        {"thousands of scans", manyScans},
        {"60 MB of tiny scans", std::move(tinyScans)},
        {"200 MB", baseline, std::uintmax_t{200} * 1024 * 1024},
    };
    const Refused* slowest = nullptr;
    Refusal worst{};
    std::map<std::string, Refusal> large;
    for (const Refused& file : refused) {
        const Refusal refusal = MeasureRefusal(suits.path(), file);
        std::printf("refused %-22s in %8.2f ms, peak memory %+6.1f MB\n", file.Name,
                    refusal.Milliseconds, refusal.PeakMegabytes);
        if (slowest == nullptr || refusal.Milliseconds > worst.Milliseconds) {
            worst = refusal;
            slowest = &file;
        }
        if (file.Data.size() > 32 * 1024 * 1024 || file.HoleTo > 0)
            large[file.Name] = refusal;
    }
    // Qt's reader on the many-scan file, once: it decodes every scan.
    WriteFile(suits.path() + QStringLiteral("/32.jpg"), manyScans);
    const Clock::time_point start = Clock::now();
    QImageReader reader(suits.path() + QStringLiteral("/32.jpg"));
    reader.setScaledSize(kPreview);
    static_cast<void>(reader.read());
    const double qtManyScans = Microseconds(Clock::now() - start);

    SummaryLine("\nCustom suit step, %d x %d: from a new SpinDriverStyle value to the suit "
                "painted in ImgDriver,\nagainst Qt's QImageReader scaled to the preview and bare "
                "libjpeg-turbo decodes at full and at an eighth of the size (medians)\n",
                kSide, kSide);
    for (const auto& [name, counters] : *medians) {
        const Subject& subject = *subjects.at(name);
        const double ratio = counters.at(subject.Ratio).value;
        SummaryLine("  %-24s step %6.1f ms  Qt scaled %6.1f ms  bare %6.1f ms  bare 1/8 %6.1f "
                    "ms  step/Qt %.2f  step/bare 1/8 %.2f (goal: step/%s at most %.2f, %s)\n",
                    name.c_str(), counters.at("step_ms").value, counters.at("qt_ms").value,
                    counters.at("bare_ms").value, counters.at("eighth_ms").value,
                    counters.at("step/qt").value, counters.at("step/eighth").value,
                    subject.Yardstick, subject.Goal, ratio <= subject.Goal ? "met" : "MISSED");
    }
    SummaryLine("  slowest refusal: %s in %.1f ms (goal at most 250 ms: %s); Qt's scaled reader "
                "spends %.0f ms on the file of thousands of scans\n",
                slowest->Name, worst.Milliseconds, worst.Milliseconds <= 250 ? "met" : "MISSED",
                qtManyScans / 1000);
    for (const auto& [name, refusal] : large) {
        const bool met = refusal.Milliseconds <= 250 && refusal.PeakMegabytes <= 64;
        SummaryLine("  refusal of %s: %.1f ms, peak memory %+.1f MB (goal at most 250 ms and "
                    "64 MB: %s)\n",
                    name.c_str(), refusal.Milliseconds, refusal.PeakMegabytes,
                    met ? "met" : "MISSED");
    }
    return 0;
}
