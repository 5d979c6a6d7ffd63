// SPDX-License-Identifier: MIT
// Loading the gallery's pictures through the core's picture rule and decoder.
#include "ui/StyleTiles.h"

#include "core/style_pictures.h"
#include "ui/PictureImage.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <exception>
#include <mutex>
#include <system_error>
#include <thread>
#include <utility>

namespace {

// More threads than this find too few pictures left to share.
constexpr unsigned kMaxThreads = 4;

StyleTile LoadTile(const std::filesystem::path& suitsDir, int style, QSize size) {
    StyleTile tile;
    tile.Style = style;
    try {
        QImage picture = ImageOf(quellory::LoadPicturePixels(
            suitsDir, quellory::PictureFor(suitsDir, style), {size.width(), size.height()}));
        tile.Picture = picture.size() == size
                           ? std::move(picture)
                           : picture.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    } catch (const quellory::PictureError& error) {
        tile.Error = QString::fromUtf8(error.what());
        tile.Reason = QString::fromUtf8(error.Reason);
    }
    return tile;
}

} // namespace

std::vector<StyleTile> LoadStyleTiles(const std::filesystem::path& suitsDir, QSize size) {
    // Decoding the pictures is nearly all the gallery costs, and each picture is decoded on its
    // own: the processor's other cores take a share, each thread the next style none has taken
    // yet, and the gallery waits for them all. Only the tiles are shared, each written by the
    // one thread that took its style.
    std::vector<StyleTile> tiles(kStyleCount);
    std::atomic<int> next = 0;
    std::mutex failureLock;
    std::exception_ptr failure;
    const auto work = [&] {
        try {
            for (int style = next++; style < kStyleCount; style = next++) {
                tiles[static_cast<std::size_t>(style)] = LoadTile(suitsDir, style, size);
            }
        } catch (...) {
            // Anything but a picture that cannot be loaded (memory running out) ends the
            // gallery; it is thrown again once every thread has stopped.
            next = kStyleCount;
            const std::lock_guard lock(failureLock);
            if (!failure) {
                failure = std::current_exception();
            }
        }
    };
    {
        std::vector<std::jthread> helpers;
        const unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1u, kMaxThreads);
        try {
            while (helpers.size() + 1 < threads) {
                helpers.emplace_back(work);
            }
        } catch (const std::system_error&) {
            // No more threads to be had: the ones there are do the work.
        }
        work();
    }
    if (failure) {
        std::rethrow_exception(failure);
    }
    return tiles;
}
