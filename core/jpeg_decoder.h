// SPDX-License-Identifier: MIT
// Decoding JPEG data, from memory or from an open file, into the picture bitmaps of
// core/style_pictures.h. Damaged data is an error, never a half-decoded picture, and no input
// may make the decoder take much time or memory: the size, the number of scans and the
// decoder's memory are bounded.
#pragma once

#include "core/style_pictures.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <span>

namespace quellory {

// Pictures wider or taller than this are refused before any pixel is decoded.
inline constexpr int kMaxPictureSide = 4096;

// Progressive encoders write about ten scans (libjpeg's default script has 10 for colour and
// 18 for CMYK pictures). Every scan is a pass over the whole picture, so a file of thousands of
// tiny scans would keep the window busy for many seconds: more scans than this are refused.
inline constexpr int kMaxScans = 64;

// A picture file is read whole before it is decoded, in one piece of the size the open file
// has; a larger one is refused before it is read.
inline constexpr std::size_t kMaxJpegFileSize = 64 * 1024 * 1024;

// The decoder's own memory, mostly the coefficients a progressive picture keeps: enough for
// the largest picture allowed, four components at full resolution.
inline constexpr long kMaxDecoderMemory = 160L * 1024 * 1024;

// Where the JPEG data comes from: bytes in memory, or a regular file read from its current
// position.
// Implicit, so that a span or a FILE* can be passed as it is.
struct JpegInput {
    JpegInput(std::span<const std::uint8_t> bytes) : Bytes(bytes) {}
    JpegInput(std::FILE* file) : File(file) {}

    std::span<const std::uint8_t> Bytes;
    std::FILE* File = nullptr;
};

// Both throw PictureError: "JPEG error #N" with the decoder's message code for data it
// cannot decode, and for any corrupt-data warning (a truncated file, damaged entropy data),
// with the decoder's own words as the reason; a message of its own for a picture larger than
// kMaxPictureSide, with more than kMaxScans scans, from a file larger than kMaxJpegFileSize or
// one that cannot be read, and for a picture that does not fit into the memory left. `shown`
// is the size the caller shows the picture at (see ShownSize); by default every pixel is
// decoded.
Picture DecodeJpeg(JpegInput input, ShownSize shown = {});
PicturePixels DecodeJpegPixels(JpegInput input, ShownSize shown = {});

} // namespace quellory
