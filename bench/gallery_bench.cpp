// SPDX-License-Identifier: MIT
// The style gallery as the user meets it: from the Choose Style command of the real main window
// to the gallery's list painted, first at all and then with the pictures of all 34 tiles.
//
// Two galleries: the program's own pictures, next to 34 bare full-size libjpeg-turbo decodes
// of the same pictures to RGB into a buffer that is reused; and one with eight custom suits of
// 4096 x 4096 pixels at quality 100 (made here), which take the worker threads a while.
//
// The window is real and shown on the offscreen platform, with a profile's style editor
// enabled. The gallery is built anew by every command, as the program does; once its list has
// painted with every picture, it is closed again. A gallery that shows a tile without its
// picture fails the benchmark.
//
// The gallery decodes its pictures on worker threads (as many as the processor has cores, up
// to four), the bare decodes run on one: on a machine whose cores are busy with other work,
// the gallery gains little from its threads. The machine is shared and noisy: every iteration
// times one gallery and one round of bare decodes in alternating order, and the summary gives
// the medians over interleaved repetitions of the per-iteration ratios.
#include "bench/bare_decode.h"
#include "bench/median_runner.h"
#include "bench/statistics.h"
#include "bench/summary.h"
#include "core/embedded_resources.h"
#include "core/style_pictures.h"
#include "ui/Main.h"
#include "ui/Styles.h"
#include "ui/TApplication.h"
#include "ui/TSpinEdit.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QApplication>
#include <QImage>
#include <QListView>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <span>
#include <vector>

namespace {

constexpr int kStyles = 34;
constexpr double kGoal = 0.6;
constexpr double kShownGoalMs = 50;
constexpr int kSuitSide = 4096;

// Notes when the gallery's list paints: it delivers the paint event of the list's viewport
// itself and takes the time once that is done, the first time and once every tile has its
// picture; then it has the gallery closed. A picture that arrives in a tile out of view
// paints nothing, so the last one to arrive has the list painted again.
class GalleryProbe : public QObject {
public:
    Clock::time_point FirstPainted, AllPainted;
    bool Complete = false;
    int Failed = 0; // tiles that show no picture

    void Reset() {
        m_paints = 0;
        Complete = false;
        Failed = 0;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Paint)
            return QObject::eventFilter(watched, event);
        auto* list = qobject_cast<QListView*>(watched->parent());
        auto* gallery = list != nullptr ? qobject_cast<TFrmStyles*>(list->window()) : nullptr;
        if (gallery == nullptr || list->objectName() != QLatin1String("LstStyles") ||
            watched != list->viewport())
            return QObject::eventFilter(watched, event);
        watched->event(event);
        const Clock::time_point now = Clock::now();
        if (m_paints++ == 0) {
            FirstPainted = now;
            QObject::connect(list->model(), &QAbstractItemModel::dataChanged, list, [=] {
                if (gallery->PendingTiles() == 0)
                    list->viewport()->update();
            });
        }
        if (gallery->PendingTiles() == 0 && !Complete) {
            Complete = true;
            AllPainted = now;
            const QAbstractItemModel* model = list->model();
            for (int row = 0; row < model->rowCount(); ++row) {
                if (!model->data(model->index(row, 0), Qt::ToolTipRole).isNull())
                    ++Failed;
            }
            QMetaObject::invokeMethod(gallery, &QDialog::reject, Qt::QueuedConnection);
        }
        return true;
    }

private:
    int m_paints = 0;
};

struct Setup {
    TFrmMain* Form;
    QAction* Command;
    GalleryProbe* Probe;
    std::filesystem::path NoSuits, LargeSuits;
    std::vector<std::span<const std::uint8_t>> Pictures;
};

struct GalleryTimes {
    double Shown = 0, Painted = 0; // microseconds from the command
};

// One gallery from the command to every picture painted, with the suits of `suitsDir`; none
// when it did not paint all its pictures.
std::optional<GalleryTimes> OpenGallery(Setup& setup, const std::filesystem::path& suitsDir) {
    setup.Form->AppData.SuitsDir = suitsDir;
    setup.Probe->Reset();
    const Clock::time_point start = Clock::now();
    setup.Command->trigger();
    if (!setup.Probe->Complete || setup.Probe->Failed != 0)
        return std::nullopt;
    return GalleryTimes{Microseconds(setup.Probe->FirstPainted - start),
                        Microseconds(setup.Probe->AllPainted - start)};
}

void Compare(benchmark::State& state, Setup* setup) {
    std::vector<std::uint8_t> rgb;
    std::vector<double> shown, galleries, decodes, ratios;
    for (auto _ : state) {
        double gallery = 0, decode = 0;
        for (int turn = 0; turn < 2; ++turn) {
            if ((turn == 0) == (galleries.size() % 2 == 0)) {
                const std::optional<GalleryTimes> times = OpenGallery(*setup, setup->NoSuits);
                if (!times) {
                    state.SkipWithError("the gallery did not paint with all 34 pictures");
                    return;
                }
                shown.push_back(times->Shown);
                gallery = times->Painted;
            } else {
                const Clock::time_point start = Clock::now();
                for (const std::span<const std::uint8_t> picture : setup->Pictures) {
                    DecodeBare(picture, rgb);
                    benchmark::DoNotOptimize(rgb.data());
                }
                decode = Microseconds(Clock::now() - start);
            }
        }
        galleries.push_back(gallery);
        decodes.push_back(decode);
        ratios.push_back(gallery / decode);
        state.SetIterationTime((gallery + decode) / 1e6);
    }
    if (galleries.empty())
        return;
    state.counters["shown_ms"] = Median(shown) / 1000;
    state.counters["gallery_ms"] = Median(galleries) / 1000;
    state.counters["decodes_ms"] = Median(decodes) / 1000;
    state.counters["gallery/decodes"] = Median(ratios);
}

