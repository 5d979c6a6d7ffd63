// SPDX-License-Identifier: MIT
// Walking the marker segments of JPEG data to count its scans.
#include "core/jpeg_scans.h"

#include <cstring>

namespace quellory::detail {

namespace {

constexpr std::uint8_t kMarkerByte = 0xFF;
constexpr std::uint8_t kStartOfImage = 0xD8;
constexpr std::uint8_t kEndOfImage = 0xD9;
constexpr std::uint8_t kStartOfScan = 0xDA;
constexpr std::uint8_t kTemporary = 0x01;

bool IsRestart(std::uint8_t marker) {
    return marker >= 0xD0 && marker <= 0xD7;
}

// Where the marker after entropy-coded data starts: at an 0xFF that is neither a stuffed
// zero nor a restart marker. The data's own 0xFF bytes are always followed by a zero.
std::size_t NextMarker(std::span<const std::uint8_t> jpeg, std::size_t at) {
    while (at + 1 < jpeg.size()) {
        // memchr skips the long runs between 0xFF bytes far faster than a loop would.
        const void* found = std::memchr(jpeg.data() + at, kMarkerByte, jpeg.size() - 1 - at);
        if (found == nullptr)
            break;
        at = static_cast<std::size_t>(static_cast<const std::uint8_t*>(found) - jpeg.data());
        const std::uint8_t next = jpeg[at + 1];
        if (next != 0 && next != kMarkerByte && !IsRestart(next))
            return at;
        ++at;
    }
    return jpeg.size();
}

} // namespace

int CountScansUpTo(std::span<const std::uint8_t> jpeg, int limit) {
    int count = 0;
    if (jpeg.size() < 2 || jpeg[0] != kMarkerByte || jpeg[1] != kStartOfImage)
        return count;
    std::size_t at = 2;
    while (at + 1 < jpeg.size()) {
        if (jpeg[at] != kMarkerByte)
            break;
        // Any number of fill bytes may come before a marker.
        std::size_t markerAt = at;
        while (markerAt + 1 < jpeg.size() && jpeg[markerAt + 1] == kMarkerByte)
            ++markerAt;
        if (markerAt + 1 >= jpeg.size())
            break;
        const std::uint8_t marker = jpeg[markerAt + 1];
        if (marker == kEndOfImage)
            break;
        if (IsRestart(marker) || marker == kTemporary) {
            at = markerAt + 2;
            continue;
        }
        if (markerAt + 3 >= jpeg.size())
            break;
        const std::size_t length = std::size_t{jpeg[markerAt + 2]} << 8 | jpeg[markerAt + 3];
        const std::size_t segmentEnd = markerAt + 2 + length;
        if (length < 2 || segmentEnd > jpeg.size())
            break;
        if (marker != kStartOfScan) {
            at = segmentEnd;
            continue;
        }
        // Scan header: component count, then an identifier and a table byte for each, then
        // the first and last coefficient and the approximation bits.
        const std::size_t components = length >= 3 ? jpeg[markerAt + 4] : 0;
        if (components == 0 || length != 6 + 2 * components)
            break;
        if (++count > limit)
            break;
        at = NextMarker(jpeg, segmentEnd);
    }
    return count;
}

} // namespace quellory::detail
