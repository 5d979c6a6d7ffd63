// SPDX-License-Identifier: MIT
// The pictures of the style gallery: every driver style's picture as it shows right now (its
// custom suit where there is one), decoded small by the core for a tile, or why it cannot be.
#pragma once

#include "core/style_pictures.h"

#include <QImage>
#include <QSize>
#include <QString>
#include <filesystem>
#include <vector>

// The gallery shows every driver style the program knows, in order.
inline constexpr int kStyleCount = quellory::kLastStyle + 1;

struct StyleTile {
    int Style = 0;
    QImage Picture; // null when the picture cannot be loaded
    QString Error;  // then the message and the reason, as the error box would say them
    QString Reason;
};

// One tile for each style, in order, each picture exactly `size` device
// pixels. The program's own 260 x 500 pictures are decoded at half their size for a 130 x 250
// tile; any other picture is decoded at the decoder's smallest scale that still covers the tile
// and stretched to it, as the preview stretches it. The pictures are decoded on as many threads
// as the processor has cores (up to four); the call returns when all are done. A picture that
// cannot be loaded gives a tile without picture; anything else that fails is thrown.
std::vector<StyleTile> LoadStyleTiles(const std::filesystem::path& suitsDir, QSize size);
