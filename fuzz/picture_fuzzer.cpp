// SPDX-License-Identifier: MIT
// Feeds the picture decoder arbitrary bytes, and embedded pictures damaged by arbitrary bytes,
// checking that it either fails with PictureError or returns a picture of sane size with a
// buffer that holds it.
//
// The first input byte picks the mode: decode the rest as it is, or take an embedded picture
// and overwrite it at some offset with the rest, or cut it off there, or grow it. The last
// three reach deep into baseline and progressive decoding at once, where a fuzzer starting from
// nothing would first have to find the structure of a JPEG file; growing gives it what a short
// input cannot hold: a frame of up to 4096 x 4096 pixels, and the rest of the input repeated
// after the picture's headers, thousands of scans from one scan header. Its top bit picks
// whether the picture is decoded for the preview's size, at a smaller scale when it is larger.
#include "core/embedded_resources.h"
#include "core/jpeg_decoder.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>
#include <vector>

namespace {

void Check(bool condition) {
    if (!condition)
        std::abort();
}

std::vector<std::uint8_t> Embedded(std::uint8_t pick) {
    const int style = pick % 35;
    std::string name = "QLRLOGO";
    if (style < 34) {
        constexpr char kHexDigits[] = "0123456789ABCDEF";
        name = std::string("DRIVER") + kHexDigits[style / 16] + kHexDigits[style % 16];
    }
    const auto bytes = quellory::FindEmbeddedResource("JPEG", name);
    Check(bytes.has_value());
    return {bytes->begin(), bytes->end()};
}

// The picture's headers, up to its first scan, with the frame header claiming `width` x `height`
// pixels.
std::vector<std::uint8_t> HeadersWithFrameSize(std::vector<std::uint8_t> jpeg, int width,
                                               int height) {
    std::size_t at = 2; // after SOI
    while (at + 9 <= jpeg.size() && jpeg[at] == 0xFF && jpeg[at + 1] != 0xDA) {
        const std::uint8_t marker = jpeg[at + 1];
        // Frame headers: 0xC0 to 0xCF but for tables (0xC4, 0xCC) and a reserved code (0xC8).
        if (marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 &&
            marker != 0xCC) {
            jpeg[at + 5] = static_cast<std::uint8_t>(height >> 8);
            jpeg[at + 6] = static_cast<std::uint8_t>(height & 0xFF);
            jpeg[at + 7] = static_cast<std::uint8_t>(width >> 8);
            jpeg[at + 8] = static_cast<std::uint8_t>(width & 0xFF);
        }
        at += 2 + (std::size_t{jpeg[at + 2]} << 8 | jpeg[at + 3]);
    }
    jpeg.resize(std::min(at, jpeg.size()));
    return jpeg;
}

// A grown picture stays well within the decoder's file limit, so that each input stays quick.
constexpr std::size_t kMaxGrown = 4 * 1024 * 1024;

// The preview's size: a larger picture is decoded at a smaller scale.
constexpr quellory::ShownSize kPreview{260, 475};

void Decode(std::span<const std::uint8_t> jpeg, bool forPreview) {
    try {
        const quellory::PicturePixels pixels =
            quellory::DecodeJpegPixels(jpeg, forPreview ? kPreview : quellory::ShownSize{});
        Check(pixels.Width > 0 && pixels.Width <= quellory::kMaxPictureSide);
        Check(pixels.Height > 0 && pixels.Height <= quellory::kMaxPictureSide);
        Check(pixels.Stride == static_cast<std::size_t>(pixels.Width) * 4);
        // The buffer holds every row it claims: ASan sees a read past a short one.
        const volatile std::uint8_t last =
            pixels.Data[pixels.Stride * static_cast<std::size_t>(pixels.Height) - 1];
        static_cast<void>(last);
    } catch (const quellory::PictureError&) {
    }
}

} // namespace

// A damaged header may ask for up to 4096 x 4096 pixels, some 170 MB with the progressive
// coefficients. AddressSanitizer keeps freed memory in quarantine, by default up to 256 MB; a
// smaller one keeps a few such pictures in a row well below the fuzzer's 512 MB RSS limit.
extern "C" const char* __asan_default_options() {
    return "quarantine_size_mb=64";
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 4)
        return 0;
    const std::uint8_t mode = data[0];
    const bool forPreview = (mode & 0x80) != 0;
    switch (mode % 4) {
    case 0:
        Decode({data + 1, size - 1}, forPreview);
        break;
    case 1: {
        std::vector<std::uint8_t> jpeg = Embedded(data[1]);
        const std::size_t at = (std::size_t{data[2]} << 8 | data[3]) * jpeg.size() / 65536;
        const std::size_t count = std::min(size - 4, jpeg.size() - at);
        std::copy(data + 4, data + 4 + count, jpeg.begin() + static_cast<std::ptrdiff_t>(at));
        Decode(jpeg, forPreview);
        break;
    }
    case 2: {
        std::vector<std::uint8_t> jpeg = Embedded(data[1]);
        jpeg.resize((std::size_t{data[2]} << 8 | data[3]) * jpeg.size() / 65536);
        Decode(jpeg, forPreview);
        break;
    }
    default: {
        if (size < 8)
            break;
        const auto side = [](std::uint8_t high, std::uint8_t low) {
            return 1 + (high << 8 | low) % quellory::kMaxPictureSide;
        };
        std::vector<std::uint8_t> jpeg =
            HeadersWithFrameSize(Embedded(data[1]), side(data[2], data[3]), side(data[4], data[5]));
        const std::size_t copies = 1 + std::size_t{data[6]} * data[6];
        const std::span<const std::uint8_t> body(data + 7, size - 7);
        for (std::size_t i = 0; i < copies && jpeg.size() + body.size() <= kMaxGrown; ++i)
            jpeg.insert(jpeg.end(), body.begin(), body.end());
        Decode(jpeg, forPreview);
        break;
    }
    }
    return 0;
}
