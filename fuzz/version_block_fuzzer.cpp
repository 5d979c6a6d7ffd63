// SPDX-License-Identifier: MIT
// Feeds arbitrary bytes to the version block finder, as they are and framed as an intact
// block, checking that whatever it believes keeps within the bounds of the format.
#include "core/version_block.h"

#include <cstdint>
#include <cstdlib>
#include <vector>

namespace {

void Check(bool condition) {
    if (!condition)
        std::abort();
}

void CheckFound(std::span<const std::uint8_t> bytes) {
    const auto info = quellory::FindVersionBlock(bytes);
    if (!info)
        return;
    Check(bytes.size() >= quellory::kVersionBlockMarker.size() + 8);
    std::size_t textBytes = 0;
    for (const auto& [name, value] : info->Strings)
        textBytes += name.size() + value.size();
    Check(textBytes <= quellory::kMaxVersionPayload);
    Check(info->Translations.size() <= quellory::kMaxVersionPayload / 4);
}

void Append32(std::vector<std::uint8_t>& bytes, std::uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8)
        bytes.push_back(static_cast<std::uint8_t>((value >> shift) & 0xFF));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> input(data, size);
    CheckFound(input);
    // Random bytes rarely carry a matching checksum; framing them as a block's payload with
    // the right length and checksum puts the payload parser itself to work.
    std::vector<std::uint8_t> framed(quellory::kVersionBlockMarker.begin(),
                                     quellory::kVersionBlockMarker.end());
    Append32(framed, static_cast<std::uint32_t>(size));
    framed.insert(framed.end(), input.begin(), input.end());
    Append32(framed, quellory::detail::Fnv1a(input));
    CheckFound(framed);
    return 0;
}
