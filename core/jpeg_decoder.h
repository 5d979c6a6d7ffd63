// SPDX-License-Identifier: MIT
// Decoding JPEG data, from memory or from an open file, into the picture bitmaps of
// core/style_pictures.h. Damaged data is an error, never a half-decoded picture.
#pragma once

#include "core/style_pictures.h"

#include <cstdint>
#include <cstdio>
#include <span>

namespace quellory {

// Pictures wider or taller than this are refused before any pixel is decoded.
inline constexpr int kMaxPictureSide = 4096;

// Where the JPEG data comes from: bytes in memory, or a file read from its current position.
// Implicit, so that a span or a FILE* can be passed as it is.
struct JpegInput {
    JpegInput(std::span<const std::uint8_t> bytes) : Bytes(bytes) {}
    JpegInput(std::FILE* file) : File(file) {}

    std::span<const std::uint8_t> Bytes;
    std::FILE* File = nullptr;
};

// Both throw PictureError: "JPEG error #N" with the decoder's message code for data it
// cannot decode, and for any corrupt-data warning (a truncated file, damaged entropy data);
// a message of its own for a picture larger than kMaxPictureSide either way.
Picture DecodeJpeg(JpegInput input);
PicturePixels DecodeJpegPixels(JpegInput input, PixelLayout layout);

// DecodeJpegPixels into `pixels`, reusing its buffer when the new picture has the same size
// and layout: a caller that keeps one PicturePixels for decoding saves allocating (and the
// system clearing) the memory of every picture. After a failure its contents are unspecified.
void DecodeJpegPixels(JpegInput input, PixelLayout layout, PicturePixels& pixels);

} // namespace quellory