void LargeSuits(benchmark::State& state, Setup* setup) {
    std::vector<double> shown, painted;
    for (auto _ : state) {
        const std::optional<GalleryTimes> times = OpenGallery(*setup, setup->LargeSuits);
        if (!times) {
            state.SkipWithError("the gallery did not paint with all 34 pictures");
            return;
        }
        shown.push_back(times->Shown);
        painted.push_back(times->Painted);
        state.SetIterationTime(times->Painted / 1e6);
    }
    if (shown.empty())
        return;
    state.counters["shown_ms"] = Median(shown) / 1000;
    state.counters["gallery_ms"] = Median(painted) / 1000;
}

// Eight custom suits of kSuitSide pixels square at quality 100 in `folder`: gradients with a
// fine texture, dense data as a photograph has, different for every suit.
bool WriteLargeSuits(const QString& folder) {
    QImage picture(kSuitSide, kSuitSide, QImage::Format_RGB32);
    for (int style = 25; style <= 32; ++style) {
        for (int y = 0; y < kSuitSide; ++y) {
            auto* row = reinterpret_cast<QRgb*>(picture.scanLine(y));
            for (int x = 0; x < kSuitSide; ++x) {
                const int grain = (x * 7 + y * 13 + style * 5) % 29;
                row[x] = qRgb((x / 16 + grain) & 0xFF, (y / 16 + 2 * grain) & 0xFF,
                              ((x + y) / 32 + 3 * grain + style) & 0xFF);
            }
        }
        if (!picture.save(folder + QStringLiteral("/%1.jpg").arg(style), "JPEG", 100))
            return false;
    }
    return true;
}

std::filesystem::path SuitsDirOf(const QTemporaryDir& folder) {
    return std::filesystem::path(folder.path().toStdU16String()) / "";
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    TApplication application(argc, argv);
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Quellory"));
    const QTemporaryDir noSuits;
    const QTemporaryDir largeSuits;
    if (!WriteLargeSuits(largeSuits.path())) {
        std::fprintf(stderr, "gallery_bench: cannot write the large custom suits\n");
        return 1;
    }
    TFrmMain form;
    form.show();
    QCoreApplication::processEvents();
    auto* style = form.findChild<TSpinEdit*>(QStringLiteral("SpinDriverStyle"));
    auto* command = form.findChild<QAction*>(QStringLiteral("ActEditChooseStyle"));
    if (style == nullptr || command == nullptr) {
        std::fprintf(stderr, "gallery_bench: no SpinDriverStyle or ActEditChooseStyle\n");
        return 1;
    }
    // As after opening a profile of style 5.
    style->setEnabled(true);
    style->setValue(5);

    GalleryProbe probe;
    application.installEventFilter(&probe);
    Setup setup{&form, command, &probe, SuitsDirOf(noSuits), SuitsDirOf(largeSuits), {}};
    for (int picture = 0; picture < kStyles; ++picture) {
        const auto bytes = quellory::FindEmbeddedResource(
            "JPEG", quellory::PictureFor(setup.NoSuits, picture).Name);
        if (!bytes) {
            std::fprintf(stderr, "gallery_bench: no embedded picture for style %d\n", picture);
            return 1;
        }
        setup.Pictures.push_back(*bytes);
    }
    benchmark::RegisterBenchmark("gallery", Compare, &setup)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("gallery_large_suits", LargeSuits, &setup)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);

    const std::optional<MedianCounters> medians = RunWithMedians(argc, argv);
    if (!medians)
        return 1;
    // Medians come from two repetitions or more.
    if (medians->contains("gallery")) {
        const benchmark::UserCounters& counters = medians->at("gallery");
        const double ratio = counters.at("gallery/decodes").value;
        SummaryLine("\nStyle gallery: from the Choose Style command to the gallery painted with "
                    "the pictures of all 34 tiles,\nagainst 34 bare full-size libjpeg-turbo "
                    "decodes of the same pictures to RGB (medians)\n");
        SummaryLine("  shown %5.1f ms  all painted %6.1f ms  decodes %6.1f ms  gallery/decodes "
                    "%.2f (goal at most %.2f: %s)\n",
                    counters.at("shown_ms").value, counters.at("gallery_ms").value,
                    counters.at("decodes_ms").value, ratio, kGoal,
                    ratio <= kGoal ? "met" : "MISSED");
    }
    if (medians->contains("gallery_large_suits")) {
        const benchmark::UserCounters& counters = medians->at("gallery_large_suits");
        const double shown = counters.at("shown_ms").value;
        SummaryLine("\nStyle gallery with eight custom suits of %d x %d at quality 100: from the "
                    "Choose Style command\nto the gallery shown, and to all its pictures painted "
                    "(medians)\n",
                    kSuitSide, kSuitSide);
        SummaryLine("  shown %5.1f ms (goal at most %.0f ms: %s)  all painted %6.1f ms\n", shown,
                    kShownGoalMs, shown <= kShownGoalMs ? "met" : "MISSED",
                    counters.at("gallery_ms").value);
    }
    return 0;
}
