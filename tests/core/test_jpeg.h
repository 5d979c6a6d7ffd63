// SPDX-License-Identifier: MIT
// JPEG fixtures for the picture tests, made from the embedded pictures' bytes by reading and
// patching their marker segments, without help from the decoder under test.
#pragma once

#include "test_files.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace quellory::test {

// The bytes of the embedded picture `name`; throws when there is none.
Bytes EmbeddedPicture(const std::string& name);

// Where a marker segment starts (at its 0xFF) and which marker it is.
struct Segment {
    std::size_t Offset;
    std::uint8_t Marker;
};

// The frame header (SOF0 to SOF15) of `jpeg`; throws when there is none.
Segment StartOfFrame(const Bytes& jpeg);

// The offset of the first byte of entropy-coded data, just after the first scan header.
std::size_t FirstScanData(const Bytes& jpeg);

// `jpeg` with the frame header claiming `width` x `height` pixels.
Bytes WithFrameSize(Bytes jpeg, std::uint16_t width, std::uint16_t height);

// The offset of the entropy-coded data of the first scan that carries detail (AC) coefficients
// of the first component alone, the luma of a colour picture; throws when there is none.
std::size_t LumaDetailScanData(const Bytes& jpeg);

// A progressive frame header of 8 x 8 pixels, then `count` scan headers of 10 bytes each with
// no data between them, then the end of the image: the most scans a file of its size can hold.
Bytes TinyScans(std::size_t count);

// How EncodeJpeg stores a picture of one colour.
struct Encoding {
    enum class Kind {
        Rgb,       // YCbCr, as cameras and most programs write
        Gray,      // one component
        Cmyk,      // four components, with Adobe's marker and inverted ink as its programs write
        PlainCmyk, // four components, no Adobe marker, ink as it is
        Ycck,      // CMYK stored as YCCK, with Adobe's marker and inverted ink
    };
    Kind Stored = Kind::Rgb;
    int Width = 64, Height = 64;
    bool Progressive = false;
    bool Arithmetic = false;
    // A progressive script of one scan per coefficient and bit: about two thousand scans.
    bool EveryBitItsOwnScan = false;
    // Fine stripes of other colours over the colour, in every component, so that the blocks'
    // detail coefficients matter.
    bool Striped = false;
};

// A JPEG file in the colour red, green, blue, made by libjpeg's encoder.
Bytes EncodeJpeg(const Encoding& encoding, std::uint8_t red, std::uint8_t green, std::uint8_t blue);

} // namespace quellory::test
