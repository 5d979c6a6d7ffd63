// SPDX-License-Identifier: MIT
// JPEG fixtures for the picture tests: the embedded pictures patched, and pictures of one colour
// made by libjpeg's encoder in the ways other programs store them.
#include "test_jpeg.h"

#include "core/embedded_resources.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <jpeglib.h>
#include <optional>
#include <stdexcept>
#include <vector>

namespace quellory::test {

namespace {

constexpr std::uint8_t kStartOfScan = 0xDA;

bool IsStartOfFrame(std::uint8_t marker) {
    // 0xC4, 0xC8 and 0xCC share the range but are tables and a reserved code.
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

// The first segment whose marker satisfies `wanted`, walking the segments from the start.
template <typename Predicate>
std::optional<Segment> FindSegment(const Bytes& jpeg, Predicate wanted) {
    std::size_t at = 2; // after SOI
    while (at + 4 <= jpeg.size() && jpeg[at] == 0xFF) {
        const Segment segment{at, jpeg[at + 1]};
        if (wanted(segment.Marker))
            return segment;
        if (segment.Marker == kStartOfScan)
            return std::nullopt;
        at += 2 + (std::size_t{jpeg[at + 2]} << 8 | jpeg[at + 3]);
    }
    return std::nullopt;
}

std::size_t SegmentEnd(const Bytes& jpeg, const Segment& segment) {
    return segment.Offset + 2 +
           (std::size_t{jpeg[segment.Offset + 2]} << 8 | jpeg[segment.Offset + 3]);
}

// Where the marker after the entropy-coded data from `at` starts: at an 0xFF that is neither a
// stuffed zero nor a restart marker.
std::size_t AfterScanData(const Bytes& jpeg, std::size_t at) {
    while (at + 1 < jpeg.size() && (jpeg[at] != 0xFF || jpeg[at + 1] == 0 ||
                                    (jpeg[at + 1] >= 0xD0 && jpeg[at + 1] <= 0xD7)))
        ++at;
    return at;
}

} // namespace

Bytes EmbeddedPicture(const std::string& name) {
    const auto bytes = FindEmbeddedResource("JPEG", name);
    if (!bytes)
        throw std::runtime_error("no embedded picture " + name);
    return Bytes(bytes->begin(), bytes->end());
}

Segment StartOfFrame(const Bytes& jpeg) {
    const auto frame = FindSegment(jpeg, IsStartOfFrame);
    if (!frame)
        throw std::runtime_error("no frame header");
    return *frame;
}

std::size_t FirstScanData(const Bytes& jpeg) {
    const auto scan = FindSegment(jpeg, [](std::uint8_t marker) { return marker == kStartOfScan; });
    if (!scan)
        throw std::runtime_error("no scan");
    return SegmentEnd(jpeg, *scan);
}

std::size_t LumaDetailScanData(const Bytes& jpeg) {
    const std::uint8_t luma = jpeg[StartOfFrame(jpeg).Offset + 10]; // the first component's id
    std::size_t at = 2;                                             // after SOI
    while (at + 4 <= jpeg.size() && jpeg[at] == 0xFF) {
        const Segment segment{at, jpeg[at + 1]};
        const std::size_t end = SegmentEnd(jpeg, segment);
        if (segment.Marker != kStartOfScan) {
            at = end;
            continue;
        }
        // Scan header: component count, an identifier and a table byte for each, first coefficient.
        const std::uint8_t components = jpeg[at + 4];
        if (components == 1 && jpeg[at + 5] == luma && jpeg[at + 7] > 0)
            return end;
        at = AfterScanData(jpeg, end);
    }
    throw std::runtime_error("no detail scan of the luma component");
}

Bytes TinyScans(std::size_t count) {
    Bytes jpeg = {0xFF, 0xD8,
                  // Progressive frame: 8 bits, 8 x 8 pixels, one component (1, 1 x 1, table 0).
                  0xFF, 0xC2, 0x00, 0x0B, 0x08, 0x00, 0x08, 0x00, 0x08, 0x01, 0x01, 0x11, 0x00};
    // Scan of component 1 with tables 0: its DC coefficients, no approximation.
    const Bytes scan = {0xFF, 0xDA, 0x00, 0x08, 0x01, 0x01, 0x00, 0x00, 0x00, 0x00};
    jpeg.reserve(jpeg.size() + count * scan.size() + 2);
    for (std::size_t i = 0; i < count; ++i)
        jpeg.insert(jpeg.end(), scan.begin(), scan.end());
    jpeg.insert(jpeg.end(), {0xFF, 0xD9});
    return jpeg;
}

Bytes WithFrameSize(Bytes jpeg, std::uint16_t width, std::uint16_t height) {
    // Frame header: marker, length (2), precision (1), height (2), width (2), ...
    const std::size_t at = StartOfFrame(jpeg).Offset;
    jpeg[at + 5] = static_cast<std::uint8_t>(height >> 8);
    jpeg[at + 6] = static_cast<std::uint8_t>(height & 0xFF);
    jpeg[at + 7] = static_cast<std::uint8_t>(width >> 8);
    jpeg[at + 8] = static_cast<std::uint8_t>(width & 0xFF);
    return jpeg;
}

} // namespace quellory::test

namespace quellory::test {

namespace {

using Kind = Encoding::Kind;

// Every coefficient of every component refined bit by bit: the longest script libjpeg accepts.
std::vector<jpeg_scan_info> EveryBitScript(int components) {
    constexpr int kTopBit = 10; // the highest successive-approximation bit for 8-bit samples
    std::vector<jpeg_scan_info> scans;
    const auto add = [&](int component, int first, int last, int high, int low) {
        jpeg_scan_info scan{};
        scan.comps_in_scan = component < 0 ? components : 1;
        for (int i = 0; i < scan.comps_in_scan; ++i)
            scan.component_index[i] = component < 0 ? i : component;
        scan.Ss = first;
        scan.Se = last;
        scan.Ah = high;
        scan.Al = low;
        scans.push_back(scan);
    };
    add(-1, 0, 0, 0, kTopBit);
    for (int bit = kTopBit; bit > 0; --bit)
        add(-1, 0, 0, bit, bit - 1);
    for (int component = 0; component < components; ++component) {
        for (int coefficient = 1; coefficient < 64; ++coefficient) {
            add(component, coefficient, coefficient, 0, kTopBit);
            for (int bit = kTopBit; bit > 0; --bit)
                add(component, coefficient, coefficient, bit, bit - 1);
        }
    }
    return scans;
}

} // namespace

Bytes EncodeJpeg(const Encoding& encoding, std::uint8_t red, std::uint8_t green,
                 std::uint8_t blue) {
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* output = nullptr;
    unsigned long outputSize = 0;
    jpeg_mem_dest(&info, &output, &outputSize);

    const bool cmyk = encoding.Stored == Kind::Cmyk || encoding.Stored == Kind::PlainCmyk ||
                      encoding.Stored == Kind::Ycck;
    const bool inverted = encoding.Stored == Kind::Cmyk || encoding.Stored == Kind::Ycck;
    info.image_width = static_cast<JDIMENSION>(encoding.Width);
    info.image_height = static_cast<JDIMENSION>(encoding.Height);
    info.input_components = cmyk ? 4 : encoding.Stored == Kind::Gray ? 1 : 3;
    info.in_color_space = cmyk ? JCS_CMYK : encoding.Stored == Kind::Gray ? JCS_GRAYSCALE : JCS_RGB;
    jpeg_set_defaults(&info);
    if (encoding.Stored == Kind::Ycck)
        jpeg_set_colorspace(&info, JCS_YCCK);
    info.write_Adobe_marker = inverted ? TRUE : FALSE;
    info.arith_code = encoding.Arithmetic ? TRUE : FALSE;
    jpeg_set_quality(&info, 95, TRUE);
    std::vector<jpeg_scan_info> script;
    if (encoding.EveryBitItsOwnScan) {
        script = EveryBitScript(info.num_components);
        info.scan_info = script.data();
        info.num_scans = static_cast<int>(script.size());
    } else if (encoding.Progressive) {
        jpeg_simple_progression(&info);
    }

    // The ink that prints the colour with as little key as the colour allows.
    const int key = 255 - std::max({red, green, blue});
    const auto ink = [&](std::uint8_t light) {
        const int amount = key == 255 ? 0 : (255 - light - key) * 255 / (255 - key);
        return static_cast<JSAMPLE>(inverted ? 255 - amount : amount);
    };
    std::vector<JSAMPLE> pixel;
    if (cmyk)
        pixel = {ink(red), ink(green), ink(blue), static_cast<JSAMPLE>(inverted ? 255 - key : key)};
    else if (encoding.Stored == Kind::Gray)
        pixel = {red};
    else
        pixel = {red, green, blue};
    std::vector<JSAMPLE> row(static_cast<std::size_t>(encoding.Width) * pixel.size());
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        const int y = static_cast<int>(info.next_scanline);
        for (int x = 0; x < encoding.Width; ++x) {
            for (std::size_t c = 0; c < pixel.size(); ++c) {
                const int stripe = encoding.Striped
                                       ? static_cast<int>((x * (3 + c) + y * (5 - c)) % 7) * 9 - 27
                                       : 0;
                row[static_cast<std::size_t>(x) * pixel.size() + c] =
                    static_cast<JSAMPLE>(std::clamp(pixel[c] + stripe, 0, 255));
            }
        }
        JSAMPROW rows[] = {row.data()};
        jpeg_write_scanlines(&info, rows, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    Bytes bytes(output, output + outputSize);
    std::free(output);
    return bytes;
}

} // namespace quellory::test
