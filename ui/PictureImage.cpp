// SPDX-License-Identifier: MIT
// Handing a decoded picture's buffer over to a QImage.
#include "ui/PictureImage.h"

#include <cstdint>

QImage ImageOf(quellory::PicturePixels pixels) {
    std::uint8_t* data = pixels.Data.release();
    return QImage(
        data, pixels.Width, pixels.Height, static_cast<qsizetype>(pixels.Stride),
        QImage::Format_RGB32, [](void* buffer) { delete[] static_cast<std::uint8_t*>(buffer); },
        data);
}
