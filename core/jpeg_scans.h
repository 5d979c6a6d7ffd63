// SPDX-License-Identifier: MIT
// Counting the scans of JPEG data from its markers without decoding it, so that the decoder can
// refuse a file of too many scans before it spends any time on it.
#pragma once

#include <cstdint>
#include <span>

namespace quellory::detail {

// How many scans `jpeg` has, up to the end of the image or to where the data stops being
// well-formed (what lies beyond is left for the decoder to report). The walk stops at the first
// scan past `limit` and returns limit + 1 for it, so that a file of millions of scans costs no
// more than one of limit + 1.
int CountScansUpTo(std::span<const std::uint8_t> jpeg, int limit);

} // namespace quellory::detail
