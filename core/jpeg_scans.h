// SPDX-License-Identifier: MIT
// The scans of JPEG data, found from its markers without decoding it: how many there are, and
// where each lies, so that the decoder can refuse a file of too many scans before it spends
// any time on it, and leave out scans whose detail the picture on show cannot use.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace quellory::detail {

struct JpegScan {
    std::size_t Begin = 0, End = 0;       // from the scan's marker to the next marker
    std::vector<std::uint8_t> Components; // the component identifiers of its header
    int FirstCoefficient = 0;             // 0 for a scan of DC coefficients
};

struct JpegLayout {
    int Width = 0, Height = 0; // from the frame header; 0 without one
    // In the order they come, up to the end of the image or to where the data stops being
    // well-formed; what lies beyond is left for the decoder to report.
    std::vector<JpegScan> Scans;
};

JpegLayout FindScans(std::span<const std::uint8_t> jpeg);

// `jpeg` without the scans `drop` says yes to, every other byte as it is.
template <typename Predicate>
std::vector<std::uint8_t> WithoutScans(std::span<const std::uint8_t> jpeg,
                                       const std::vector<JpegScan>& scans, Predicate drop) {
    std::vector<std::uint8_t> kept;
    kept.reserve(jpeg.size());
    std::size_t from = 0;
    for (const JpegScan& scan : scans) {
        if (!drop(scan))
            continue;
        kept.insert(kept.end(), jpeg.begin() + static_cast<std::ptrdiff_t>(from),
                    jpeg.begin() + static_cast<std::ptrdiff_t>(scan.Begin));
        from = scan.End;
    }
    kept.insert(kept.end(), jpeg.begin() + static_cast<std::ptrdiff_t>(from), jpeg.end());
    return kept;
}

} // namespace quellory::detail
