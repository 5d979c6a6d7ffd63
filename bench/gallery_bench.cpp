// SPDX-License-Identifier: MIT
// The style gallery as the user meets it: from the Choose Style command of the real main window
// to the gallery's list painted with the tiles of all 34 styles, next to 34 bare full-size
// libjpeg-turbo decodes of the same pictures to RGB into a buffer that is reused.
//
// The window is real and shown on the offscreen platform, with a profile's style editor
// enabled and no custom suits. The gallery is built anew by every command, as the program
// does; once its list has painted, it is closed again. A gallery that painted without all 34
// tiles fails the benchmark.
//
// The gallery decodes its pictures on all the processor's cores (up to four), the bare decodes
// run on one: on a machine whose cores are busy with other work, the gallery gains little from
// its threads. The machine is shared and noisy: every iteration times one gallery and one round
// of bare decodes in alternating order, and the summary gives the medians over interleaved
// repetitions of the per-iteration ratios.
#include "bench/bare_decode.h"
#include "bench/median_runner.h"
#include "bench/statistics.h"
#include "bench/summary.h"
#include "core/embedded_resources.h"
#include "core/style_pictures.h"
#include "ui/Main.h"
#include "ui/TApplication.h"
#include "ui/TSpinEdit.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QListView>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <span>
#include <vector>

namespace {

constexpr int kStyles = 34;
constexpr double kGoal = 0.6;

// Notes when the gallery's list has painted: it delivers the paint event of the list's
// viewport itself, takes the time once that is done and how many tiles with a picture the list
// held, and then has the gallery closed.
class GalleryProbe : public QObject {
public:
    Clock::time_point LastPainted;
    int Tiles = 0;
    int Paints = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Paint)
            return QObject::eventFilter(watched, event);
        auto* list = qobject_cast<QListView*>(watched->parent());
        if (list == nullptr || list->objectName() != QLatin1String("LstStyles") ||
            watched != list->viewport())
            return QObject::eventFilter(watched, event);
        watched->event(event);
        LastPainted = Clock::now();
        ++Paints;
        const QAbstractItemModel* model = list->model();
        Tiles = 0;
        for (int row = 0; row < model->rowCount(); ++row) {
            if (!model->data(model->index(row, 0), Qt::DecorationRole).isNull())
                ++Tiles;
        }
        if (auto* gallery = qobject_cast<QDialog*>(list->window()))
            QMetaObject::invokeMethod(gallery, &QDialog::reject, Qt::QueuedConnection);
        return true;
    }
};

struct Setup {
    QAction* Command;
    GalleryProbe* Probe;
    std::vector<std::span<const std::uint8_t>> Pictures;
};

void Compare(benchmark::State& state, Setup* setup) {
    std::vector<std::uint8_t> rgb;
    std::vector<double> galleries, decodes, ratios;
    for (auto _ : state) {
        double gallery = 0, decode = 0;
        for (int turn = 0; turn < 2; ++turn) {
            if ((turn == 0) == (galleries.size() % 2 == 0)) {
                const int paintsBefore = setup->Probe->Paints;
                const Clock::time_point start = Clock::now();
                setup->Command->trigger();
                gallery = Microseconds(setup->Probe->LastPainted - start);
                if (setup->Probe->Paints == paintsBefore || setup->Probe->Tiles != kStyles) {
                    state.SkipWithError("the gallery did not paint with all 34 tiles");
                    return;
                }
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
    state.counters["gallery_ms"] = Median(galleries) / 1000;
    state.counters["decodes_ms"] = Median(decodes) / 1000;
    state.counters["gallery/decodes"] = Median(ratios);
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    TApplication application(argc, argv);
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Quellory"));
    const QTemporaryDir noSuits;
    TFrmMain form;
    form.AppData.SuitsDir = std::filesystem::path(noSuits.path().toStdU16String()) / "";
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
    Setup setup{command, &probe, {}};
    for (int picture = 0; picture < kStyles; ++picture) {
        const auto bytes = quellory::FindEmbeddedResource(
            "JPEG", quellory::PictureFor(form.AppData.SuitsDir, picture).Name);
        if (!bytes) {
            std::fprintf(stderr, "gallery_bench: no embedded picture for style %d\n", picture);
            return 1;
        }
        setup.Pictures.push_back(*bytes);
    }
    benchmark::RegisterBenchmark("gallery", Compare, &setup)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);

    const std::optional<MedianCounters> medians = RunWithMedians(argc, argv);
    if (!medians)
        return 1;
    // Medians come from two repetitions or more.
    if (!medians->contains("gallery"))
        return 0;
    const benchmark::UserCounters& counters = medians->at("gallery");
    const double ratio = counters.at("gallery/decodes").value;
    SummaryLine("\nStyle gallery: from the Choose Style command to the gallery painted with all "
                "34 tiles,\nagainst 34 bare full-size libjpeg-turbo decodes of the same pictures "
                "to RGB (medians)\n");
    SummaryLine("  gallery %6.1f ms  decodes %6.1f ms  gallery/decodes %.2f (goal at most %.2f: "
                "%s)\n",
                counters.at("gallery_ms").value, counters.at("decodes_ms").value, ratio, kGoal,
                ratio <= kGoal ? "met" : "MISSED");
    return 0;
}
