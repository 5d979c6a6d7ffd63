// SPDX-License-Identifier: MIT
// The pictures of the style gallery: every driver style's picture as it shows right now (its
// custom suit where there is one), decoded small by the core for a tile on worker threads, or
// why it cannot be.
#pragma once

#include "core/style_pictures.h"

#include <QFuture>
#include <QImage>
#include <QSize>
#include <QString>
#include <exception>
#include <filesystem>
#include <functional>

// The gallery shows every driver style the program knows, in order.
inline constexpr int kStyleCount = quellory::kLastStyle + 1;

struct StyleTile {
    int Style = 0;
    QImage Picture; // null when the picture cannot be loaded
    QString Error;  // then the message and the reason, as the error box would say them
    QString Reason;
    // Set when loading failed in another way than a picture that cannot be loaded (memory
    // running out, say): the window's thread shows it as the program's other failures.
    std::exception_ptr Failure;
};

// The tile of `style`, its picture exactly `size` device pixels. The program's own 260 x 500
// pictures are decoded at half their size for a 130 x 250 tile; any other picture is decoded at
// the decoder's smallest scale that still covers the tile and stretched to it, as the preview
// stretches it. A picture that cannot be loaded gives a tile without picture; anything else
// that fails is thrown. Safe to call on any thread.
StyleTile LoadStyleTile(const std::filesystem::path& suitsDir, int style, QSize size);

// What loads one tile on a worker thread: LoadStyleTile, or a test's stand-in for it.
using StyleTileLoader =
    std::function<StyleTile(const std::filesystem::path& suitsDir, int style, QSize size)>;

// Starts loading the tiles of all styles with `loader` on the gallery's worker threads and
// returns at once. The tiles arrive in the future in the order they are loaded, each as soon
// as it is; whatever `loader` throws arrives as a tile with Failure set. Cancelling the future
// stops the work: tiles not started yet are never loaded, and those being loaded are dropped.
//
// The worker threads are shared by every gallery, at most four, and end after a while without
// work. Custom suits can be large files whose decoding takes memory in proportion: they come
// after the program's own pictures, and at most two of them decode at once, whichever
// galleries asked for them.
QFuture<StyleTile> StartLoadingStyleTiles(const std::filesystem::path& suitsDir, QSize size,
                                          StyleTileLoader loader);
