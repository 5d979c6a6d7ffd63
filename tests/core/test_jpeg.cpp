// SPDX-License-Identifier: MIT
// JPEG fixtures for the picture tests.
#include "test_jpeg.h"

#include "core/embedded_resources.h"

#include <optional>
#include <stdexcept>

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
