// SPDX-License-Identifier: MIT
// Loading the gallery's pictures through the core's picture rule and decoder, off the window's
// thread.
//
// The work runs on a QThreadPool of our own and reports through QPromise and QFuture: all of
// them are QtCore. QtConcurrent would add nothing here that these lack, and the Windows build's
// Qt is configured without it.
#include "ui/StyleTiles.h"

#include "ui/PictureImage.h"
#include "ui/TApplication.h"

#include <QPromise>
#include <QSemaphore>
#include <QThread>
#include <QThreadPool>
#include <algorithm>
#include <atomic>
#include <cstddef>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace {

// More threads than this find too few pictures left to share.
constexpr int kMaxThreads = 4;
// A large suit takes tens of megabytes while it decodes (its file, and a progressive picture's
// coefficients); the program's own pictures take well under one.
constexpr int kSuitsAtOnce = 2;

// Made on the first gallery's demand and kept to the end of the program, so that every
// gallery reuses the threads the one before it started while they are still there.
struct Workers {
    QSemaphore Suits{kSuitsAtOnce};
    // After Suits, so that it is destroyed first: it waits for the work that still runs.
    QThreadPool Threads;

    Workers() {
        Threads.setMaxThreadCount(std::clamp(QThread::idealThreadCount(), 1, kMaxThreads));
    }
};

Workers& TheWorkers() {
    static Workers workers;
    return workers;
}

// One style's picture to load, and whether it is a custom suit.
struct Turn {
    int Style;
    bool Suit;
};

// One gallery's tiles, shared by the workers that load them. Each worker takes the next turn
// none has taken yet, until all are taken or the gallery gives up on them.
struct Loading {
    Loading(std::filesystem::path suitsDir, QSize size, StyleTileLoader loader,
            std::vector<Turn> order)
        : SuitsDir(std::move(suitsDir)), Size(size), Loader(std::move(loader)),
          Order(std::move(order)) {
        Tiles.start();
    }
    Loading(const Loading&) = delete;
    Loading& operator=(const Loading&) = delete;
    // The last worker is done: the future has all there will be.
    ~Loading() { Tiles.finish(); }

    const std::filesystem::path SuitsDir;
    const QSize Size;
    const StyleTileLoader Loader;
    const std::vector<Turn> Order;
    std::atomic<std::size_t> Next = 0;
    QPromise<StyleTile> Tiles;
};

// The tile of `turn`, unless the gallery gave up on it while it waited for its turn to decode.
std::optional<StyleTile> Load(const Loading& loading, Turn turn) {
    StyleTile tile;
    try {
        QSemaphoreReleaser suitDone;
        if (turn.Suit) {
            TheWorkers().Suits.acquire();
            suitDone = QSemaphoreReleaser(TheWorkers().Suits);
        }
        if (loading.Tiles.isCanceled()) {
            return std::nullopt;
        }
        tile = loading.Loader(loading.SuitsDir, turn.Style, loading.Size);
    } catch (...) {
        // Nothing here may throw again: the tile takes the failure as it is, and the window's
        // thread makes words of it.
        tile.Failure = std::current_exception();
    }
    return tile;
}

void LoadTiles(Loading& loading) {
    for (std::size_t next = loading.Next++;
         next < loading.Order.size() && !loading.Tiles.isCanceled(); next = loading.Next++) {
        const Turn turn = loading.Order[next];
        if (std::optional<StyleTile> tile = Load(loading, turn)) {
            // Added in turn rather than at the style's index: the future signals a result only
            // once all before it are there.
            tile->Style = turn.Style;
            loading.Tiles.addResult(std::move(*tile));
        }
    }
}

} // namespace

StyleTile LoadStyleTile(const std::filesystem::path& suitsDir, int style, QSize size) {
    StyleTile tile;
    tile.Style = style;
    try {
        QImage picture = ImageOf(quellory::LoadPicturePixels(
            suitsDir, quellory::PictureFor(suitsDir, style), {size.width(), size.height()}));
        tile.Picture = picture.size() == size
                           ? std::move(picture)
                           : picture.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    } catch (const quellory::PictureError& error) {
        // Translating is safe on any thread.
        tile.Error = TApplication::PictureMessage(error);
        tile.Reason = QString::fromUtf8(error.Reason);
    }
    return tile;
}

QFuture<StyleTile> StartLoadingStyleTiles(const std::filesystem::path& suitsDir, QSize size,
                                          StyleTileLoader loader) {
    // The program's own pictures come first, in order, so that large suits hold up none of
    // them; the suits follow, in order (which styles have one is a look into their folder,
    // quick enough for the window's thread). The gallery's workers share the turns among them
    // rather than the pool's queue, which keeps no order among the work of several galleries.
    // A worker whose gallery has gone takes no further turn; a picture it is loading then is
    // finished, and dropped by the cancelled future.
    std::vector<Turn> order;
    std::vector<Turn> suits;
    for (int style = 0; style < kStyleCount; ++style) {
        const bool suit = quellory::HasCustomSuit(suitsDir, style);
        (suit ? suits : order).push_back({style, suit});
    }
    order.insert(order.end(), suits.begin(), suits.end());
    const auto loading =
        std::make_shared<Loading>(suitsDir, size, std::move(loader), std::move(order));
    QFuture<StyleTile> tiles = loading->Tiles.future();
    QThreadPool& threads = TheWorkers().Threads;
    for (int worker = 0; worker < threads.maxThreadCount(); ++worker) {
        threads.start([loading] { LoadTiles(*loading); });
    }
    return tiles;
}
